/*
 * Checks how a passage page's text maps to verses. PassageLinesOf reads the text with the first
 * verse's number and the count of empty lines after each verse, and gives Verses and Step; in
 * every row here Step is skips + 1. VerseOfLine maps a line to a verse, LinesOfVerse maps a verse
 * back to its lines, and VerseShownOnLine answers only for lines that belong to a verse.
 */
#include "passage_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace versana {
namespace {

// A passage page as the window keeps it: verses, empty lines after each,
// the reference line.
TEST(PassageLinesTest, VersesAndTheirLines) {
  const struct {
    const char* name;
    std::string text;
    int fromVerse, skips;
    int verses, step;
    // line -> verse
    std::vector<std::pair<int, int>> lineVerses;
    // verse -> first, last line (-1: not shown)
    std::vector<std::tuple<int, int, int>> verseLines;
  } cases[] = {
      {"whole chapter", "1 a\r\n2 b\r\n3 c\r\n(Gen1:1-3)", 1, 0, 3, 1,
       {{0, 1}, {2, 3}, {3, 3}, {9, 3}},
       {{1, 0, 0}, {3, 2, 2}, {4, -1, -1}, {0, -1, -1}}},
      {"from verse 5", "5 a\r\n6 b\r\n(Gen1:5-6)", 5, 0, 2, 1,
       {{0, 5}, {1, 6}},
       {{5, 0, 0}, {6, 1, 1}, {4, -1, -1}, {7, -1, -1}}},
      {"an empty line after each verse", "1 a\r\n\r\n2 b\r\n\r\n(Gen1:1-2)", 1, 1, 2, 2,
       {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 2}},
       {{1, 0, 1}, {2, 2, 3}}},
      {"no empty line after the last verse", "1 a\r\n\r\n2 b\r\n(Gen1:1-2)", 1, 1, 2, 2,
       {{2, 2}},
       {{2, 2, 2}}},
      {"blank lines after the reference", "1 a\r\n(Gen1:1)\r\n\r\n", 1, 0, 1, 1,
       {{0, 1}, {1, 1}},
       {{1, 0, 0}, {2, -1, -1}}},
      {"two empty lines after each verse, from verse 16",
       "16 a\r\n\r\n\r\n17 b\r\n\r\n\r\n(Jn3:16-17)", 16, 2, 2, 3,
       {{0, 16}, {2, 16}, {3, 17}, {5, 17}, {6, 17}},
       {{16, 0, 2}, {17, 3, 5}}},
      // Longer than a verse's empty lines: the gap is no verse's.
      {"a gap above the reference", "4 a\r\n5 b\r\n\r\n(Gen1:4-5)", 4, 0, 2, 1,
       {{1, 5}, {2, 5}},
       {{5, 1, 1}, {6, -1, -1}}},
      {"no verse", "(Gen1:1)", 1, 0, 0, 1, {{0, 0}}, {{1, -1, -1}}},
      {"empty text", "", 1, 0, 0, 1, {{0, 0}}, {{1, -1, -1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TPassageLines lines = PassageLinesOf(c.text, c.fromVerse, c.skips);
    EXPECT_EQ(lines.Verses, c.verses);
    EXPECT_EQ(lines.Step, c.step);
    // Line -1 lies before any verse and gives 0 whatever the page.
    EXPECT_EQ(VerseOfLine(lines, -1), 0);
    for (const auto& [line, verse] : c.lineVerses) EXPECT_EQ(VerseOfLine(lines, line), verse) << "line " << line;
    for (const auto& [verse, first, last] : c.verseLines) {
      int a = -1;
      int b = -1;
      // LinesOfVerse returns false for a verse the page does not show, such as verse 4 or 0 of the
      // three-verse chapter; a and b are then left unchecked.
      EXPECT_EQ(LinesOfVerse(lines, verse, a, b), first >= 0) << "verse " << verse;
      if (first < 0) continue;
      EXPECT_EQ(a, first) << "verse " << verse;
      EXPECT_EQ(b, last) << "verse " << verse;
    }
  }
}

// The topics of a verse are offered on its lines only, not on the
// reference line nor the lines around it.
TEST(PassageLinesTest, TheVerseShownOnALine) {
  const std::string threeVerses = "4 four\r\n5 five\r\n6 six\r\n\r\n(Gen1:4-6)\r\n\r\n";
  const std::string spaced = "1 one\r\n\r\n2 two\r\n\r\n(Gen1:1-2)";
  const struct {
    const char* what;
    const std::string& text;
    int line, skips, from, verse;
  } cases[] = {
      {"first", threeVerses, 0, 0, 4, 4},
      {"last", threeVerses, 2, 0, 4, 6},
      {"the empty line before the reference", threeVerses, 3, 0, 4, 0},
      {"the reference line", threeVerses, 4, 0, 4, 0},
      {"past the end", threeVerses, 9, 0, 4, 0},
      {"a negative line", threeVerses, -1, 0, 4, 0},
      {"a paragraph skip belongs to its verse", spaced, 1, 1, 1, 1},
      {"after a paragraph skip", spaced, 2, 1, 1, 2},
      {"the last verse's paragraph skip", spaced, 3, 1, 1, 2},
      {"no passage", std::string(), 0, 0, 1, 0},
  };
  // Unlike VerseOfLine, which gives the last verse for a gap, the reference line or lines past the
  // end, VerseShownOnLine gives 0 there. A verse's own empty lines still count as that verse.
  for (const auto& c : cases)
    EXPECT_EQ(VerseShownOnLine(PassageLinesOf(c.text, c.from, c.skips), c.line), c.verse) << c.what;
}

}  // namespace
}  // namespace versana
