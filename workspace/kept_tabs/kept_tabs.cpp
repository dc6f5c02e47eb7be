/*
 * Moves the kept tabs between the settings store and the window. Load reads up to maxTabs raw
 * lines and CurrentTab. Take decodes them once through KeptStartOf and then empties the list. Keep
 * puts TabCount, CurrentTab and Tab1..TabN into the values to write. DropStale then removes the
 * numbered tab entries above the new count.
 */
#include "kept_tabs.h"

#include <algorithm>

#include "settings_store.h"
#include "store_lines.h"

namespace versana {

TKeptTabs::TKeptTabs(int maxTabs, QObject* parent) : QObject(parent), maxTabs_(maxTabs) {
  setObjectName("KeptTabs");
}

void TKeptTabs::Load(const TSettingsStore& store) {
  lines_.clear();
  current_ = 0;
  int count = 0;
  // A store without TabCount leaves no lines and current 0; a count of zero or less reads nothing.
  if (!store.TryReadInteger("TabCount", count)) return;
  for (int i = 1; i <= std::min(count, maxTabs_); ++i)
    lines_.push_back(store.ReadString("Tab" + std::to_string(i)));
  store.TryReadInteger("CurrentTab", current_);
}

TKeptStart TKeptTabs::Take() {
  TKeptStart start = KeptStartOf(lines_, current_, static_cast<std::size_t>(maxTabs_));
  lines_.clear();
  return start;
}

void TKeptTabs::Keep(const std::vector<std::string>& tabs, int current,
                     TStoreKeeper::Values& values) const {
  values["TabCount"] = std::to_string(tabs.size());
  values["CurrentTab"] = std::to_string(current);
  for (std::size_t i = 0; i < tabs.size(); ++i) values["Tab" + std::to_string(i + 1)] = tabs[i];
}

void TKeptTabs::DropStale(const TStoreKeeper::Values& changed, TSettingsStore& store) const {
  const auto count = changed.find("TabCount");
  if (count == changed.end()) return;
  const int tabs = std::stoi(count->second);
  for (const std::string& name : store.Names()) {
    int number = 0;
    if (IsTabName(name, number) && number > tabs) store.Remove(name);
  }
}

}  // namespace versana
