// What one reader last read from the settings store or wrote to it, so that
// a save writes only what changed in this reader since: with two readers on
// one store (one on each display), each keeps what it changed, and a reader
// that changed nothing writes nothing, closing or not.
#pragma once

#include <map>
#include <string>

namespace versana {

class TStoreKeeper {
 public:
  // Settings by name (as written) with their text (1251, integers in
  // decimal).
  using Values = std::map<std::string, std::string>;

  // The store's values as read at the start.
  void Read(const Values& stored);
  // The values of `now` to write: every value of each group (StoreGroupOf)
  // in which one differs from what was read or written last, names compared
  // without regard to case.
  Values Changed(const Values& now) const;
  // `written` reached the store.
  void Written(const Values& written);

 private:
  std::map<std::string, std::string> kept_;  // by lower-case name
};

}  // namespace versana
