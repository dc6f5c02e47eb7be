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
      {"no verse", "(Gen1:1)", 1, 0, 0, 1, {{0, 0}}, {{1, -1, -1}}},
      {"empty text", "", 1, 0, 0, 1, {{0, 0}}, {{1, -1, -1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TPassageLines lines = PassageLinesOf(c.text, c.fromVerse, c.skips);
    EXPECT_EQ(lines.Verses, c.verses);
    EXPECT_EQ(lines.Step, c.step);
    EXPECT_EQ(VerseOfLine(lines, -1), 0);
    for (const auto& [line, verse] : c.lineVerses) EXPECT_EQ(VerseOfLine(lines, line), verse) << "line " << line;
    for (const auto& [verse, first, last] : c.verseLines) {
      int a = -1;
      int b = -1;
      EXPECT_EQ(LinesOfVerse(lines, verse, a, b), first >= 0) << "verse " << verse;
      if (first < 0) continue;
      EXPECT_EQ(a, first) << "verse " << verse;
      EXPECT_EQ(b, last) << "verse " << verse;
    }
  }
}

}  // namespace
}  // namespace versana
