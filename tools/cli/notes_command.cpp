/*
 * Runs the notes subcommand in three forms: add one note, list the notes of a scope, or export
 * them to a file. References are read in the module's names through its code page first, then in
 * English and OSIS names. PlaceTexts names the places and fetches their verses, for the listing
 * and the export alike. Every form loads the notes file before using it; add then saves it,
 * listing writes tab-separated lines to `out`, and export writes one whole file and reports the
 * count on `err`.
 */
#include "notes_command.h"

#include "cli.h"
#include "cli_text.h"
#include "module_places.h"
#include "notes_export.h"
#include "notes_file.h"
#include "notes_text.h"

namespace versana::cli {
namespace {

// A reference argument in the module's names, then in English and OSIS
// names: the module's own come first, since they are what its user types.
bool ReadScope(const TBible* bible, const std::string& utf8, TPlaceScope& scope) {
  // The module's parser needs the argument in the module's code page; an argument the page cannot
  // hold goes on to the English names.
  if (bible != nullptr) {
    std::string text;
    if (FromArgument(utf8, text, bible->TextCodePage()) && ParseModuleScope(*bible, text, scope))
      return true;
  }
  return ParseEnglishScope(utf8, scope);
}

std::string Join(const std::vector<std::string>& args, std::size_t from, std::size_t to) {
  std::string text;
  // Words are joined by single spaces, and a `to` past the end of `args` is cut to its size:
  // {notes, add, John, 3:16, hi} joined from 2 to 4 gives "John 3:16".
  for (std::size_t i = from; i < to && i < args.size(); ++i) text += (i > from ? " " : "") + args[i];
  return text;
}

// How a place is named and its verses shown: in the module when there is
// one and it has the book, in English otherwise.
class PlaceTexts {
 public:
  explicit PlaceTexts(TBible* bible) : bible_(bible) {}

  std::string Reference(const TPlace& place) const {
    if (bible_ != nullptr) {
      const std::string own = ModuleReference(*bible_, place);
      // An empty module reference falls back to the English one.
      if (!own.empty()) return ToOutput(own, bible_->TextCodePage());
    }
    return EnglishReference(place);
  }

