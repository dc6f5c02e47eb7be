/*
 * Remembers, by lower-cased name, the values last read from or written to the store, so that a
 * save can pick out only what differs from them. Call Read once with the stored values, then
 * Changed before each save, and Written with what reached the store, so the next Changed compares
 * against it.
 */
#include "store_keeper.h"

#include <cctype>
#include <set>

#include "store_lines.h"

namespace versana {
namespace {

std::string Lower(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

void TStoreKeeper::Read(const Values& stored) {
  kept_.clear();
  Written(stored);
}

TStoreKeeper::Values TStoreKeeper::Changed(const Values& now) const {
  std::set<int> groups;
  Values changed;
  for (const auto& [name, value] : now) {
    const auto kept = kept_.find(Lower(name));
    // A name never read or written counts as changed, as does any value that differs in its text.
    if (kept != kept_.end() && kept->second == value) continue;
    const int group = StoreGroupOf(name);
    if (group == 0)
      changed.insert({name, value});
    else
      groups.insert(group);
  }
  // A second pass is needed because a group's unchanged members may come before the changed one:
  // if only FormLeft differs, every geometry name in `now` (FormTop, Maximized, and so on) is
  // written with it.
  for (const auto& [name, value] : now) {
    if (groups.count(StoreGroupOf(name)) != 0) changed.insert({name, value});
  }
  return changed;
}

void TStoreKeeper::Written(const Values& written) {
  for (const auto& [name, value] : written) kept_[Lower(name)] = value;
}

}  // namespace versana
