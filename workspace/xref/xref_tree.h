// The shape of the cross-reference tree, decided without a window: which
// verses become roots and which parallels hang under them.
#pragma once

#include <string>
#include <vector>

#include "bible.h"
#include "crossref.h"

namespace versana {

// One root of the tree: a verse of the chapter and its parallels.
struct XRefRoot {
  VerseCode Code = 0;                // verse code of the verse
  std::vector<VerseCode> Children;   // verse codes of its parallels, in table order
};

// Groups a chapter's records into roots: one root per adjacent run of
// records of one verse, so a verse whose records lie apart gets a root for
// each run. Roots and children keep table order.
std::vector<XRefRoot> GroupCrossRefs(const std::vector<TCrossRef>& records);

// "Ин3:16": the book's FirstShortName, chapter, ":" and verse of `code`,
// with no blank (1251). A book outside the module's tables gives no name.
std::string VerseLabel(const TBible& bible, VerseCode code);

// The book's FirstShortName or FullName; empty outside 1..kMaxBooks.
std::string ShortNameOf(const TBible& bible, int book);
std::string FullNameOf(const TBible& bible, int book);

}  // namespace versana
