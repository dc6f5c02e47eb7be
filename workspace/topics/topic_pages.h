// What a topic shows on a results page and which verse a line of a passage,
// results or cross-reference page is: plain functions the window and the topics component share, so
// that tests decide them without a window.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "bible.h"
#include "crossref.h"
#include "topics.h"

namespace versana {

// The verses of a topic as `bible` holds them: each place's verses (a
// range gives one entry per verse) in the topic's order, a verse named
// twice listed once. A place whose book or chapter the module lacks is
// left out and counted in `LeftOut`.
struct TTopicVerses {
  std::vector<VerseCode> Verses;
  std::size_t LeftOut = 0;
};
TTopicVerses TopicVerses(const TBible& bible, const std::vector<TTopicPlace>& places);

// The verse of `bible` shown on line `line` (0-based) of a results or
// cross-reference page's text (1251, CR LF); 0 when the line shows none.
// The text is one of:
// - a chapter: the heading "FullName, chapter" of `book` and `chapter`
//   (the page's), then verses 1, 2, ... each followed by `paragraphSkips`
//   empty lines, which count as their verse;
// - lines that begin with a verse's FirstShortName, chapter, ":" and
//   verse number, perhaps after a "(" (a listing of found verses, a verse
//   with its cross-references and its reference line);
// - a verse without its number, its reference line in brackets next after
//   it (empty lines between).
VerseCode VerseOfListedLine(const TBible& bible, const std::string& pageText, int line, int book,
                            int chapter, int paragraphSkips);

}  // namespace versana
