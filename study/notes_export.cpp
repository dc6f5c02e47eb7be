/*
 * Picks the notes that fall in a scope and renders them as one document. NotesInScope walks the
 * notes in their map order, which is Bible order, and keeps pointers to the note texts, so the
 * notes object must outlive the list. ExportNotes writes a title, then each note's reference, the
 * optional verse text and the note, in Markdown or plain text.
 */
#include "notes_export.h"

namespace versana {
namespace {

// Each line of `text` after `prefix`; a line break ends the last one.
std::string Prefixed(const std::string& text, const std::string& prefix) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t end = text.find('\n', pos);
    // "a\nb" with prefix "> " gives "> a\n> b\n"; a trailing "\n" in the text gives a final line
    // holding only the prefix.
    out += prefix + text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    out += '\n';
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return out;
}

// A note's lines for Markdown: each line its own, so that a line break in
// the note stays one (a blank line stays a paragraph break).
std::string MarkdownNote(const std::string& note) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t end = note.find('\n', pos);
    std::string line = note.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    // A CR of a CR LF line end is dropped, so the hard-break blanks follow the text itself.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool last = end == std::string::npos;
    out += line;
    // An empty line gets no trailing blanks, so a blank line stays a paragraph break; the last
    // line gets none since nothing follows it.
    if (!last && !line.empty()) out += "  ";  // Markdown's hard line break
    out += '\n';
    if (last) break;
    pos = end + 1;
  }
  return out;
}

}  // namespace

std::vector<std::pair<TPlace, const std::string*>> NotesInScope(const TStudyNotes& notes,
                                                                const TPlaceScope& scope) {
  std::vector<std::pair<TPlace, const std::string*>> found;
  const auto& all = notes.AllNotes();
  // For one book the walk starts at that book's first possible place and stops at the first place
  // of a later book, since the map orders places by book first.
  auto it = scope.Book == 0 ? all.begin() : all.lower_bound(TPlace{scope.Book, 0, 0, 0});
  for (; it != all.end(); ++it) {
    if (scope.Book != 0 && it->first.Book != scope.Book) break;
    if (scope.Book == 0 || InScope(it->first, scope)) found.emplace_back(it->first, &it->second);
  }
  return found;
}

std::string ExportNotes(const std::vector<std::pair<TPlace, const std::string*>>& notes,
                        ExportFormat format, const TExportSource& source) {
  const bool markdown = format == ExportFormat::Markdown;
  std::string out = markdown ? "# " + source.Title + "\n" : source.Title + "\n";
  for (const auto& [place, note] : notes) {
    const std::string reference = source.Reference ? source.Reference(place) : EnglishReference(place);
    const std::string verses = source.VerseText ? source.VerseText(place) : std::string();
    out += '\n';
    if (markdown) {
      out += "## " + reference + "\n\n";
      // The extra line end closes the quote, so the note does not join it.
      if (!verses.empty()) out += Prefixed(verses, "> ") + "\n";
      out += MarkdownNote(*note);
    } else {
      out += reference + "\n";
      if (!verses.empty()) out += Prefixed(verses, "    ");
      // A note's own line breaks are copied as they are, CR included.
      out += *note + "\n";
    }
  }
  return out;
}

}  // namespace versana
