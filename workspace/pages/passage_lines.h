// Where the verses of a passage page stand among its text lines: each verse
// one line, a number of empty lines after each, then the reference line.
// Decided from the page's text alone, so notes, highlights, topics and the
// commentary pane find their verses without a window.
#pragma once

#include <string>

namespace versana {

struct TPassageLines {
  int FirstVerse = 0;  // the verse of line 0
  int Verses = 0;      // verses on the page
  int Step = 1;        // lines from one verse to the next
  int VerseLines = 0;  // lines before the reference line
};

// The lines of a passage page's text (CR LF lines, as the page keeps it)
// that starts at verse `fromVerse` with `paragraphSkips` empty lines after
// each verse. No verses when the text has no line before its reference.
TPassageLines PassageLinesOf(const std::string& pageText, int fromVerse, int paragraphSkips);

// The verse line `line` shows; a line after the verses counts as the last
// verse, as copying counts it. 0 when the page has no verses or `line` < 0.
int VerseOfLine(const TPassageLines& lines, int line);

// The verse line `line` shows, its empty lines counted with it; 0 for the
// reference line and every line past the verses.
int VerseShownOnLine(const TPassageLines& lines, int line);

// The lines verse `verse` takes: its own and the empty lines after it that
// come before the reference line. False when the page does not show it.
bool LinesOfVerse(const TPassageLines& lines, int verse, int& first, int& last);

}  // namespace versana
