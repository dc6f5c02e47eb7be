// The places a reading page has left, to go back and forward through them.
// A plain list with no window: tests drive it directly.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bible_page.h"

namespace versana {

// What a search found, as a page keeps it.
struct TFoundList {
  std::vector<VerseCode> FoundVerses;
  std::vector<ResultLine> ResultLines;
};

// One place a page showed: the whole page record (module, place, mode,
// text, caret, search words and results), its tab caption and the address
// line (UTF-8, as shown: a module's own code page can differ from the
// program's).
struct THistoryPlace {
  // The page without its found verses and result lines, which a search can
  // make large: they are in `Found`.
  TBiblePage Page;
  std::string Caption;
  std::string Address;
  // The page's found verses and result lines, shared by every place
  // recorded of the same search; null when there are none.
  std::shared_ptr<const TFoundList> Found;
  // The module's last place read, which F8 and bookmarks go from.
  int CurBook = 0;
  int CurChapter = 0;
  int CurFromVerse = 0;
  int CurToVerse = 0;
  // A cross-reference page: the chapter its tree lists (the page's own
  // place moves with the chapters opened from it), the node last opened
  // (its position from the top, -1: none), what opening it again does (the
  // main text's tag) and the first line in view.
  int TreeBook = 0;
  int TreeChapter = 0;
  int TreeNode = -1;
  int MemoTag = 0;
  int FirstVisibleLine = 0;
};

class TPageHistory {
 public:
  // Places kept a page, back and forward together; the oldest go first.
  static constexpr std::size_t kMaxPlaces = 100;

  // A jump left `left`: it becomes the place to go back to, and the places
  // ahead are dropped.
  void Record(THistoryPlace left);
  bool CanGoBack() const { return !back_.empty(); }
  bool CanGoForward() const { return !forward_.empty(); }
  // Going back: `place` (the current place) is kept to come forward to, and
  // receives the place to show. False, with `place` untouched, when there
  // is nothing to go back to. Forward likewise.
  bool Back(THistoryPlace& place);
  bool Forward(THistoryPlace& place);
  std::size_t BackCount() const { return back_.size(); }
  std::size_t ForwardCount() const { return forward_.size(); }
  // Forgets every place and the shared found verses.
  void Clear();

  // The found verses the page's places share: each place recorded of one
  // search points to this copy instead of holding its own. It belongs to
  // the page as its places do, and goes wherever they go.
  std::shared_ptr<const TFoundList>& SharedFound() { return found_; }
  const std::shared_ptr<const TFoundList>& SharedFound() const { return found_; }

 private:
  std::deque<THistoryPlace> back_;     // the last is the nearest
  std::deque<THistoryPlace> forward_;  // the last is the nearest
  std::shared_ptr<const TFoundList> found_;
};

}  // namespace versana
