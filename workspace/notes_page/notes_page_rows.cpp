/*
 * Makes the notes page's rows and filters them. NotesPageRows walks the notes and highlights maps
 * together in Bible order and asks a TPlaceTexts for each row's reference and verse text.
 * TModulePlaceTexts answers from the module and reads a book's text only when the book changes
 * from the previous call. TNotesPageList folds each row's searchable text once, so that Filtered
 * only searches strings.
 */
#include "notes_page_rows.h"

#include <algorithm>

#include "module_places.h"
#include "notes_list.h"

namespace versana {
namespace {

// Line breaks and the module's paragraph blanks as single spaces: a row
// shows the verses on one line.
std::string OneLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    if (c == '\r' || c == '\n' || c == '\t') {
      // A run of breaks becomes one space, and none starts the line: "a\r\nb" becomes "a b".
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string TModulePlaceTexts::Reference(const TPlace& place) {
  const std::string own = ModuleReference(bible_, place);
  // An empty module reference falls back to the English one.
  if (own.empty()) return EnglishReference(place);
  return bible_.TextCodePage().ToUtf8(own);
}

bool TModulePlaceTexts::Verses(const TPlace& place, std::string& text) {
  text.clear();
  const int book = ModuleBook(bible_, place.Book);
  if (book == 0) return false;
  // A book is read only when it differs from the last one. readable_ remembers a failed read, so
  // later places in that book fail at once without reading again.
  if (book != book_) {
    book_ = book;
    readable_ = bible_.ReadBookText(book, text_);
  }
  if (!readable_) return false;
  int toVerse = place.ToVerse;
  int versesRead = 0;
  std::string verses;
  // A range shows where each verse starts; one verse needs no number.
  const PassageStatus status = bible_.CutPassage(text_, !place.IsOneVerse(), place.Chapter,
                                                 place.FromVerse, toVerse, verses, versesRead);
  if (status != PassageStatus::Read) return false;
  text = bible_.TextCodePage().ToUtf8(OneLine(verses));
  // Returns true only when every verse of the range was read: for verses 3..5, versesRead must be
  // 3. Even on false, text keeps what was read.
  return versesRead == place.ToVerse - place.FromVerse + 1;
}

std::vector<TNotesPageRow> NotesPageRows(const TStudyNotes& notes, TPlaceTexts& texts) {
  std::vector<TNotesPageRow> rows;
  rows.reserve(notes.AllNotes().size() + notes.AllHighlights().size());
  const auto addRow = [&](const TPlace& place, const std::string* note, int colour) {
    TNotesPageRow row;
    row.Place = place;
    row.Note = note;
    row.Colour = colour;
    row.Reference = texts.Reference(place);
    row.Missing = !texts.Verses(place, row.VerseText);
    rows.push_back(std::move(row));
  };
  // Both maps are in Bible order: merged as they go. A highlight comes
  // after the note on its own verse, and goes with it.
  auto note = notes.AllNotes().begin();
  auto highlight = notes.AllHighlights().begin();
  const auto notesEnd = notes.AllNotes().end();
  const auto highlightsEnd = notes.AllHighlights().end();
  while (note != notesEnd || highlight != highlightsEnd) {
    // A note is taken when its place is not after the highlight's place, so equal places go to
    // this branch. Its condition also guarantees that note is not at its end here.
    if (highlight == highlightsEnd || (note != notesEnd && !(highlight->first < note->first))) {
      int colour = 0;
      // A highlight on exactly the note's place gives the note its colour and is consumed, so no
      // second row appears for it.
      if (highlight != highlightsEnd && highlight->first == note->first) {
        colour = highlight->second;
        ++highlight;
      }
      addRow(note->first, &note->second, colour);
      ++note;
    } else {
      addRow(highlight->first, nullptr, highlight->second);
      ++highlight;
    }
  }
  return rows;
}

TNotesPageList::TNotesPageList(std::vector<TNotesPageRow> rows) : rows_(std::move(rows)) {
  folded_.reserve(rows_.size());
  for (const TNotesPageRow& row : rows_) {
    std::string all = row.Reference;
    all += '\n';
    all += row.VerseText;
    all += '\n';
    if (row.Note != nullptr) all += *row.Note;
    // Newlines separate reference, verse text and note, so a match spanning two fields needs a
    // newline in the typed text.
    folded_.push_back(FoldCase(all));
  }
}

std::vector<std::size_t> TNotesPageList::Filtered(const std::string& typed,
                                                  NotesShown shown) const {
  // Blank input trims to empty, which admits every row of the chosen kind.
  const std::string wanted = FoldCase(Trimmed(typed));
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const TNotesPageRow& row = rows_[i];
    if (shown == NotesShown::Notes && row.Note == nullptr) continue;
    if (shown == NotesShown::Highlights && row.Colour == 0) continue;
    if (!wanted.empty() && folded_[i].find(wanted) == std::string::npos) continue;
    found.push_back(i);
  }
  return found;
}

std::vector<int> BooksWithNotes(const TStudyNotes& notes) {
  std::vector<int> books;
  for (const auto& entry : notes.AllNotes()) {
    // Only the last book is compared, since AllNotes is in Bible order; each book's notes are
    // adjacent and each book is listed once.
    if (books.empty() || books.back() != entry.first.Book) books.push_back(entry.first.Book);
  }
  return books;
}

}  // namespace versana
