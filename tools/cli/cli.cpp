/*
 * Runs one versana-cli command line: Run takes the leading --module and --xref options into a
 * Context, then hands the remaining words to the handler whose name matches the first of them. A
 * handler checks its argument count and numbers before it opens any module, since OpenNamedModule
 * reads files and reports on stderr. It then converts UTF-8 arguments into the module's code page,
 * asks the module core for the result, and writes it as UTF-8 to Context::out, with messages on
 * Context::err. UsageError and Failure both print and return an exit code, so handlers return
 * their result directly. Both search and ref with "?" text go through RunSearch.
 */
#include "cli.h"

#include <functional>

#include "bible.h"
#include "book_file.h"
#include "commentary.h"
#include "book_list.h"
#include "cli_text.h"
#include "crossref.h"
#include "found_verses.h"
#include "module_argument.h"
#include "all_modules.h"
#include "module_list.h"
#include "notes_command.h"
#include "notes_file.h"
#include "parallel_chapter.h"
#include "string_procs.h"
#include "study_text.h"
#include "text1251.h"
#include "topics.h"
#include "user_folders.h"
#include "utf8_writer.h"

namespace versana::cli {
namespace {

// Printed after every usage error and at the start of --help, so it has to name the same commands
// and options that Run and SearchCommand accept.
const char kUsage[] =
    "usage:\n"
    "  versana-cli [--module MODULE] passage BOOK CHAPTER FROM TO\n"
    "  versana-cli [--module MODULE] ref TEXT...\n"
    "  versana-cli [--module MODULE] search [--phrase] [--whole] [--case] [--exclude TEXT]\n"
    "                                       [--books LIST] TERM...\n"
    "  versana-cli [--module MODULE] [--xref FILE] xref BOOK CHAPTER\n"
    "  versana-cli [--module MODULE] parallel MODULE2 BOOK CHAPTER\n"
    "  versana-cli [--module MODULE] topics WORD\n"
    "  versana-cli [--module MODULE] topic NAME...\n"
    "  versana-cli modules [FOLDER]\n"
    "  versana-cli [--module MODULE] notes [REFERENCE]\n"
    "  versana-cli [--module MODULE] notes add REFERENCE TEXT...\n"
    "  versana-cli [--module MODULE] notes --export md|text FILE [REFERENCE]\n"
    "  versana-cli --help\n";

// Printed only for --help, right after kUsage; its first empty line separates the two. The exit
// codes and outputs it promises are the ones the handlers below return, so a change to one needs
// the other.
const char kHelp[] =
    "\n"
    "Reads Versana modules from the command line. Arguments are UTF-8; output is\n"
    "UTF-8 with LF line ends. A module's text is read in the code page its\n"
    "DesiredFontCharset names (Greek, Hebrew, ...; Cyrillic 1251 by default).\n"
    "\n"
    "  --module MODULE  the module: the path of its versana.ini, its folder, or the\n"
    "                 name of a module folder beside this program (kjv, web) or\n"
    "                 among the user's modules ($XDG_DATA_HOME/versana, by default\n"
    "                 ~/.local/share/versana), looked for in that order. Default:\n"
    "                 russian/ beside this program, else the first module folder\n"
    "                 beside it by name\n"
    "  --xref FILE    the cross-reference file; default: xref.dat beside this program\n"
    "\n"
    "The program folder is this program's own in a build folder, and\n"
    "<prefix>/share/versana when installed in <prefix>/bin.\n"
    "\n"
    "  passage   prints verses FROM to TO (TO 1000: to the end of the chapter) as a\n"
    "            reading page holds them: the passage, then \"(\" reference \")\".\n"
    "            BOOK is a number from 1 or an abbreviation. The marker \"---\" (no\n"
    "            module or book file) or a text ending in \"???\" (no such chapter) is\n"
    "            printed as it is, exit 1; a first verse that does not exist: exit 1.\n"
    "  ref       reads TEXT as the address line does ('John 3:16', 'Gen 1',\n"
    "            '1 Cor. 13:4-7' with the shipped kjv and web; a module's own\n"
    "            abbreviations, such as 'Ин 3:16' in a Russian one) and prints it\n"
    "            like passage. TEXT beginning with \"?\" searches for the rest with\n"
    "            the default options. Unreadable TEXT or no such book: exit 1.\n"
    "            With a commentary (scofield, tdavid, mhcc) it prints the comment\n"
    "            on the verse, or the nearest one before it in its chapter: a line\n"
    "            naming the verses it covers, then one line per paragraph; exit 1\n"
    "            when the chapter has none there.\n"
    "  search    one line per found verse: reference, TAB, verse text with its number;\n"
    "            then \"N verses found\" on stderr. The words of TERM must all occur.\n"
    "            --phrase   in the order typed     --whole  as whole words\n"
    "            --case     with matching case     --exclude TEXT  words that must not occur\n"
    "            --books LIST  book numbers and ranges, e.g. 1-39,45\n"
    "            Exit 0 when found, 1 when nothing, 2 when the search is refused.\n"
    "  xref      the cross-references of a chapter: one line per verse, its parallels\n"
    "            under it indented by two blanks; exit 1 when the chapter has none.\n"
    "  parallel  a chapter beside the same chapter of MODULE2 (named as --module\n"
    "            names a module): two lines per verse, the verse of MODULE and then\n"
    "            the same verse of MODULE2, each as search prints it (reference, TAB,\n"
    "            text with its number); a verse one module lacks has its reference\n"
    "            and TAB only. BOOK is MODULE's. Books are paired by their place in\n"
    "            the Bible (MODULE2 may order the epistles otherwise). A chapter or\n"
    "            book that either module lacks: exit 1.\n"
    "  topics    the names of the topics (topics.dat beside this program, from\n"
    "            Nave's Topical Bible) holding WORD, in any case, one per line;\n"
    "            exit 1 when none does.\n"
    "  topic     the places of the topic NAME (in any case), one per line; with\n"
    "            --module each as search prints it (reference, TAB, the verses).\n"
    "            Exit 1 when no topic has that name.\n"
    "  modules   one line per module folder of FOLDER: title, TAB, path of its\n"
    "            versana.ini. Without FOLDER: the shipped modules, then the user's own\n"
    "            in $XDG_DATA_HOME/versana (default ~/.local/share/versana).\n"
    "            Commentaries follow under a line \"Commentaries:\".\n"
    "  notes     the reader's notes, from notes.txt in $XDG_CONFIG_HOME/Versana\n"
    "            (default ~/.config/Versana): one line per note in Bible order, those\n"
    "            of REFERENCE only when given (a book, a chapter or verses: 'John',\n"
    "            'John 3', 'John 3:16-18', 'John.3.16'): reference, TAB, the note with\n"
    "            its line breaks, tabs and backslashes written \\n \\t \\\\; with\n"
    "            --module, TAB and the verses' text after it. References are read in\n"
    "            the module's book names with --module, and in English and OSIS names\n"
    "            (Gen .. Rev). Exit 1 when there are none.\n"
    "            add: sets the note on REFERENCE (one verse, or verses of one chapter)\n"
    "            to TEXT, replacing one there; the file is saved as the reader saves\n"
    "            it (a complete new file, the old one kept as notes.txt.bak, merged\n"
    "            with what another program wrote meanwhile).\n"
    "            --export: writes the notes (of REFERENCE, or all) with their\n"
    "            references, and with --module the verses' text, to FILE as Markdown\n"
    "            (md) or plain text (text).\n"
    "\n"
    "Exit codes: 0 success, 1 nothing found or the request failed, 2 bad arguments.\n"
    "\n"
    "Messages here are in English. The reader, versana, starts in Russian when the\n"
    "first of LC_ALL, LC_MESSAGES and LANG that is set names a ru, uk or be locale,\n"
    "and in English otherwise, until a language is chosen in its Language menu;\n"
    "from then on it starts in the language chosen last.\n";

// The state of one Run call, filled from the global options before any handler runs and passed by
// reference to each one; out and err are references, so the streams must outlive it.
struct Context {
  std::string module;  // the --module argument; empty for the default
  // The --xref argument; when it is empty, XrefCommand reads xref.dat from programFolder.
  std::string xrefFile;
  // As passed to Run; joined directly with file names such as "topics.dat" and "xref.dat", so it
  // has to end with "/".
  std::string programFolder;
  std::ostream& out;
  std::ostream& err;
};

// Prints the problem and then the whole usage text, and returns kExitUsage, so a handler can write
// `return UsageError(...)`.
int UsageError(Context& c, const std::string& problem) {
  c.err << "versana-cli: " << problem << "\n" << kUsage;
  return kExitUsage;
}

// Like UsageError without the usage text, returning kExitNothing; LoadTopics and the xref loader
// call it only to print and drop the result.
int Failure(Context& c, const std::string& message) {
  c.err << "versana-cli: " << message << "\n";
  return kExitNothing;
}

// Every numeric argument goes through here, so what counts as a number is decided in TryStrToInt
// alone.
bool Number(const std::string& text, int& value) {
  return TryStrToInt(text, value);
}

// Opens the module `name` names (empty: the default one); false (with the
// reason on stderr) when it is not loaded.
bool OpenNamedModule(Context& c, const std::string& name, TBible& bible) {
  // The default path is taken first and is kept only when no name is given.
  std::string path = DefaultModuleFile(c.programFolder);
  if (!name.empty()) {
    const std::string userFolder = UserModuleFolder();
    path = ResolveModuleArgument(name, c.programFolder, userFolder);
    // An empty result means the name matched no description file and no module folder.
    if (path.empty()) {
      c.err << "versana-cli: cannot load the module " << name
            << ": no description file or module folder has that name";
      // Only a name without '/' gets the list of folders where bare names are looked for.
      if (name.find('/') == std::string::npos) {
        c.err << ", beside this program (" << c.programFolder << ")"
              << (userFolder.empty() ? "" : " or among the user's modules (" + userFolder + ")");
      }
      c.err << "\n";
      return false;
    }
  }
  // An IntegerValueError from Open becomes a one-line message and a false result. Other exceptions
  // are not caught here.
  try {
    bible.Open(path);
  } catch (const IntegerValueError& error) {
    c.err << "versana-cli: " << path << ": " << ToOutput(error.what()) << "\n";
    return false;
  }
  // Open can also fail without throwing; DescriptionTooLarge decides which of the two reasons is
  // printed.
  if (!bible.IsLoaded) {
    c.err << "versana-cli: cannot load the module " << path
          << (bible.DescriptionTooLarge
                  ? ": " + TooLargeText("its description", kMaxDescriptionFileSize)
                  : std::string(" (missing, unreadable or incomplete)"))
          << "\n";
    return false;
  }
  // Files named outside the modules' folder are never read; say which.
  const CodePage& page = bible.TextCodePage();
  for (int book : bible.BooksOutsideModules()) {
    c.err << "versana-cli: " << path << ": book " << book << " ("
          << ToOutput(bible.FullName[book], page) << ") is not read: its file "
          << ToOutput(bible.PathName[book], page) << " lies outside the modules' folder\n";
  }
  if (bible.FontOutsideModules()) {
    c.err << "versana-cli: " << path << ": the font " << ToOutput(bible.DesiredFontPath, page)
          << " is not used: it lies outside the modules' folder\n";
  }
  return true;
}

// Why the file of `book` was not read, when it is too large.
std::string BookTooLargeText(const TBible& bible, int book) {
  // Shared by ShowPassage, ShowComment and RunSearch, so every size refusal names the book by its
  // path in the same words.
  return TooLargeText("its file " + bible.BookPath(book), kMaxBookFileSize);
}

// The --module module.
bool OpenModule(Context& c, TBible& bible) { return OpenNamedModule(c, c.module, bible); }

// A book given as a number or as one of its abbreviations; 0 when neither.
bool BookArgument(Context& c, const TBible& bible, const std::string& text, int& book) {
  // A number is taken as it is, with no check against BookQty; callers that index FullName check
  // 1..kMaxBooks themselves.
  if (Number(text, book)) return true;
  std::string name;
  // Abbreviations are compared in the module's code page, so the UTF-8 text is converted first.
  if (!FromArgument(text, name, bible.TextCodePage())) return false;
  book = FindBookByShortName(bible, name);
  // On an unknown abbreviation `book` is 0, a message is printed and false is returned.
  if (book == 0) c.err << "versana-cli: no book is called " << text << "\n";
  return book != 0;
}

// What a reading page holds after ShowPassage: the passage and its
// reference line, or the marker of a failed request.
int ShowPassage(Context& c, TBible& bible, int book, int chapter, int from, int to) {
  std::string reference, text;
  bible.GetPassage(bible.ShowVerseNumbers, book, chapter, from, to, reference, text);
  const bool failed = text.size() >= 3 && text.find("???") == text.size() - 3;
  const CodePage& page = bible.TextCodePage();
  // Markers go to stdout unchanged with exit 1, as the help promises. When the book file is too
  // large, the reason is added on stderr because the marker alone does not say so.
  if (text == "---" || failed) {
    c.out << ToOutput(text, page) << "\n";
    if (bible.BookTooLarge(book)) Failure(c, "book " + std::to_string(book) + ": " + BookTooLargeText(bible, book));
    return kExitNothing;
  }
  // An empty text means the first asked verse does not exist.
  if (text.empty()) {
    // `book` may be any number from BookArgument, or 0 without a module, so FullName is read only
    // inside 1..kMaxBooks.
    const std::string name = book >= 1 && book <= kMaxBooks ? bible.FullName[book] : "";
    return Failure(c, "the passage does not exist: " + ToOutput(name, page) + " " +
                          std::to_string(chapter) + ":" + std::to_string(from) + "-" +
                          std::to_string(to));
  }
  // ToOutput drops the CR of the CRLF between text and reference, so stdout gets "text", LF,
  // "(reference)", LF.
  c.out << ToOutput(text + "\r\n(" + reference + ")", page) << "\n";
  return kExitOk;
}

// The comment a reader at the verse `ref` names would see.
int ShowComment(Context& c, const TBible& commentary, int book, const ParsedReference& ref) {
  const CodePage& page = commentary.TextCodePage();
  // The whole chapter of the commentary is read; its Status decides whether the comments can be
  // used.
  const TCommentaryChapter chapter = ReadCommentaryChapter(commentary, book, ref.Chapter);
  const std::string place =
      ToOutput(commentary.FullName[static_cast<std::size_t>(book)], page) + " " +
      std::to_string(ref.Chapter);
  // Every status other than Read ends the command with exit 1; NoBook and BookUnreadable share one
  // message.
  switch (chapter.Status) {
    case CommentaryStatus::Read:
      break;
    case CommentaryStatus::NoChapter:
      return Failure(c, "the commentary has no chapter " + place);
    case CommentaryStatus::BookTooLarge:
      return Failure(c, place + ": " + BookTooLargeText(commentary, book));
    case CommentaryStatus::BookUnreadable:
    case CommentaryStatus::NoBook:
      return Failure(c, place + ": the file " + commentary.BookPath(book) + " cannot be read");
  }
  // Only the reference's first verse is used, so the end of a range does not matter. A negative
  // result means no comment at that verse or before it.
  const int found = NearestComment(chapter.Comments, ref.FromVerse);
  if (found < 0) {
    return Failure(c, "no comment on " + place + ":" + std::to_string(ref.FromVerse) +
                          " or a verse before it in its chapter");
  }
  const TComment& comment = chapter.Comments[static_cast<std::size_t>(found)];
  // The heading is the place followed by the verses the comment covers, as CommentVerses words
  // them for this chapter.
  c.out << place << ":" << CommentVerses(comment, ref.Chapter) << "\n";
  for (const std::string& paragraph : comment.Paragraphs) {
    // Each paragraph is stripped by PlainParagraph before conversion and printed as one line.
    c.out << ToOutput(PlainParagraph(paragraph), page) << "\n";
  }
  return kExitOk;
}

// Filled by SearchCommand, or by RefCommand for "?" text, where every flag stays false and all
// books are searched.
struct SearchRequest {
  std::string term;     // in the module's code page
  std::string exclude;  // UTF-8 until the module is open, then as `term`
  bool phrase = false;
  bool whole = false;
  bool caseSensitive = false;
  std::string books;  // empty: all
};

// Prepares the words, settles the book list, then reads, searches and prints one book at a time,
// so results stream in book order. Exit 2 for a refused term or a bad --books list, otherwise 0 or
// 1 by the number found.
int RunSearch(Context& c, TBible& bible, const SearchRequest& request) {
  const CodePage& page = bible.TextCodePage();
  std::vector<TSearchRecord> words;
  // Turns the wanted and the unwanted words into one list of records. Both statuses other than Ok
  // are refusals and give exit 2, as the help says.
  switch (PrepareSearchWords(bible, request.term, request.exclude, request.caseSensitive, words)) {
    case SearchTermStatus::EmptyTerm:
      c.err << "versana-cli: the search term holds no letters of the module's alphabet\n";
      return kExitUsage;
    case SearchTermStatus::TooManyWords:
      c.err << "versana-cli: a search takes at most " << kMaxSearchWords
            << " words (wanted and unwanted together)\n";
      return kExitUsage;
    case SearchTermStatus::Ok:
      break;
  }
  std::vector<int> books;
  // An empty list means every book from 1 to BookQty, in order.
  if (request.books.empty()) {
    for (int b = 1; b <= bible.BookQty; ++b) books.push_back(b);
  } else {
    std::string error;
    // A malformed list is a usage error, printed together with the usage text.
    if (!ParseBookList(request.books, bible.BookQty, books, error)) {
      return UsageError(c, "--books: " + error);
    }
  }
  int total = 0;
  std::vector<VerseCode> found;
  std::vector<TFoundLine> lines;
  // One BookFile is reused for every book; its buffer must still hold the current book when the
  // printer cuts verses out of it.
  BookFile bookFile;
  // The module's text is 1251; its UTF-8 comes from one table.
  Utf8Writer writer(c.out, [&page](unsigned char byte) { return page.ToUnicode(byte); });
  FoundVersePrinter printer(bible, writer);
  // The loop checks this flag before each book and after each search. A failed read clears it
  // here; otherwise it is found cleared after SearchBookText, which the message words as a verse
  // without a number.
  bible.Searching = true;
  for (int book : books) {
    if (!bible.Searching) break;
    found.clear();
    lines.clear();
    // SearchBook, with the book's bytes kept for cutting the found verses.
    const ReadStatus read = bookFile.Read(bible.BookPath(book));
    // `total` adds up the verses found in each book searched.
    if (read == ReadStatus::Ok) {
      total += bible.SearchBookText(book, bookFile.Data(), bookFile.Size(), words,
                                    static_cast<int>(words.size()), request.phrase,
                                    request.whole, request.caseSensitive, found, &lines);
    } else {
      bible.Searching = false;
    }
    // The message tells a file that is too large apart from any other reason for stopping.
    if (!bible.Searching) {
      c.err << "versana-cli: the search stopped in book " << book << " ("
            << ToOutput(bible.FullName[book], page) << "): "
            << (read == ReadStatus::TooLarge
                    ? BookTooLargeText(bible, book)
                    : std::string("its file cannot be read or a found verse has no number"))
            << "\n";
    }
    // This still runs for the book where the search stopped, so verses found there before the stop
    // are printed. After a failed read `found` is empty.
    printer.PrintBook(book, bookFile.Data(), bookFile.Size(), found, lines);
  }
  // Cleared so that the module is not left in its searching state.
  bible.Searching = false;
  // Flushed before the count goes to stderr, so every found line is out on stdout first.
  writer.Flush();
  c.out.flush();
  // For example, a total of 1 prints "1 verse found"; 0 prints "0 verses found" and gives exit 1.
  c.err << total << (total == 1 ? " verse found\n" : " verses found\n");
  return total > 0 ? kExitOk : kExitNothing;
}

// Joins arguments with blanks.
std::string JoinArguments(const std::vector<std::string>& args, std::size_t from) {
  std::string utf8;
  for (std::size_t i = from; i < args.size(); ++i) utf8 += (i > from ? " " : "") + args[i];
  return utf8;
}

// A UTF-8 argument in the module's code page; a usage error when it
// cannot be.
bool ModuleText(Context& c, const TBible& bible, const std::string& utf8, std::string& text,
                int& exitCode) {
  // Fails for text that is not UTF-8 or holds a character the page lacks. exitCode is set only
  // here, so callers give it a value beforehand.
  if (!FromArgument(utf8, text, bible.TextCodePage())) {
    exitCode = UsageError(c, "'" + utf8 + "' is not UTF-8 text that the module's code page (" +
                                 std::to_string(bible.TextCodePage().Number()) + ") can hold");
    return false;
  }
  return true;
}

int PassageCommand(Context& c, const std::vector<std::string>& args) {
  // The count includes the command word, so this means exactly BOOK CHAPTER FROM TO.
  if (args.size() != 5) return UsageError(c, "passage takes BOOK CHAPTER FROM TO");
  int chapter, from, to;
  if (!Number(args[2], chapter) || !Number(args[3], from) || !Number(args[4], to)) {
    return UsageError(c, "CHAPTER, FROM and TO must be numbers");
  }
  TBible bible;
  // A failed load is not fatal here: the passage is still asked for, so the page's marker is
  // printed.
  const bool loaded = OpenModule(c, bible);
  // Without a module GetPassage gives its "---" marker, as a page would.
  int book = 0;
  if (loaded) {
    if (!BookArgument(c, bible, args[1], book)) return kExitNothing;
  } else {
    // The result is ignored; without a module the request ends in the marker whatever the book is.
    Number(args[1], book);
  }
  return ShowPassage(c, bible, book, chapter, from, to);
}

int RefCommand(Context& c, const std::vector<std::string>& args) {
  if (args.size() < 2) return UsageError(c, "ref takes a reference");
  TBible bible;
  if (!OpenModule(c, bible)) return kExitNothing;
  std::string text;
  // Preset because ModuleText sets it only on failure.
  int code = kExitUsage;
  if (!ModuleText(c, bible, JoinArguments(args, 1), text, code)) return code;
  // Trimmed before the '?' test, so " ?love" also searches.
  text = Trim(text);
  // Everything after the '?' becomes the term with default options. For example, "?love one
  // another" finds verses that hold all three words anywhere.
  if (!text.empty() && text[0] == '?') {
    SearchRequest request;
    request.term = text.substr(1);
    return RunSearch(c, bible, request);
  }
  ParsedReference ref;
  // 0 means no book of this module matches the text.
  const int book = FindReference(bible, text, ref);
  if (book == 0) {
    return Failure(c, "'" + ToOutput(text, bible.TextCodePage()) +
                          "' is no reference to a book of this module");
  }
  // A commentary module answers with a comment instead of verse text.
  if (bible.Kind == ModuleKind::Commentary) return ShowComment(c, bible, book, ref);
  return ShowPassage(c, bible, book, ref.Chapter, ref.FromVerse, ref.ToVerse);
}

int SearchCommand(Context& c, const std::vector<std::string>& args) {
  // Options are read until the first word that does not begin with "--", or until "--" itself,
  // which is skipped. The rest, joined, is the term: "--whole -- --x love" searches "--x love" as
  // whole words.
  SearchRequest request;
  std::size_t i = 1;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {
      ++i;
      break;
    }
    // rfind with position 0 tests for a "--" prefix.
    if (a.rfind("--", 0) != 0) break;
    if (a == "--phrase") {
      request.phrase = true;
    } else if (a == "--whole") {
      request.whole = true;
    } else if (a == "--case") {
      request.caseSensitive = true;
    } else if (a == "--exclude" || a == "--books") {
      // The next word is taken as the value whatever it is, even when it begins with "--".
      if (i + 1 >= args.size()) return UsageError(c, a + " needs a value");
      (a == "--books" ? request.books : request.exclude) = args[++i];
    } else {
      return UsageError(c, "unknown search option " + a);
    }
  }
  if (i >= args.size()) return UsageError(c, "search takes at least one TERM");
  TBible bible;
  if (!OpenModule(c, bible)) return kExitNothing;
  int code = kExitUsage;
  if (!ModuleText(c, bible, JoinArguments(args, i), request.term, code)) return code;
  // Copied first because ModuleText would otherwise read from the same string it writes into.
  const std::string excludeUtf8 = request.exclude;
  if (!ModuleText(c, bible, excludeUtf8, request.exclude, code)) return code;
  return RunSearch(c, bible, request);
}

int XrefCommand(Context& c, const std::vector<std::string>& args) {
  if (args.size() != 3) return UsageError(c, "xref takes BOOK CHAPTER");
  int chapter;
  if (!Number(args[2], chapter)) return UsageError(c, "CHAPTER must be a number");
  TBible bible;
  if (!OpenModule(c, bible)) return kExitNothing;
  int book;
  if (!BookArgument(c, bible, args[1], book)) return kExitNothing;
  // Tested after the book is resolved and before the cross-reference file is loaded.
  if (!bible.IsBible || !bible.OldTestament) {
    return Failure(c, "cross-references need a Bible module with the Old Testament");
  }
  CrossRefTable table;
  // Load problems are only printed; the command goes on to ask for the chapter.
  table.LoadCrossRefFile(c.xrefFile.empty() ? c.programFolder + "xref.dat" : c.xrefFile,
                         [&c](const std::string& message) { Failure(c, message); });
  const std::vector<TCrossRef> records = table.ChapterRecords(book, chapter);
  // Writes the first short name followed directly by chapter:verse, converted from the module's
  // code page.
  const auto place = [&bible](int b, int ch, int v) {
    return ToOutput(bible.FirstShortName[b] + std::to_string(ch) + ":" + std::to_string(v),
                    bible.TextCodePage());
  };
  // A heading line is printed whenever the source verse differs from the previous record's, and -1
  // is the start value before any record. So the parallels of one verse sit under one heading when
  // ChapterRecords keeps them together.
  VerseCode root = -1;
  for (const TCrossRef& r : records) {
    const VerseCode code = MakeVerseCode(r.FromBook, r.FromChapter, r.FromVerse);
    if (code != root) {
      c.out << place(r.FromBook, r.FromChapter, r.FromVerse) << "\n";
      root = code;
    }
    c.out << "  " << place(r.ToBook, r.ToChapter, r.ToVerse) << "\n";
  }
  // Tested after the loop, so an empty chapter prints nothing on stdout before the message.
  if (records.empty()) {
    const std::string name = book >= 1 && book <= kMaxBooks ? bible.FullName[book] : "";
    return Failure(c, "no cross-references for " + ToOutput(name, bible.TextCodePage()) + ", " +
                          std::to_string(chapter));
  }
  return kExitOk;
}

int ParallelCommand(Context& c, const std::vector<std::string>& args) {
  if (args.size() != 4) return UsageError(c, "parallel takes MODULE2 BOOK CHAPTER");
  int chapter;
  if (!Number(args[3], chapter)) return UsageError(c, "CHAPTER must be a number");
  TBible first;
  TBible second;
  // Short-circuit: the second module is not opened when the first fails.
  if (!OpenModule(c, first) || !OpenNamedModule(c, args[1], second)) return kExitNothing;
  int book;
  // BOOK is looked up in the first module only; ReadParallelChapter finds the matching book of the
  // second, returned as pair.SecondBook.
  if (!BookArgument(c, first, args[2], book)) return kExitNothing;
  const CodePage& firstPage = first.TextCodePage();
  const CodePage& secondPage = second.TextCodePage();
  const std::string name = book >= 1 && book <= kMaxBooks ? first.FullName[book] : "";
  const TParallelChapter pair = ReadParallelChapter(first, second, book, chapter);
  switch (pair.Status) {
    // A missing chapter prints the module's own failure text on stdout and gives exit 1, as a
    // missing passage does.
    case ParallelStatus::NoFirstChapter:
      c.out << ToOutput(first.FailureText(book, chapter, 1, kWholeChapter), firstPage) << "\n";
      return kExitNothing;
    case ParallelStatus::NoSecondBook:
      return Failure(c, ToOutput(second.BibleName, secondPage) + " has no book matching " +
                            ToOutput(name, firstPage));
    // The second module's failure text uses its own book number, which may differ from the
    // first's.
    case ParallelStatus::NoSecondChapter:
      c.out << ToOutput(second.FailureText(pair.SecondBook, chapter, 1, kWholeChapter),
                        secondPage)
            << "\n";
      return kExitNothing;
    case ParallelStatus::Read:
      break;
  }
  // Prints reference, TAB and the verse text; when the verse is absent, only the reference and the
  // TAB.
  const auto line = [&c, chapter](const TBible& bible, int b, int verse, bool present,
                         const std::string& text) {
    const std::string reference =
        bible.FirstShortName[static_cast<std::size_t>(b)] + std::to_string(chapter) + ":" +
        std::to_string(verse);
    c.out << ToOutput(reference, bible.TextCodePage()) << '\t'
          << (present ? ToOutput(text, bible.TextCodePage()) : std::string()) << '\n';
  };
  // Two lines per row, the first module's before the second's, both with the row's verse number.
  for (const TParallelRow& row : pair.Rows) {
    line(first, book, row.Verse, row.InFirst, row.First);
    line(second, pair.SecondBook, row.Verse, row.InSecond, row.Second);
  }
  return kExitOk;
}

// topics.dat beside this program; false (with the reason on stderr) when
// it cannot be read whole.
bool LoadTopics(Context& c, TopicIndex& topics) {
  // The topics file is always the one in the program folder, whatever --module names.
  const std::string path = c.programFolder + "topics.dat";
  std::size_t line = 0;
  // Load sets `line` for the Malformed message.
  switch (topics.Load(path, DefaultFileSystem(), &line)) {
    case TopicsStatus::Ok:
      return true;
    case TopicsStatus::Unreadable:
      Failure(c, "cannot read the topics file " + path);
      break;
    case TopicsStatus::TooLarge:
      Failure(c, TooLargeText("the topics file " + path, kMaxTopicsFileSize));
      break;
    case TopicsStatus::NotTopics:
      Failure(c, path + " is no topics file");
      break;
    case TopicsStatus::CutShort:
      Failure(c, "the topics file " + path + " is cut short (its end line is missing or "
                 "counts other topics); no topic of it is used");
      break;
    case TopicsStatus::Malformed:
      Failure(c, "the topics file " + path + " is damaged at line " + std::to_string(line) +
                     "; no topic of it is used");
      break;
  }
  // Every status other than Ok reaches this point after printing its message.
  return false;
}

int TopicsCommand(Context& c, const std::vector<std::string>& args) {
  if (args.size() != 2) return UsageError(c, "topics takes one WORD");
  std::string word;
  // No module is opened, so the word is converted with FromArgument's default page.
  if (!FromArgument(args[1], word)) {
    return UsageError(c, "'" + args[1] + "' is not UTF-8 text that code page 1251 can hold");
  }
  TopicIndex topics;
  if (!LoadTopics(c, topics)) return kExitNothing;
  // Names are printed in the order Filter returns them; the empty check follows so that found
  // topics are printed first.
  const std::vector<std::size_t> found = topics.Filter(word);
  for (const std::size_t topic : found) c.out << ToOutput(topics.Name(topic)) << "\n";
  if (found.empty()) return Failure(c, "no topic holds " + args[1]);
  return kExitOk;
}

int TopicCommand(Context& c, const std::vector<std::string>& args) {
  if (args.size() < 2) return UsageError(c, "topic takes a NAME");
  std::string name;
  if (!FromArgument(JoinArguments(args, 1), name)) {
    return UsageError(c, "the NAME is not UTF-8 text that code page 1251 can hold");
  }
  TopicIndex topics;
  if (!LoadTopics(c, topics)) return kExitNothing;
  // The name is trimmed before the lookup; a negative result means no topic has it.
  const long topic = topics.Find(Trim(name));
  if (topic < 0) return Failure(c, "no topic is called " + JoinArguments(args, 1));
  const std::vector<TTopicPlace> places = topics.Places(static_cast<std::size_t>(topic));
  // Without --module, each place is printed by its own name, with no verse text.
  if (c.module.empty()) {
    for (const TTopicPlace& place : places) c.out << TopicPlaceName(place) << "\n";
    return kExitOk;
  }
  TBible bible;
  if (!OpenModule(c, bible)) return kExitNothing;
  const CodePage& page = bible.TextCodePage();
  // Each book is read once however many places it holds.
  std::vector<TBookText> books(static_cast<std::size_t>(bible.BookQty) + 1);
  std::vector<char> read(books.size(), 0);
  for (const TTopicPlace& place : places) {
    // The topic's book place is mapped to this module's book number; 0 or less keeps the place's
    // own name and an empty text.
    const int book = BookAtCanonPlace(bible, place.Book);
    std::string text;
    std::string reference = TopicPlaceName(place);
    if (book > 0) {
      // For example, chapter 3, verses 16 to 18 gives the short name followed by "3:16-18"; a
      // single verse has no "-18".
      reference = bible.FirstShortName[static_cast<std::size_t>(book)] +
                  std::to_string(place.Chapter) + ":" + std::to_string(place.Verse) +
                  (place.ToVerse != place.Verse ? "-" + std::to_string(place.ToVerse) : "");
      TBookText& bookText = books[static_cast<std::size_t>(book)];
      if (read[static_cast<std::size_t>(book)] == 0) {
        // A failed read is remembered as 2, so later places in the same book do not try again.
        read[static_cast<std::size_t>(book)] = bible.ReadBookText(book, bookText) ? 1 : 2;
      }
      // CutPassage gets a local copy of the end verse, so the place itself stays unchanged.
      int toVerse = place.ToVerse;
      int versesRead = 0;
      if (read[static_cast<std::size_t>(book)] == 1) {
        bible.CutPassage(bookText, true, place.Chapter, place.Verse, toVerse, text, versesRead);
      }
      // Only references built from the module's names are converted; a place's own name is printed
      // as it is.
      reference = ToOutput(reference, page);
    }
    // A passage of several verses is one line, as search prints a verse.
    std::string line = ToOutput(text, page);
    // ToOutput has already dropped the CR of each CRLF, so replacing LF is enough to make one
    // line.
    for (char& ch : line) {
      if (ch == '\n') ch = ' ';
    }
    // A place whose book could not be mapped or read gets its reference, a TAB and an empty text.
    c.out << reference << '\t' << Trim(line) << '\n';
  }
  return kExitOk;
}

// The module is optional here: `named` stays null without --module, and NotesCommand reports usage
// problems through UsageError.
int NotesHandler(Context& c, const std::vector<std::string>& args) {
  TBible bible;
  TBible* named = nullptr;
  if (!c.module.empty()) {
    if (!OpenModule(c, bible)) return kExitNothing;
    named = &bible;
  }
  return NotesCommand(args, named, UserSettingsFolder(), c.out, c.err,
                      [&c](const std::string& problem) { return UsageError(c, problem); });
}

int ModulesCommand(Context& c, const std::vector<std::string>& args) {
  if (args.size() > 2) return UsageError(c, "modules takes at most one FOLDER");
  // Without FOLDER, the program folder is listed together with the user's module folder.
  const std::string folder = args.size() == 2 ? args[1] : c.programFolder;
  const std::vector<std::string> files = args.size() == 2
                                             ? ListModuleFiles(folder)
                                             : ListAllModuleFiles(folder, UserModuleFolder());
  const std::vector<std::string> commentaries =
      args.size() == 2 ? ListModuleFiles(folder, ModuleKind::Commentary)
                       : ListAllModuleFiles(folder, UserModuleFolder(), ModuleKind::Commentary);
  const auto list = [&c](const std::vector<std::string>& modules) {
    for (const std::string& file : modules) {
      const ModuleTitle title = ReadModuleTitle(file);
      // Each title is converted with the code page its own Charset names.
      c.out << ToOutput(title.Name, ModuleCodePage(title.Charset)) << '\t' << file << '\n';
      // A description that is too large is reported on stderr, but its line is still printed.
      if (title.TooLarge) c.err << "versana-cli: " << TooLargeText(file, kMaxDescriptionFileSize) << "\n";
    }
  };
  list(files);
  if (!commentaries.empty()) {
    c.out << "Commentaries:\n";
    list(commentaries);
  }
  // Exit 1 only when both lists are empty; the message names the program folder when no FOLDER was
  // given.
  if (files.empty() && commentaries.empty()) return Failure(c, "no module folders in " + folder);
  return kExitOk;
}

}  // namespace

