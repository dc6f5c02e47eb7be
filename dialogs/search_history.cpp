/*
 * Moves a text to the top of a search box's history after dropping any earlier entry equal to it
 * without regard to case; the 1251 form converts through Unicode so both forms compare by the same
 * rules.
 */
#include "search_history.h"

#include <algorithm>

#include "qt1251.h"

namespace versana {

void PushHistory(std::vector<std::string>& history, const std::string& text) {
  QStringList entries;
  for (const std::string& entry : history) entries.append(ToQt(entry));
  PushHistory(entries, ToQt(text));
  history.clear();
  for (const QString& entry : entries) history.push_back(FromQt(entry));
}

void PushHistory(QStringList& history, const QString& text) {
  const auto same = std::find_if(history.begin(), history.end(), [&](const QString& entry) {
    return entry.compare(text, Qt::CaseInsensitive) == 0;
  });
  if (same != history.end()) history.erase(same);
  history.prepend(text);
}

}  // namespace versana
