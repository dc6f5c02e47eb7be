// What the notes page lists: every note in Bible order with its reference,
// narrowed to those holding the text typed in its filter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "study_notes.h"

namespace versana {

// `utf8` with the capitals of Latin (ASCII and Latin-1), Greek and Cyrillic
// made small letters, for comparing without regard to case; other
// characters as they are.
std::string FoldCase(const std::string& utf8);

struct TNotesListRow {
  TPlace Place;
  std::string Reference;   // as the page shows it
  const std::string* Note = nullptr;  // in the TStudyNotes the list was made from
};

class TNotesList {
 public:
  // Rows for every note of `notes`, named by `reference` (EnglishReference
  // when unset). The rows point into `notes`: make the list anew after it
  // changes.
  explicit TNotesList(const TStudyNotes& notes,
                      const std::function<std::string(const TPlace&)>& reference = nullptr);

  const std::vector<TNotesListRow>& Rows() const { return rows_; }

  // The indexes in Rows() of the rows whose reference or note holds
  // `typed` without regard to case; all for an empty
  // `typed`.
  std::vector<std::size_t> Filtered(const std::string& typed) const;

 private:
  std::vector<TNotesListRow> rows_;
  std::vector<std::string> folded_;  // each row's reference and note, folded
};

}  // namespace versana
