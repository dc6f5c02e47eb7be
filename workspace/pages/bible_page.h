// TBiblePage: the saved state of one reading tab. The controls of the main
// window hold the live state of the current page; the record is written when
// the reader leaves the page and read back when it is shown again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bible.h"
#include "crossref.h"
#include "search_settings.h"

namespace versana {

// One entry of the results list: its text and the verse code it carries.
struct ResultLine {
  std::string Text;
  VerseCode Code = 0;
};

// What a page shows.
enum PageMode : std::uint8_t {
  pmPassage = 0,
  pmSearchResults = 1,
  pmCrossRefs = 2,
  pmTextFile = 3,
  pmNotes = 4,
};

class TBiblePage {
 public:
  TBiblePage() = default;
  virtual ~TBiblePage() = default;
  TBiblePage(const TBiblePage&) = default;
  TBiblePage& operator=(const TBiblePage&) = default;

  std::string ModuleFile;
  bool UseDesiredFont = false;
  TSearchSettings Search;               // the search of a results page
  std::vector<VerseCode> FoundVerses;  // verse codes of the last search
  std::vector<ResultLine> ResultLines;
  // The results-list entry whose verse or chapter the page shows; -1: none
  // of its own (the list's last opened entry is used).
  int ResultRow = -1;
  std::string Text;  // 1251, CR LF line breaks
  int CaretColumn = 0;
  int CaretLine = 0;
  int Book = 1;
  int Chapter = 1;
  // The verses of the passage shown (a passage or cross-reference page).
  int FromVerse = 1;
  int ToVerse = kWholeChapter;
  std::uint8_t Mode = pmPassage;
  // The description file of the module whose text a passage page shows
  // beside its own; empty: the page shows its own alone.
  std::string ParallelModuleFile;
  // What the address line shows while the page is current: the reference of
  // its passage, "?" and the words of its search, or nothing.
  std::string Address;
  // The file a text page shows.
  std::string TextFile;
  // A tab brought back from the last run and not opened since: its kept
  // form (see kept_tab.h), shown when the tab is first opened. Empty for
  // every other page.
  std::string PendingTab;
  // What a notes page lists: the filter typed (UTF-8) and which entries
  // (a NotesShown).
  std::string NotesFilter;
  std::uint8_t NotesKinds = 0;
  // The topic (1251) whose verses a results page lists; empty for a
  // search's results.
  std::string Topic;
  // The commentary pane beside a passage: whether it is open on this page
  // and the description file of the commentary it shows (empty: none
  // chosen yet).
  bool CommentaryShown = false;
  std::string CommentaryFile;
};

// The text of a newly opened page in the interface's language (1251, CR
// LF, no final line break).
std::string NewPageNotice();

}  // namespace versana
