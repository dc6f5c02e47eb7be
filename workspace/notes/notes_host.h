// What the notes layer asks of the window it serves.
#pragma once

#include <functional>

namespace versana {

class TBible;
class TBiblePage;

class TNotesHost {
 public:
  // True while a command runs (a search lets events run meanwhile): the
  // note commands then do nothing.
  virtual bool NotesWait() const = 0;
  // The module the main text is read from.
  virtual const TBible& NotesModule() const = 0;
  // The page of the selected tab.
  virtual const TBiblePage& NotesPage() const = 0;
  // Runs `show` now, or once the interface's language is applied.
  virtual void NotesShowWhenReady(std::function<void()> show) = 0;

 protected:
  ~TNotesHost() = default;
};

}  // namespace versana
