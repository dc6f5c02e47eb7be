// What the parallel view asks of the window it sits in: the page it shows
// beside, the module of the main text, where the modules are, and a way to
// tell the reader of a second module that cannot be opened.
#pragma once

#include <functional>
#include <string>

namespace versana {

class TBible;
class TBiblePage;

class TParallelViewHost {
 public:
  virtual ~TParallelViewHost() = default;

  // The page of the selected tab. The view sets its text and, when its
  // second module cannot be opened, clears its ParallelModuleFile.
  virtual TBiblePage& ShownPage() = 0;
  // The module the main text is read from.
  virtual const TBible& MainModule() const = 0;
  // The folder the program's own modules are in (with its separator).
  virtual const std::string& ModuleProgramFolder() const = 0;
  // Runs `show` now, or once the interface's language is applied.
  virtual void ShowWhenReady(std::function<void()> show) = 0;
};

}  // namespace versana
