// What the commentary pane asks of the window it sits in: the page being
// read (which holds the pane's state for its tab), the text it is read in,
// the verse at the caret, where the modules are and the message strip.
#pragma once

#include <functional>
#include <string>

namespace versana {

class TBible;
class TBiblePage;

class TCommentaryHost {
 public:
  virtual ~TCommentaryHost() = default;

  // The page of the selected tab; the pane keeps its open state and its
  // commentary there (CommentaryShown, CommentaryFile).
  virtual TBiblePage& CommentedPage() = 0;
  // The module the page's text is read from.
  virtual const TBible& CommentedText() const = 0;
  // The book, chapter and verse at the caret of the text read (with the
  // parallel view, of the first text); false when the page shows no
  // passage.
  virtual bool CaretVerse(int& book, int& chapter, int& verse) = 0;
  // The folder the program's own modules are in (with its separator).
  virtual const std::string& CommentaryProgramFolder() const = 0;
  // Says `text` (1251) in the window's message strip for a while: what
  // the reader should know without a box to close.
  virtual void CommentaryNote(const std::string& text) = 0;
  // Runs `work` once the text has been painted for the first time, or at
  // once when it has been.
  virtual void AfterTextPainted(std::function<void()> work) = 0;
};

}  // namespace versana
