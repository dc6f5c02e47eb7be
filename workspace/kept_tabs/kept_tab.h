// One reading tab as the settings store keeps it across restarts: enough to
// show the page again (a search is run again rather than stored), written
// as one line of printable ASCII so that any module's bytes, path or code
// page survive the store unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bible_page.h"

namespace versana {

struct TKeptTab {
  // What the tab showed; a tab that showed nothing yet (a new page's notice)
  // is kept as `Empty`.
  // A topic's results page is kept by its topic, whose verses are listed
  // again.
  enum Kind : std::uint8_t { Empty, Passage, Results, CrossRefs, Text, Notes, Topic };
  Kind What = Empty;
  std::string ModuleFile;
  int Book = 1;
  int Chapter = 1;
  int FromVerse = 1;
  int ToVerse = kWholeChapter;
  int CaretLine = 0;
  int CaretColumn = 0;
  bool UseDesiredFont = false;
  // The search of a results page.
  TSearchSettings Search;
  std::string TextFile;  // the file a text page shows
  std::string Caption;   // UTF-8, as the tab showed it
  // The address line's text, in the module's code page; for a notes page
  // its filter (UTF-8).
  std::string Address;
  // The module shown beside a passage page's own; empty: none.
  std::string ParallelModuleFile;
  // The topic of a topic's page (1251).
  std::string TopicName;
  // Which entries a notes page lists (TBiblePage::NotesKinds); lines kept
  // before the choice was kept lack it and list both.
  std::uint8_t NotesKinds = 0;
  // The commentary pane of the tab: open or not, and the commentary's
  // description file (empty: none chosen). Lines kept before the pane
  // existed lack both and decode with the pane closed.
  bool CommentaryShown = false;
  std::string CommentaryFile;

  bool operator==(const TKeptTab& other) const;
};

// The kind of tab a page of `mode` is kept as, and the mode a kept tab's
// page takes; an Empty tab (a new page's notice) is a passage page.
TKeptTab::Kind KeptTabKindOf(std::uint8_t mode);
std::uint8_t PageModeOf(TKeptTab::Kind kind);

// The tab `page` is; `caption` is the tab's text (UTF-8).
TKeptTab KeptTabOf(const TBiblePage& page, const std::string& caption);

// The one-line form of a tab and back. Decoding refuses (false, `tab`
// unspecified) a line of another form, a kind it does not know or numbers
// out of range, so that a hand-edited store never opens a nonsense page.
std::string EncodeKeptTab(const TKeptTab& tab);
bool DecodeKeptTab(const std::string& line, TKeptTab& tab);

// The kept form of an open tab that shows `page` under `caption` (UTF-8).
// A tab not opened since the start is kept as it came; a module path
// relative to `programFolder` (with its trailing separator) is made whole,
// as the next run may start in another folder.
std::string KeptLineOf(const TBiblePage& page, const std::string& caption,
                       const std::string& programFolder);

// The tabs to bring back from the kept forms a store held: a line that does
// not decode is left out and the others still come back, at most `maxTabs`
// of them. `Current` is the place among them of the line `current` named,
// 0 when that line was left out; `Lines` are the kept forms of `Tabs`.
struct TKeptStart {
  std::vector<TKeptTab> Tabs;
  std::vector<std::string> Lines;
  int Current = 0;
};
TKeptStart KeptStartOf(const std::vector<std::string>& lines, int current, std::size_t maxTabs);

// `page` waits for its tab to be opened: its module, mode and commentary
// pane are the kept tab's, its content is read from `line` when first shown.
void SetPendingPage(TBiblePage& page, const TKeptTab& tab, const std::string& line);

}  // namespace versana