int Run(const std::vector<std::string>& args, const std::string& programFolder,
        std::ostream& out, std::ostream& err) {
  // The module and the xref file start empty, meaning the defaults.
  Context c{"", "", programFolder, out, err};
  std::size_t i = 0;
  // Global options are only the "--" words before the command; --help among them ends the run at
  // once with exit 0.
  for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
    const std::string& a = args[i];
    if (a == "--help") {
      out << kUsage << kHelp;
      return kExitOk;
    }
    if (a != "--module" && a != "--xref") return UsageError(c, "unknown option " + a);
    if (i + 1 >= args.size()) {
      return UsageError(c, a + (a == "--module" ? " needs a MODULE" : " needs a FILE"));
    }
    (a == "--module" ? c.module : c.xrefFile) = args[++i];
  }
  if (i >= args.size()) return UsageError(c, "no command given");
  // The command word stays at index 0, so each handler's argument counts include it.
  const std::vector<std::string> command(args.begin() + static_cast<std::ptrdiff_t>(i),
                                         args.end());
  const std::string& name = command[0];
  using Handler = int (*)(Context&, const std::vector<std::string>&);
  // Looked up by exact name, in order; a word that matches none is a usage error.
  const std::pair<const char*, Handler> handlers[] = {
      {"passage", PassageCommand}, {"ref", RefCommand},         {"search", SearchCommand},
      {"xref", XrefCommand},       {"modules", ModulesCommand}, {"parallel", ParallelCommand},
      {"topics", TopicsCommand},   {"topic", TopicCommand},
      {"notes", NotesHandler},
  };
  for (const auto& [word, handler] : handlers) {
    if (name == word) return handler(c, command);
  }
  return UsageError(c, "unknown command " + name);
}

}  // namespace versana::cli
