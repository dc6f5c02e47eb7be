// The 1251 text layer and the shared string helpers.
#include <gtest/gtest.h>

#include "crossref.h"
#include "fixture.h"
#include "string_procs.h"
#include "text1251.h"
#include "text_file.h"

namespace versana {
namespace {

using test::U;
using test::W;

// The conversion is total: each of the 256 bytes, including any with no letter, comes back from
// UTF-8 unchanged.
TEST(Cp1251, EveryByteSurvivesARoundTripThroughUtf8) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    std::string back;
    ASSERT_TRUE(Utf8ToCp1251(Cp1251ToUtf8(one), back)) << "byte " << byte;
    EXPECT_EQ(back, one) << "byte " << byte;
  }
}

// Each pair must hold in both directions. 0x98 maps to the code point of the same number, which is
// what lets it survive the round trip above.
TEST(Cp1251, KnownLettersMapToTheirCodePoints) {
  const struct {
    unsigned char byte;
    char32_t code;
  } cases[] = {{0xC0, 0x0410}, {0xFF, 0x044F}, {0xA8, 0x0401}, {0xB8, 0x0451},
               {0xB9, 0x2116}, {0x88, 0x20AC}, {0x41, 0x41},    {0x98, 0x0098}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1251ToUnicode(c.byte), c.code) << "byte " << int(c.byte);
    EXPECT_EQ(UnicodeToCp1251(c.code), c.byte) << "code " << std::hex << c.code;
  }
}

// Conversion fails for code points with no 1251 byte, for a lead byte with its continuation cut
// off, and for a byte that never starts UTF-8.
TEST(Cp1251, Utf8ThatCannotBeHeldIsRefused) {
  const char* bad[] = {"\xE4\xB8\xAD" /* Chinese */, "\xC3\xA9" /* é */, "\xD0" /* cut */,
                       "\xFF", "\xF0\x9F\x98\x80" /* emoji */};
  for (const char* text : bad) {
    std::string out;
    EXPECT_FALSE(Utf8ToCp1251(text, out)) << text;
  }
}

// Each pair must fold both ways, and neither case changes digits or punctuation. SameText1251
// ignores case but keeps "е" and "ё" apart.
TEST(Casing1251, LatinCyrillicAndYoFoldBothWays) {
  const struct {
    const char* lower;
    const char* upper;
  } pairs[] = {{"abcxyz", "ABCXYZ"},
               {"абвгдежзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
               {"ё", "Ё"},
               {"ђѓљњќћџўјґєїіѕ", "ЂЃЉЊЌЋЏЎЈҐЄЇІЅ"},
               {"1.,;-? №«»", "1.,;-? №«»"}};
  for (const auto& p : pairs) {
    EXPECT_EQ(U(Upper1251(W(p.lower))), p.upper) << p.lower;
    EXPECT_EQ(U(Lower1251(W(p.upper))), p.lower) << p.upper;
    EXPECT_TRUE(SameText1251(W(p.lower), W(p.upper))) << p.lower;
  }
  EXPECT_FALSE(SameText1251(W("ель"), W("ёль")));
}

// The pointer form writes exactly `size` bytes into a buffer that must already hold them, and must
// agree with the string form on every byte.
TEST(Casing1251, BulkLoweringMatchesLower1251) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  std::string bulk(all.size(), '\0');
  Lower1251(all.data(), all.size(), &bulk[0]);
  EXPECT_EQ(bulk, Lower1251(all));
}

// Only bytes 1 to 32 at the ends are removed, and inner blanks stay. 0xA0 stays, so bytes are
// compared as unsigned.
TEST(Trim, RemovesCodesBelow33AtBothEndsOnly) {
  const struct {
    std::string in, out;
  } cases[] = {{"", ""},        {" \t\r\n", ""},    {"\x01 a b \x1F", "a b"},
               {"a", "a"},      {"  a  ", "a"},     {"\xA0" "a\xA0", "\xA0" "a\xA0"}};
  for (const auto& c : cases) EXPECT_EQ(Trim(c.in), c.out) << "'" << c.in << "'";
}

// CR LF, a lone CR and a lone LF each end a line, and a final break adds no empty line. "\n\r" is
// two breaks, and "\r\r\n" is a lone CR followed by CR LF. A NUL ends the text, so a leading NUL
// gives no lines.
TEST(SplitLines, EndsLinesAtCrLfLoneCrLoneLfAndStopsAtNul) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
      {std::string("\0abc", 4), {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitLines(c.text), c.lines) << "text of " << c.text.size() << " bytes: " << c.text;
  }
}

