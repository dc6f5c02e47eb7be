/*
 * Notes and highlights live in two ordered maps keyed by TPlace, so each chapter's entries sit
 * together in Bible order. The setters edit those maps and also record each real edit in changes_,
 * keyed by TEntryKey. The reader's Add methods fill the maps without recording anything.
 * ReplayChangesOn sends the recorded changes through another object's setters, so they are
 * recorded there as that object's own changes.
 */
#include "study_notes.h"

#include <tuple>

namespace versana {
namespace {

// Every place of the chapter sorts at or after {book, chapter, 0, 0} and before {book, chapter +
// 1, 0, 0}. For book 43, chapter 3, the range runs from the first key at or after (43,3,0,0) to
// the first key at or after (43,4,0,0). A note is keyed by its start, so a range note shows in the
// chapter where it starts.
template <typename Map>
auto ChapterRange(const Map& map, int book, int chapter) {
  return std::make_pair(map.lower_bound(TPlace{book, chapter, 0, 0}),
                        map.lower_bound(TPlace{book, chapter + 1, 0, 0}));
}

}  // namespace

// Places are compared first; the kind only breaks a tie, and Note is declared before Highlight, so
// a note comes first.
bool operator<(const TEntryKey& a, const TEntryKey& b) {
  if (a.Place != b.Place) return a.Place < b.Place;
  return static_cast<int>(a.Kind) < static_cast<int>(b.Kind);
}

const std::string* TStudyNotes::Note(const TPlace& place) const {
  const auto found = notes_.find(place);
  // Pointers into a std::map stay valid until that entry is erased.
  return found == notes_.end() ? nullptr : &found->second;
}

int TStudyNotes::Highlight(const TPlace& verse) const {
  const auto found = highlights_.find(verse);
  return found == highlights_.end() ? 0 : found->second;
}

std::vector<std::pair<TPlace, const std::string*>> TStudyNotes::ChapterNotes(int book,
                                                                             int chapter) const {
  std::vector<std::pair<TPlace, const std::string*>> found;
  const auto [from, to] = ChapterRange(notes_, book, chapter);
  for (auto it = from; it != to; ++it) found.emplace_back(it->first, &it->second);
  return found;
}

std::vector<std::pair<TPlace, int>> TStudyNotes::ChapterHighlights(int book, int chapter) const {
  const auto [from, to] = ChapterRange(highlights_, book, chapter);
  // The map's pairs of const TPlace and int convert element by element into the vector's pairs.
  return std::vector<std::pair<TPlace, int>>(from, to);
}

void TStudyNotes::SetNote(const TPlace& place, const std::string& text) {
  if (text.empty()) {
    // Erasing a note that was never there records nothing, so it adds no change. Setting the same
    // text again is still recorded.
    if (notes_.erase(place) == 0) return;
  } else {
    notes_[place] = text;
  }
  RecordNote(place, text);
}

void TStudyNotes::SetHighlight(const TPlace& place, int colour) {
  // Highlights are kept per verse: a place covering verses 3 to 5 becomes the entries (3,3), (4,4)
  // and (5,5).
  for (int verse = place.FromVerse; verse <= place.ToVerse; ++verse) {
    const TPlace one = TPlace::Verse(place.Book, place.Chapter, verse);
    if (colour == 0) {
      // Clearing a verse that had no highlight is not recorded.
      if (highlights_.erase(one) == 0) continue;
    } else {
      highlights_[one] = colour;
    }
    RecordHighlight(one, colour);
  }
}

bool TStudyNotes::AddReadNote(const TPlace& place, std::string text) {
  // The hint is the end of the map, which fits when the reader adds entries in Bible order. Any
  // other order still inserts correctly.
  if (notes_.count(place) != 0) return false;
  notes_.emplace_hint(notes_.end(), place, std::move(text));
  return true;
}

bool TStudyNotes::AddReadHighlight(const TPlace& verse, int colour) {
  // emplace leaves an existing colour alone and reports false, so the first highlight read for a
  // verse wins.
  return highlights_.emplace(verse, colour).second;
}

void TStudyNotes::AddUnknownLine(const TEntryKey& after, const std::string& line) {
  unknown_.emplace_back(after, line);
}

void TStudyNotes::RecordNote(const TPlace& place, const std::string& text) {
  // operator[] creates the change or overwrites it, so only the last edit of each entry is kept.
  Change& change = changes_[TEntryKey{place, EntryKind::Note}];
  change.Removed = text.empty();
  change.Text = text;
}

void TStudyNotes::RecordHighlight(const TPlace& verse, int colour) {
  Change& change = changes_[TEntryKey{verse, EntryKind::Highlight}];
  change.Removed = colour == 0;
  change.Colour = colour;
}

void TStudyNotes::ReplayChangesOn(TStudyNotes& other) const {
  // Changes are replayed in TEntryKey order. A highlight key is always a one-verse place, so each
  // SetHighlight call touches one verse. A removal whose entry is missing on `other` records
  // nothing there.
  for (const auto& [key, change] : changes_) {
    if (key.Kind == EntryKind::Note) {
      other.SetNote(key.Place, change.Removed ? std::string() : change.Text);
    } else {
      other.SetHighlight(key.Place, change.Removed ? 0 : change.Colour);
    }
  }
}

}  // namespace versana