  // The verses on one line, UTF-8; empty without a module, or when the
  // module lacks them (a place past its verses).
  std::string Verses(const TPlace& place) const {
    if (bible_ == nullptr) return std::string();
    const int book = ModuleBook(*bible_, place.Book);
    // ModuleBook gives 0 for a book the module lacks, and then no verses are shown.
    if (book == 0) return std::string();
    std::string reference, text;
    bible_->GetPassage(bible_->ShowVerseNumbers, book, place.Chapter, place.FromVerse,
                       place.ToVerse, reference, text);
    if (text == "---" || (text.size() >= 3 && text.compare(text.size() - 3, 3, "???") == 0))
      return std::string();
    std::string line;
    // Line breaks become one space, never doubling a space already there, and trailing spaces are
    // cut, so each place stays on one output line: "1 a\n2 b\n" becomes "1 a 2 b".
    for (char c : ToOutput(text, bible_->TextCodePage())) {
      if (c == '\n') {
        if (!line.empty() && line.back() != ' ') line += ' ';
      } else {
        line += c;
      }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }

 private:
  TBible* bible_;
};

int Fail(std::ostream& err, const std::string& message) {
  err << "versana-cli: " << message << "\n";
  // Failures other than usage errors exit with the same code as an empty result.
  return kExitNothing;
}

int ListNotes(const TStudyNotes& notes, const TPlaceScope& scope, const PlaceTexts& texts,
              bool withVerses, std::ostream& out) {
  const auto found = NotesInScope(notes, scope);
  for (const auto& [place, note] : found) {
    out << texts.Reference(place) << '\t' << EscapeNoteText(*note);
    if (withVerses) out << '\t' << texts.Verses(place);
    out << '\n';
  }
  // A scope holding no note gives kExitNothing, like a failure.
  return found.empty() ? kExitNothing : kExitOk;
}

}  // namespace

int NotesCommand(const std::vector<std::string>& args, TBible* bible,
                 const std::string& notesFolder, std::ostream& out, std::ostream& err,
                 const std::function<int(const std::string&)>& usageError) {
  if (notesFolder.empty()) {
    return Fail(err, "the notes file cannot be found: neither XDG_CONFIG_HOME nor HOME is set");
  }
  TNotesFile file(notesFolder);
  const PlaceTexts texts(bible);
  // args[0] is "notes"; args[1] chooses the form, and anything else lists.
  const bool adding = args.size() > 1 && args[1] == "add";
  const bool exporting = args.size() > 1 && args[1] == "--export";
  TPlaceScope scope;

  if (adding) {
    // The reference is the first one, two or three words that read as
    // verses, so that "add John 3:16 text" needs no quotes.
    std::size_t textStart = 0;
    // Longer readings are tried first, three words down to one, and `args` must leave at least one
    // word of text after them: with {notes, add, John, 3:16, hi}, three words would need six
    // arguments and are skipped, two read "John 3:16", and the text starts at 4. FromVerse 0 is
    // refused, so a reference must name verses.
    for (std::size_t words = 3; words >= 1 && textStart == 0; --words) {
      if (args.size() < 3 + words) continue;
      TPlaceScope read;
      if (ReadScope(bible, Join(args, 2, 2 + words), read) && read.FromVerse != 0) {
        scope = read;
        textStart = 2 + words;
      }
    }
    if (textStart == 0) return usageError("notes add takes a verse or verses of one chapter, then TEXT");
    const std::string text = Join(args, textStart, args.size());
    std::size_t bad = 0;
    if (!IsValidUtf8(text, bad)) return usageError("the note is not UTF-8 text");
    if (text.empty()) return usageError("the note is empty");
    // A load that fails stops the command before anything is saved.
    const TNotesFileResult read = file.Load();
    if (!read.Ok()) return Fail(err, EnglishNotesMessage(read));
    file.Notes().SetNote({scope.Book, scope.Chapter, scope.FromVerse, scope.ToVerse}, text);
    const TNotesFileResult saved = file.Save();
    if (!saved.Ok()) return Fail(err, EnglishNotesMessage(saved));
    return kExitOk;
  }

  // A listing reads its reference from args[1] on; an export reads it from args[4] on, after the
  // format and the file name.
  std::size_t referenceStart = 1;
  ExportFormat format = ExportFormat::Markdown;
  std::string exportFile;
  if (exporting) {
    if (args.size() < 4) return usageError("notes --export takes md or text, then FILE");
    if (args[2] == "md") {
      format = ExportFormat::Markdown;
    } else if (args[2] == "text") {
      format = ExportFormat::PlainText;
    } else {
      return usageError("notes --export writes md or text, not " + args[2]);
    }
    exportFile = args[3];
    referenceStart = 4;
  }
  // Without reference words the scope stays as TPlaceScope is constructed.
  if (args.size() > referenceStart && !ReadScope(bible, Join(args, referenceStart, args.size()), scope)) {
    return Fail(err, "'" + Join(args, referenceStart, args.size()) + "' is no reference to a book" +
                         (bible != nullptr ? " of this module or" : "") + " in English or OSIS names");
  }
  const TNotesFileResult read = file.Load();
  if (!read.Ok()) return Fail(err, EnglishNotesMessage(read));
  // Lines that are neither notes nor highlights only warn; the command goes on.
  if (read.UnknownLines > 0) {
    err << "versana-cli: " << file.Path() << ": " << read.UnknownLines
        << (read.UnknownLines == 1 ? " line is" : " lines are")
        << " not notes or highlights; kept as they are\n";
  }
  if (!exporting) return ListNotes(file.Notes(), scope, texts, bible != nullptr, out);

  TExportSource source;
  // Both lambdas hold `texts` by reference and are used only by the ExportNotes call below, while
  // `texts` is still alive.
  source.Reference = [&texts](const TPlace& place) { return texts.Reference(place); };
  source.VerseText = [&texts](const TPlace& place) { return texts.Verses(place); };
  const auto notes = NotesInScope(file.Notes(), scope);
  std::string error;
  // The whole export is built in memory before anything is written; a failure shows the error text
  // WriteFileAtomically gives.
  if (!WriteFileAtomically(exportFile, ExportNotes(notes, format, source), error)) {
    return Fail(err, "cannot write " + exportFile + " (" + error + ")");
  }
  err << notes.size() << (notes.size() == 1 ? " note" : " notes") << " written to " << exportFile
      << "\n";
  return kExitOk;
}

}  // namespace versana::cli