// A page's lines as its text control counts them, unlike a file's.
TEST(CrLfLines, SplitsAtCrLfOnlyAndKeepsTheEmptyLineAfterAFinalBreak) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b", ""}},
      {"a\rb\nc", {"a\rb\nc"}},
      {"\r\n\r\n", {"", "", ""}},
      {"a\r\r\nb", {"a\r", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CrLfLines(c.text), c.lines) << c.text;
}

// The value starts at -99, so each good text must overwrite it. A sign may precede decimal or
// "$"-hex digits. The full int range is accepted, and any overflow, blank, "0x" prefix or trailing
// character is refused.
TEST(TryStrToInt, AcceptsSignedDecimalAndDollarHexOnly) {
  const struct {
    const char* text;
    int value;
  } good[] = {{"0", 0},           {"66", 66},   {"-5", -5},         {"+7", 7},
              {"$10", 16},        {"$ff", 255}, {"-$10", -16},      {"007", 7},
              {"2147483647", 2147483647},       {"-2147483648", -2147483647 - 1}};
  for (const auto& c : good) {
    int value = -99;
    EXPECT_TRUE(TryStrToInt(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  const char* bad[] = {"", "-", "+", "$", "abc", "1a", " 1", "1 ", "1.5", "0x10", "2147483648",
                       "99999999999", "$1G"};
  for (const char* text : bad) {
    int value = 0;
    EXPECT_FALSE(TryStrToInt(text, value)) << "'" << text << "'";
  }
  EXPECT_EQ(InvalidIntegerMessage("abc"), "'abc' is not a valid integer value");
}

// Tags are dropped, but an unclosed "<" or a lone ">" stays. When the stripped text starts with a
// digit and has no blank at its 2nd or 3rd character, a blank goes after the 3rd: "9<b>x</b>yz"
// strips to "9xyz", then becomes "9xy z".
TEST(StripMarkup, DropsTagsAndSeparatesAThreeCharacterNumberPrefix) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"<p>1 В начале", "1 В начале"},
      {"<h4>Глава 1</h4>", "Глава 1"},
      {"<p><i></i>", ""},
      {"a<b", "a<b"},               // an unclosed "<" stays text
      {"a>b", "a>b"},
      {"<p>123abc", "123 abc"},     // digit first, no blank at 2nd or 3rd place
      {"<p>12 abc", "12 abc"},
      {"<p>1 abc", "1 abc"},
      {"<p>1a", "1a"},              // not longer than 2 characters
      {"<p>abc", "abc"},
      {"9<b>x</b>yz", "9xy z"},
  };
  for (const auto& c : cases) EXPECT_EQ(U(StripMarkup(W(c.in))), c.out) << c.in;
}

// The first word runs to the first blank, so a leading blank gives an empty first word.
// AfterFirstWord skips the whole run of blanks after it ("a   b c" gives "b c").
TEST(Words, FirstWordAfterFirstWordAndCapitalizeFirst) {
  const struct {
    const char* text;
    const char* first;
    const char* after;
  } cases[] = {{"", "", ""},          {"a", "a", ""},        {"a b", "a", "b"},
               {"a   b c", "a", "b c"}, {" a", "", "a"},     {"a ", "a", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(FirstWord(c.text), c.first) << "'" << c.text << "'";
    EXPECT_EQ(AfterFirstWord(c.text), c.after) << "'" << c.text << "'";
  }
  EXPECT_EQ(U(CapitalizeFirst(W("ёлка"))), "Ёлка");
  EXPECT_EQ(CapitalizeFirst(""), "");
}

// A found verse keeps its place whole: a book past 255 (a module may hold
// 300) and chapters and verses past 255 come back as they went in, and
// codes keep the order of places.
TEST(VerseCode, HoldsEveryPartWholeAndSplitsBack) {
  const struct {
    int book, chapter, verse;
  } cases[] = {{1, 1, 1},     {66, 22, 21},   {255, 255, 255}, {0, 0, 0},
               {300, 1, 1},   {1, 256, 257},  {300, 1000, 4000}, {kMaxBooks, kMaxVersePart, kMaxVersePart}};
  for (const auto& c : cases) {
    int b, ch, v;
    SplitVerseCode(MakeVerseCode(c.book, c.chapter, c.verse), b, ch, v);
    EXPECT_EQ(b, c.book) << c.book << " " << c.chapter << " " << c.verse;
    EXPECT_EQ(ch, c.chapter) << c.book << " " << c.chapter << " " << c.verse;
    EXPECT_EQ(v, c.verse) << c.book << " " << c.chapter << " " << c.verse;
  }
  EXPECT_LT(MakeVerseCode(1, 255, 300), MakeVerseCode(1, 256, 1));
  EXPECT_LT(MakeVerseCode(255, 9, 9), MakeVerseCode(256, 1, 1));
}

}  // namespace
}  // namespace versana
