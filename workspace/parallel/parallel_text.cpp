/*
 * Turns one chapter read from two modules into two column texts with one line per verse row, and
 * supplies the arithmetic that keeps the columns level once they are laid out. MakeParallelColumns
 * builds the texts and the per-row presence flags. The view measures each row's display lines,
 * AlignmentPadding turns those counts into empty lines to add, PadLines inserts them and
 * UnpaddedPosition maps selections back. ColumnVersesWithReference reuses the passage-page copy by
 * replacing a column's reference line with one that names its first row.
 */
#include "parallel_text.h"

#include <algorithm>
#include <cstddef>

#include "verse_copy.h"

namespace versana {

TParallelColumns MakeParallelColumns(const TBible& first, const TBible& second,
                                     const TParallelChapter& chapter, int fromVerse,
                                     int toVerse, const std::string& firstReference,
                                     const std::string& note) {
  TParallelColumns columns;
  // Any status but Read makes the second column the note; then no second lines or flags are kept.
  columns.SecondIsNote = chapter.Status != ParallelStatus::Read;
  int secondFirstVerse = 0;
  int secondLastVerse = 0;
  int secondCount = 0;
  for (const TParallelRow& row : chapter.Rows) {
    // Rows outside fromVerse..toVerse are left out; toVerse equal to kWholeChapter sets no upper
    // bound.
    if (row.Verse < fromVerse || (toVerse != kWholeChapter && row.Verse > toVerse)) continue;
    // Rows are joined by CR LF in both columns, so a verse a module lacks leaves an empty line and
    // line numbers stay equal.
    if (columns.Rows > 0) {
      columns.First += "\r\n";
      if (!columns.SecondIsNote) columns.Second += "\r\n";
    }
    if (columns.Rows++ == 0) columns.FirstRowVerse = row.Verse;
    columns.InFirst.push_back(row.InFirst);
    if (!columns.SecondIsNote) columns.InSecond.push_back(row.InSecond);
    if (row.InFirst) columns.First += ShownVerse(first, row.First);
    if (!columns.SecondIsNote && row.InSecond) {
      columns.Second += ShownVerse(second, row.Second);
      // The second module's first and last verse among the kept rows: with rows 1 to 5 and the
      // second lacking 1 and 5, they are 2 and 4, a count of 3 for its reference line.
      if (secondCount++ == 0) secondFirstVerse = row.Verse;
      secondLastVerse = row.Verse;
    }
  }
  // The reference follows an empty line; ColumnVersesWithReference finds a column's rows by this
  // "\r\n\r\n(" ending.
  columns.First += "\r\n\r\n(" + firstReference + ")";
  if (columns.SecondIsNote) {
    columns.Second = note;
  } else if (secondCount > 0) {
    // The second module's verses may skip numbers; the line names the
    // range they span.
    columns.Second += "\r\n\r\n(" +
                      second.ReferenceLine(chapter.SecondBook, chapter.Chapter, secondFirstVerse,
                                           secondLastVerse - secondFirstVerse + 1) +
                      ")";
  }
  return columns;
}

std::string ColumnVersesWithReference(const std::string& column, int firstRowVerse,
                                      int chapter, int selStart, int selLength,
                                      bool verseNumbersShown, const std::string& bookName,
                                      const std::string& moduleName) {
  // The column's own reference line names the verses its module has, which
  // may start after the first row; the rows are read under one that names
  // the first row's verse.
  const std::size_t end = column.rfind("\r\n\r\n(");
  // A column without that ending, such as the note, or one with no first row verse copies nothing.
  if (end == std::string::npos || firstRowVerse < 1) return std::string();
  // The rows keep their positions, so the selection needs no shift; paragraph skips are 0 because
  // rows have none.
  const std::string rows = column.substr(0, end) + "\r\n(R" + std::to_string(chapter) + ":" +
                           std::to_string(firstRowVerse) + ")";
  return VersesWithReference(rows, selStart, selLength, 0, verseNumbersShown, bookName,
                             moduleName);
}

void AlignmentPadding(const std::vector<int>& firstLines, const std::vector<int>& secondLines,
                      std::vector<int>& firstPadding, std::vector<int>& secondPadding) {
  // A row missing from one list counts zero lines, so the longer list sets the row count; only the
  // shorter side of each row is padded, so 3 lines against 1 gives the second column 2.
  const std::size_t rows = std::max(firstLines.size(), secondLines.size());
  firstPadding.assign(rows, 0);
  secondPadding.assign(rows, 0);
  for (std::size_t i = 0; i < rows; ++i) {
    const int a = i < firstLines.size() ? firstLines[i] : 0;
    const int b = i < secondLines.size() ? secondLines[i] : 0;
    if (a < b) firstPadding[i] = b - a;
    if (b < a) secondPadding[i] = a - b;
  }
}

std::string PadLines(const std::string& text, const std::vector<int>& padding) {
  std::string out;
  out.reserve(text.size() + 2 * padding.size());
  std::size_t line = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find("\r\n", start);
    out.append(text, start, end == std::string::npos ? std::string::npos : end - start);
    // The padding breaks go before the line's own break, which yields the same text; after the
    // last line they end the text, so "a\r\nb" with {1,1} becomes "a\r\n\r\nb\r\n".
    if (line < padding.size())
      for (int i = 0; i < padding[line]; ++i) out += "\r\n";
    if (end == std::string::npos) break;
    out += "\r\n";
    start = end + 2;
    ++line;
  }
  return out;
}

int UnpaddedPosition(const std::string& text, const std::vector<int>& padding, int position) {
  int padded = 0;  // where the present line starts in the padded text
  std::size_t start = 0;
  for (std::size_t line = 0;; ++line) {
    const std::size_t end = text.find("\r\n", start);
    const int length =
        static_cast<int>((end == std::string::npos ? text.size() : end) - start);
    // A position inside the line, at its end, or anywhere on the last line keeps its offset within
    // the unpadded line, clamped to the line's length.
    if (position <= padded + length || end == std::string::npos)
      return static_cast<int>(start) + std::min(std::max(position - padded, 0), length);
    const int added = line < padding.size() ? padding[line] : 0;
    // The line's break and the empty lines after it.
    if (position < padded + length + 2 + 2 * added) return static_cast<int>(start) + length;
    // Example: "ab\r\ncd" padded with {1} is "ab\r\n\r\ncd"; position 3 or 5 gives 2, the end of
    // "ab", and position 6 gives 4, the start of "cd".
    padded += length + 2 + 2 * added;
    start = end + 2;
  }
}

}  // namespace versana
