// How the reading page is presented, apart from its text: nothing here
// changes the characters, positions, lines or what is copied, except that a
// narrower column wraps lines elsewhere.
#pragma once

#include "page_colors.h"

namespace versana {

// The widest reading column that may be asked for, in characters.
constexpr int kMaxColumnChars = 500;
// Line spacing, in hundredths of a line's height from one line's top to the
// next.
constexpr int kMinLineSpacing = 100;
constexpr int kMaxLineSpacing = 200;

struct TPageLook {
  // Verse numbers at the start of lines drawn smaller, in their own colour.
  bool VerseNumbersApart = false;
  TColor VerseNumberColor = kDefaultVerseNumberColor;
  // The verse at the caret gets a quiet band.
  bool MarkCurrentVerse = false;
  // Largest line length in characters; 0: the whole width.
  int ColumnChars = 0;
  // kMinLineSpacing to kMaxLineSpacing; lines, positions and wrapping stay
  // as they are at any spacing.
  int LineSpacing = kMinLineSpacing;
  // The page follows the desktop: words of the default found-words colour
  // (which the rules keep) are drawn in the page table's found colour for
  // the page's darkness, which reads on it.
  bool FoundFollowsPage = false;

  bool operator==(const TPageLook& other) const {
    return VerseNumbersApart == other.VerseNumbersApart &&
           VerseNumberColor == other.VerseNumberColor && MarkCurrentVerse == other.MarkCurrentVerse &&
           ColumnChars == other.ColumnChars && LineSpacing == other.LineSpacing &&
           FoundFollowsPage == other.FoundFollowsPage;
  }
  bool operator!=(const TPageLook& other) const { return !(*this == other); }
};

// The characters at the start of `line` that are a verse number: digits up
// to a blank or the end of the line; 0 when the line starts otherwise.
template <typename Line>
int VerseNumberLength(const Line& line) {
  int n = 0;
  const int size = static_cast<int>(line.size());
  while (n < size && line[n] >= '0' && line[n] <= '9') ++n;
  if (n == 0 || (n < size && line[n] != ' ')) return 0;
  return n;
}

// Width of each side margin, in pixels, that centres a column of
// `columnChars` characters of `charWidth` in `width`; 0 for no column or a
// window that is no wider.
int ColumnMargin(int width, int columnChars, double charWidth);

}  // namespace versana
