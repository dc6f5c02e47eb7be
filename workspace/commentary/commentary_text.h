// The text the commentary pane shows for a chapter: each comment under a
// line naming the verses it covers, comments apart by an empty line, and
// where each comment's lines are, so the pane can mark the one being read.
// No widgets: the pane hands the text to its memo.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "commentary.h"

namespace versana {

struct TCommentaryText {
  // In the commentary's code page, CR LF line breaks.
  std::string Text;
  // For each comment, in order, its first line (the verses it covers) and
  // its last paragraph's line.
  std::vector<int> FirstLines;
  std::vector<int> LastLines;
};

// The longest line the pane is given, in bytes: a paragraph over it is
// broken into lines, so that a comment of megabytes is laid out a screen
// at a time rather than as one block the memo must lay out whole.
constexpr std::size_t kLongestCommentLine = 4096;

// `comments` of `chapter` (ascending, as ChapterComments gives them), each
// headed by "chapter:verses" ("3:16", "3:16-18", "3:16-4:2"), a paragraph
// a line; a paragraph over kLongestCommentLine is broken at its last blank
// within that length outside a reference (at the length when it has none).
// Empty for no comments.
TCommentaryText MakeCommentaryText(const std::vector<TComment>& comments, int chapter);

}  // namespace versana
