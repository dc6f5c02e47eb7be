// The topic list as the reader narrows it by typing: which topics it
// shows and which one Enter takes. Kept apart from the dialog so that
// tests decide it directly.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "topics.h"

namespace versana {

class TTopicFilter {
 public:
  // `index` must outlive the filter.
  explicit TTopicFilter(const TopicIndex& index) : index_(index) {}

  // The topics whose name holds `typed` (1251; blanks around it do not
  // count) regardless of case, in the file's order; every topic for an
  // empty text. Returns Shown().
  const std::vector<std::size_t>& Apply(const std::string& typed);
  const std::vector<std::size_t>& Shown() const { return shown_; }

  // Only these topics (in the file's order) are listed from the next Apply
  // on; an empty scope lists every topic.
  void SetScope(std::vector<std::size_t> scope) { scope_ = std::move(scope); }

  // The row to select after Apply: the first whose name begins with the
  // typed text (so "love" lands on LOVE rather than on BROTHERLY LOVE),
  // else the first; -1 when the list is empty.
  int BestRow() const { return bestRow_; }

  // The topic of `row` of the shown list, or of BestRow() when `row` is
  // out of it; -1 when the list is empty.
  long TopicAt(int row) const;

 private:
  const TopicIndex& index_;
  std::vector<std::size_t> scope_;
  std::vector<std::size_t> shown_;
  int bestRow_ = -1;
};

}  // namespace versana
