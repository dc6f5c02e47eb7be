/*
 * Apply intersects the index's matches for the trimmed text with the scope, which needs both lists
 * in ascending order. It then takes as best row the first name that begins with the text,
 * comparing after 1251 lowering. TopicAt maps a list row to its topic and falls back to that best
 * row.
 */
#include "topic_filter.h"

#include <algorithm>
#include <iterator>

#include "text1251.h"

namespace versana {

const std::vector<std::size_t>& TTopicFilter::Apply(const std::string& typed) {
  const std::string word = Trim(typed);
  shown_ = index_.Filter(word);
  if (!scope_.empty()) {
    std::vector<std::size_t> inScope;
    std::set_intersection(shown_.begin(), shown_.end(), scope_.begin(), scope_.end(),
                          std::back_inserter(inScope));
    shown_ = std::move(inScope);
  }
  bestRow_ = shown_.empty() ? -1 : 0;
  if (word.empty()) return shown_;
  const std::string wanted = Lower1251(word);
  for (std::size_t row = 0; row < shown_.size(); ++row) {
    const std::string& name = index_.Name(shown_[row]);
    // The size check keeps substr from giving a shorter prefix that could never equal the typed
    // text.
    if (name.size() >= wanted.size() && Lower1251(name.substr(0, wanted.size())) == wanted) {
      bestRow_ = static_cast<int>(row);
      break;
    }
  }
  return shown_;
}

long TTopicFilter::TopicAt(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) row = bestRow_;
  if (row < 0) return -1;
  return static_cast<long>(shown_[static_cast<std::size_t>(row)]);
}

}  // namespace versana
