#include "search_history.h"

#include <algorithm>

#include "text1251.h"

namespace versana {

void PushHistory(std::vector<std::string>& history, const std::string& text) {
  const auto same = std::find_if(history.begin(), history.end(), [&](const std::string& entry) {
    return SameText1251(entry, text);
  });
  if (same != history.end()) history.erase(same);
  history.insert(history.begin(), text);
}

}  // namespace versana
