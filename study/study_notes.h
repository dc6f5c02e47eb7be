// The reader's notes and highlights: a note's text per place (a verse or a
// range of one chapter's verses), a highlight's colour per verse. Besides
// them it keeps the file's lines it does not understand, each after the
// entry it followed, so that writing the file back keeps them in place; and
// the changes made since the file was last read or written, so that a file
// another program changed meanwhile can take them over (see notes_file.h).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "place.h"

namespace versana {

constexpr int kHighlightColours = 5;  // colour indexes 1..5; 0 is none

enum class EntryKind { Note, Highlight };

// What the file holds one line of: a note, or one verse's highlight.
struct TEntryKey {
  TPlace Place;
  EntryKind Kind = EntryKind::Note;
};
// Bible order; a note before the highlight of the same verse.
bool operator<(const TEntryKey& a, const TEntryKey& b);

class TStudyNotes {
 public:
  using Notes = std::map<TPlace, std::string>;
  using Highlights = std::map<TPlace, int>;  // one-verse places only
  // A line the notes file did not understand, after the entry it followed
  // (Place.Book 0: before every entry).
  using UnknownLine = std::pair<TEntryKey, std::string>;

  const Notes& AllNotes() const { return notes_; }
  const Highlights& AllHighlights() const { return highlights_; }
  const std::vector<UnknownLine>& UnknownLines() const { return unknown_; }

  // The note on exactly `place`; null when there is none.
  const std::string* Note(const TPlace& place) const;
  // The colour of verse `verse` (a one-verse place); 0 when none.
  int Highlight(const TPlace& verse) const;

  // The notes and highlights a page of chapter `chapter` of standard book
  // `book` shows, in Bible order; each call costs the logarithm of all
  // entries plus the chapter's own.
  std::vector<std::pair<TPlace, const std::string*>> ChapterNotes(int book, int chapter) const;
  std::vector<std::pair<TPlace, int>> ChapterHighlights(int book, int chapter) const;

  // Sets the note on `place` (requires a valid place); an empty `text`
  // removes it. Recorded as a change.
  void SetNote(const TPlace& place, const std::string& text);
  // Sets colour `colour` (1..kHighlightColours, 0 clears) on every verse of
  // `place`. Recorded as changes. Requires a valid place.
  void SetHighlight(const TPlace& place, int colour);

  // What the file reader adds, not recorded as changes. False (and nothing
  // added) when the place already has such an entry.
  bool AddReadNote(const TPlace& place, std::string text);
  bool AddReadHighlight(const TPlace& verse, int colour);
  void AddUnknownLine(const TEntryKey& after, const std::string& line);

  // Changes since the last ForgetChanges (or since reading).
  bool HasChanges() const { return !changes_.empty(); }
  void ForgetChanges() { changes_.clear(); }
  // Makes this session's changes on `other` too, as changes of its own: an
  // entry set here is set there, one removed here is removed there. So a
  // file read anew keeps what others wrote meanwhile and gains this
  // session's edits; where both changed one entry, this session's wins.
  void ReplayChangesOn(TStudyNotes& other) const;

 private:
  struct Change {
    bool Removed = false;
    std::string Text;
    int Colour = 0;
  };
  void RecordNote(const TPlace& place, const std::string& text);
  void RecordHighlight(const TPlace& verse, int colour);

  Notes notes_;
  Highlights highlights_;
  std::vector<UnknownLine> unknown_;
  std::map<TEntryKey, Change> changes_;
};

}  // namespace versana
