// What the notes page lists, decided without a window: every note and every
// highlighted verse in Bible order, with its reference and the verse's text
// in the module being read, narrowed to what the reader asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bible.h"
#include "study_notes.h"

namespace versana {

// Which entries the page lists.
enum class NotesShown : std::uint8_t { Both = 0, Notes = 1, Highlights = 2 };
constexpr int kNotesShownChoices = 3;

struct TNotesPageRow {
  TPlace Place;
  // The note on exactly this place, in the TStudyNotes the rows were made
  // from; null for a highlighted verse without a note.
  const std::string* Note = nullptr;
  // The highlight of a one-verse place (1..kHighlightColours); 0: none.
  int Colour = 0;
  std::string Reference;  // UTF-8
  std::string VerseText;  // UTF-8, on one line; empty when the module lacks it
  // The module has not every verse of the place (a place past its verses,
  // or a book it does not hold).
  bool Missing = false;
};

// How the module being read names a place and reads its verses.
class TPlaceTexts {
 public:
  virtual ~TPlaceTexts() = default;
  // The place's reference, UTF-8.
  virtual std::string Reference(const TPlace& place) = 0;
  // The place's verses on one line (UTF-8) in `text`; false when the module
  // has not all of them (`text` then holds those it has, maybe none).
  virtual bool Verses(const TPlace& place, std::string& text) = 0;
};

// TPlaceTexts of a module: references in its book names (in English for a
// book it lacks), verses read from its book files without moving its
// recorded place. Keeps the last book read, so rows in Bible order read
// each book once. `bible` outlives it and is not changed meanwhile.
class TModulePlaceTexts : public TPlaceTexts {
 public:
  explicit TModulePlaceTexts(const TBible& bible) : bible_(bible) {}
  std::string Reference(const TPlace& place) override;
  bool Verses(const TPlace& place, std::string& text) override;

 private:
  const TBible& bible_;
  int book_ = 0;  // the module's book in `text_`; 0: none
  bool readable_ = false;
  TBookText text_;
};

// One row per note and per highlighted verse without a note on exactly
// that verse, in Bible order; a note on one highlighted verse carries the
// colour. Rows point into `notes`: make them anew after it changes.
std::vector<TNotesPageRow> NotesPageRows(const TStudyNotes& notes, TPlaceTexts& texts);

// Rows with their text folded once, so that each keystroke of the filter
// only compares.
class TNotesPageList {
 public:
  TNotesPageList() = default;
  explicit TNotesPageList(std::vector<TNotesPageRow> rows);

  const std::vector<TNotesPageRow>& Rows() const { return rows_; }

  // The indexes in Rows() of the rows `shown` admits whose reference, verse
  // text or note holds `typed` (UTF-8) without regard to case; every row
  // admitted for an empty or blank `typed`.
  std::vector<std::size_t> Filtered(const std::string& typed, NotesShown shown) const;

 private:
  std::vector<TNotesPageRow> rows_;
  std::vector<std::string> folded_;
};

// The standard books holding at least one note, in Bible order: the
// choices of an export of one book.
std::vector<int> BooksWithNotes(const TStudyNotes& notes);

}  // namespace versana
