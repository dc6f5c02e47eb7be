// The two columns of the parallel view as texts, and the empty lines that
// keep each verse of one level with the same verse of the other. No
// widgets: the window lays the texts out and hands back the line counts.
#pragma once

#include <string>
#include <vector>

#include "bible.h"
#include "parallel_chapter.h"

namespace versana {

struct TParallelColumns {
  // One line per verse row, the same rows in both (a verse a module lacks
  // is an empty line), then an empty line and the reference in brackets.
  // First in the first module's code page; Second in the second's, or,
  // when SecondIsNote, only `note` (the program's own text).
  std::string First;
  std::string Second;
  bool SecondIsNote = false;
  int Rows = 0;
  // Per row, whether its module has that verse (else its line is empty);
  // InSecond stays empty when SecondIsNote.
  std::vector<bool> InFirst;
  std::vector<bool> InSecond;
  int FirstRowVerse = 0;  // the verse of the first row; 0 without rows
};

// The rows of `chapter` from fromVerse to toVerse (toVerse 1000: to the
// end), each verse as its module shows it. `firstReference` is the
// reference line of the first column; `note` replaces the second column
// when the second module has no such book or chapter.
TParallelColumns MakeParallelColumns(const TBible& first, const TBible& second,
                                     const TParallelChapter& chapter, int fromVerse,
                                     int toVerse, const std::string& firstReference,
                                     const std::string& note);

// What "copy with the reference" takes from one column of the parallel
// view: as VersesWithReference does from a passage page, with the column's
// rows counted as consecutive verses from `firstRowVerse` of `chapter`.
// Empty when the column holds no verse (a note, or no row).
std::string ColumnVersesWithReference(const std::string& column, int firstRowVerse,
                                      int chapter, int selStart, int selLength,
                                      bool verseNumbersShown, const std::string& bookName,
                                      const std::string& moduleName);

// For display line counts of the rows of two columns (a missing entry
// counts 0), the empty lines to add after each row of the first and of the
// second column so that each row takes as many lines in both.
void AlignmentPadding(const std::vector<int>& firstLines, const std::vector<int>& secondLines,
                      std::vector<int>& firstPadding, std::vector<int>& secondPadding);

// `text` (CR LF lines) with padding[i] empty lines after its line i.
std::string PadLines(const std::string& text, const std::vector<int>& padding);

// A character position (CR LF counting two) in PadLines(text, padding) as
// the position in `text`: a position among the added empty lines becomes
// the end of the line they follow.
int UnpaddedPosition(const std::string& text, const std::vector<int>& padding, int position);

}  // namespace versana
