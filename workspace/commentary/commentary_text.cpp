/*
 * Builds the pane's text from a chapter's comments: a "chapter:verses" heading line, then each
 * paragraph as one or more lines cut by LineEnd, with an empty line between comments. `line`
 * counts lines as they are appended, so FirstLines and LastLines match the memo's block numbers.
 */
#include "commentary_text.h"

#include <algorithm>

namespace versana {

namespace {

// Where the line of `paragraph` starting at `from` ends: the last blank
// within kLongestCommentLine bytes that is not inside a reference.
std::size_t LineEnd(const std::string& paragraph, std::size_t from) {
  const std::size_t limit = from + kLongestCommentLine;
  // A rest that fits whole is one line.
  if (limit >= paragraph.size()) return paragraph.size();
  std::size_t blank = std::string::npos;
  bool inReference = false;
  for (std::size_t i = from; i < limit; ++i) {
    const char c = paragraph[i];
    if (c == kCommentHotBegin) inReference = true;
    else if (c == kCommentHotEnd) inReference = false;
    else if (c == ' ' && !inReference) blank = i;
  }
  // A blank at `from` would give an empty line; with no usable blank the cut falls at the limit.
  return blank != std::string::npos && blank > from ? blank : limit;
}

}  // namespace

TCommentaryText MakeCommentaryText(const std::vector<TComment>& comments, int chapter) {
  TCommentaryText shown;
  std::size_t size = 0;
  for (const TComment& comment : comments)
    for (const std::string& paragraph : comment.Paragraphs) size += paragraph.size() + 2;
  shown.Text.reserve(size + comments.size() * 16);
  int line = 0;
  for (const TComment& comment : comments) {
    if (line > 0) {
      shown.Text += "\r\n\r\n";
      ++line;
    }
    shown.FirstLines.push_back(line);
    shown.Text += std::to_string(chapter) + ":" + CommentVerses(comment, chapter);
    for (const std::string& paragraph : comment.Paragraphs) {
      std::size_t from = 0;
      do {
        const std::size_t end = LineEnd(paragraph, from);
        shown.Text += "\r\n";
        shown.Text.append(paragraph, from, end - from);
        ++line;
        // The blank at a cut is dropped, so the next line does not start with it; the do-while
        // gives an empty paragraph one empty line.
        from = end < paragraph.size() && paragraph[end] == ' ' ? end + 1 : end;
      } while (from < paragraph.size());
    }
    shown.LastLines.push_back(line);
    // After this step `line` is the empty line's index; the separator's increment then makes it
    // the next heading's index.
    ++line;
  }
  return shown;
}

}  // namespace versana
