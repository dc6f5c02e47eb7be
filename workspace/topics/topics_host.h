// What the topics component asks of the window it serves.
#pragma once

#include <string>

namespace versana {

class TTopicsHost {
 public:
  // True while a command runs (a search lets events run meanwhile): the
  // topic commands then do nothing.
  virtual bool TopicsWait() const = 0;
  // The folder topics.dat is shipped in (the program's), with its
  // trailing separator.
  virtual const std::string& TopicsFolder() const = 0;

 protected:
  ~TTopicsHost() = default;
};

}  // namespace versana
