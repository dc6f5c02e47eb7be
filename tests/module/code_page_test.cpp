// Modules in other scripts: the code pages their character set names, and
// a Greek and a Hebrew module read, searched and looked up through them.
#include <gtest/gtest.h>

#include "bible.h"
#include "code_page.h"
#include "crossref.h"
#include "fixture.h"
#include "string_procs.h"

namespace versana {
namespace {

// A UTF-8 literal in the bytes of `page`.
std::string In(const CodePage& page, const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(page.FromUtf8(utf8, out)) << "not in code page " << page.Number() << ": " << utf8;
  return out;
}

// Each case below checks the plain number lookup and the page object built for a module, and both
// must give the same number for each charset.
TEST(CodePage, CharsetNamesItsCodePage) {
  // Each pair is a charset value and the code page number expected for it. Charsets 0, 1, 204 and
  // 255 all expect 1251. 256 + 161 = 417 and -95 + 256 = 161 must both reach the same page as 161.
  const std::pair<int, int> cases[] = {
      {161, 1253}, {162, 1254}, {177, 1255}, {178, 1256}, {186, 1257}, {238, 1250},
      {163, 1258}, {222, 874},  {2, kSymbolCodePage},   {0, 1251},   {1, 1251},
      {204, 1251}, {255, 1251}, {256 + 161, 1253},      {-95, 1253},  // low byte 161
  };
  for (const auto& [charset, number] : cases) {
    EXPECT_EQ(CodePageOfCharset(charset), number) << "charset " << charset;
    EXPECT_EQ(ModuleCodePage(charset).Number(), number) << "charset " << charset;
  }
}

TEST(CodePage, EveryByteOfEveryPageSurvivesARoundTrip) {
  // The symbol page is tested alongside the nine numbered pages. Byte 0 is left out, both in the
  // byte loop and in the string built from it.
  for (int number : {1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258, 874, kSymbolCodePage}) {
    const CodePage& page = CodePageByNumber(number);
    ASSERT_EQ(page.Number(), number);
    std::string all;
    for (int c = 1; c < 256; ++c) {
      all += static_cast<char>(c);
      // If every byte maps to a code point and back to itself, no two bytes of one page can share
      // a code point.
      EXPECT_EQ(page.FromUnicode(page.ToUnicode(static_cast<unsigned char>(c))), c)
          << "page " << number << " byte " << c;
    }
    std::string back;
    // The 255 bytes together then go through UTF-8 and back, and FromUtf8 must succeed and return
    // the identical string.
    EXPECT_TRUE(page.FromUtf8(page.ToUtf8(all), back)) << number;
    EXPECT_EQ(back, all) << number;
  }
}

TEST(CodePage, LettersAndCasingOfEachScript) {
  struct Case {
    int number;
    const char* lower;  // UTF-8
    const char* upper;
  };
  const Case cases[] = {
      {1251, "ёжик в тумане", "ЁЖИК В ТУМАНЕ"},
      {1253, "λόγος θεου", "ΛΌΓΟΣ ΘΕΟΥ"},
      {1254, "ığdır şehri", "IĞDIR ŞEHRİ"},
      {1250, "źdźbło żółć", "ŹDŹBŁO ŻÓŁĆ"},
      {1257, "ąžuolas ėjo", "ĄŽUOLAS ĖJO"},
  };
  for (const Case& c : cases) {
    const CodePage& page = CodePageByNumber(c.number);
    const std::string lower = In(page, c.lower);
    const std::string upper = In(page, c.upper);
    // Greek final sigma folds to sigma: a search without case finds it.
    const std::string folded = c.number == 1253 ? In(page, "λόγοσ θεου") : lower;
    // Lowering the upper text must give the folded form, while raising the lower text must give
    // the upper text exactly. SameText must still hold, even where the Greek lower and folded
    // forms differ in the last letter.
    EXPECT_EQ(page.Lower(upper), folded) << c.upper;
    EXPECT_EQ(page.Upper(lower), upper) << c.lower;
    EXPECT_TRUE(page.SameText(lower, upper)) << c.lower;
  }
  // FinalForm puts the word-final form back on a trailing σ. On page 1251 a single byte comes back
  // unchanged.
  EXPECT_EQ(CodePageByNumber(1253).FinalForm(In(CodePageByNumber(1253), "λόγοσ")),
            In(CodePageByNumber(1253), "λόγος"));
  EXPECT_EQ(Cp1251Page().FinalForm("\xF3"), "\xF3");
  // Hebrew and Thai have no case: every byte stays.
  for (int number : {1255, 874}) {
    const CodePage& page = CodePageByNumber(number);
    // Only bytes 128 to 255 are checked, and lowering each one must return it as it was.
    for (int c = 128; c < 256; ++c) {
      EXPECT_EQ(page.Lower(static_cast<unsigned char>(c)), c) << number << " " << c;
    }
  }
  const CodePage& hebrew = CodePageByNumber(1255);
  // Three bytes of page 1255 decode to three letters, in the same order.
  EXPECT_EQ(hebrew.ToUtf8("\xE0\xE1\xF9"), "אבש");
}

TEST(CodePage, SymbolFontGlyphsAreReachedEitherWay) {
  // A font that maps its glyphs at U+F000 + b, and one that maps them at b.
  const CodePage privateUse = SymbolCodePage([](char32_t code) { return code >= 0xF020; });
  const CodePage latin = SymbolCodePage([](char32_t) { return false; });
  // With the private-use font a printable byte becomes U+F000 plus the byte. For example, 'a'
  // (0x61) gives U+F061 and 0xE1 gives U+F0E1, while '\n' stays itself.
  EXPECT_EQ(privateUse.ToUnicode('a'), 0xF061u);
  EXPECT_EQ(privateUse.ToUnicode(0xE1), 0xF0E1u);
  EXPECT_EQ(privateUse.ToUnicode('\n'), u'\n');
  // With the latin font each byte maps to the code point of the same value.
  EXPECT_EQ(latin.ToUnicode('a'), u'a');
  EXPECT_EQ(latin.ToUnicode(0xE1), 0xE1u);
  for (const CodePage* page : {&privateUse, &latin}) {
    // The reverse mapping must not depend on the font: U+F061 and plain 'a' both give byte 'a' on
    // either page.
    EXPECT_EQ(page->FromUnicode(0xF061), 'a');
    EXPECT_EQ(page->FromUnicode(u'a'), 'a');  // typed on a keyboard
    EXPECT_EQ(page->FromUnicode(0xE1), 0xE1);
    // Lower folds ASCII letters, but byte 0xC1 is left as it is on the symbol page.
    EXPECT_EQ(page->Lower(std::string("QEOS")), "qeos");
    EXPECT_EQ(page->Lower(0xC1), 0xC1);
  }
}

// A Greek module: 1253 bytes, a Greek Alphabet, DesiredFontCharset=161.
class GreekModule : public ::testing::Test {
 protected:
  const CodePage& greek = CodePageByNumber(1253);
  // G turns UTF-8 into page 1253 bytes, so the files below hold what a module stored in that page
  // holds.
  std::string G(const std::string& utf8) { return In(greek, utf8); }

  void SetUp() override {
    // Charset 161 is what picks page 1253. ShortName gives two names, and both must find the book
    // below.
    fs.Add("/g/versana.ini",
           G("BibleName = Καινή Διαθήκη\r\nBibleShortName = ΚΔ\r\nDesiredFontCharset = 161\r\n"
             "ChapterSign = <h4>\r\nVerseSign = <p>\r\n"
             "Alphabet = αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰ"
             "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏΪΫ\r\n"
             "BookQty = 1\r\nPathName = 43.txt\r\nFullName = Κατά Ιωάννην\r\n"
             "ShortName = Ιω Ιωάν\r\nChapterQty = 1\r\n"));
    // The book has a title line, one chapter and three verses. Verse 2 is all capitals without
    // accents, and verses 1 and 3 are lower case with accents.
    fs.Add("/g/43.txt", G("Κατά Ιωάννην\r\n<h4>1\r\n"
                          "<p>1 Εν αρχή ην ο λόγος\r\n"
                          "<p>2 ΚΑΙ Ο ΛΟΓΟΣ ΗΝ ΠΡΟΣ ΤΟΝ ΘΕΟΝ\r\n"
                          "<p>3 και θεός ην ο λόγος.\r\n"));
  }
  // Find converts the term to page bytes and expects PrepareSearchWords to accept it. It then sets
  // Searching and searches book 1 with every prepared word, splitting each hit's verse code into
  // "chapter:verse".
  std::vector<std::string> Find(const std::string& termUtf8, bool whole) {
    std::vector<TSearchRecord> words;
    EXPECT_EQ(PrepareSearchWords(bible, G(termUtf8), "", false, words), SearchTermStatus::Ok);
    bible.Searching = true;
    std::vector<VerseCode> found;
    bible.SearchBook(1, words, static_cast<int>(words.size()), false, whole, false, found);
    std::vector<std::string> places;
    for (VerseCode code : found) {
      int b, c, v;
      SplitVerseCode(code, b, c, v);
      places.push_back(std::to_string(c) + ":" + std::to_string(v));
    }
    return places;
  }
  MemoryFileSystem fs;
  TBible bible{fs};
};

TEST_F(GreekModule, PassagesSearchAndBookNamesGoByTheModulesCodePage) {
  bible.Open("/g/versana.ini");
  ASSERT_TRUE(bible.IsLoaded);
  // Charset 161 in the description chose the text's code page.
  EXPECT_EQ(bible.TextCodePage().Number(), 1253);

  std::string reference, text;
  // Asking for verses 1 to 1000 returns only the three that exist, joined by CRLF with no break
  // after the last. The reference is the first short name plus the range, "Ιω1:1-3".
  bible.GetPassage(true, 1, 1, 1, 1000, reference, text);
  EXPECT_EQ(greek.ToUtf8(text),
            "1 Εν αρχή ην ο λόγος\r\n2 ΚΑΙ Ο ΛΟΓΟΣ ΗΝ ΠΡΟΣ ΤΟΝ ΘΕΟΝ\r\n3 και θεός ην ο λόγος.");
  EXPECT_EQ(greek.ToUtf8(reference), "Ιω1:1-3");

  // A Greek word in any case finds it in every case; final sigma or not.
  for (const char* term : {"λόγος", "ΛΌΓΟΣ", "Λόγος", "λογοσ"}) {
    // Case is ignored but accents count. The three accented spellings find verses 1 and 3, whose
    // λόγος carries an accent, while "λογοσ" finds only verse 2, whose capitals carry none.
    const bool accented = std::string(term) != "λογοσ";
    const std::vector<std::string> expected =
        accented ? std::vector<std::string>{"1:1", "1:3"} : std::vector<std::string>{"1:2"};
    EXPECT_EQ(Find(term, true), expected) << term;
  }
  // With whole false, "θεον" matches the capital ΘΕΟΝ of verse 2 only, and the accented capital
  // "ΘΕΌΣ" matches θεός in verse 3.
  EXPECT_EQ(Find("θεον", false), std::vector<std::string>{"1:2"});
  EXPECT_EQ(Find("ΘΕΌΣ", false), std::vector<std::string>{"1:3"});

  // Book names typed in any case.
  for (const char* name : {"Ιω", "ιω", "ΙΩ", "ιωάν", "ΙΩΆΝ"}) {
    EXPECT_EQ(FindBookByShortName(bible, G(name)), 1) << name;
  }
}

TEST(HebrewModule, ReadsBackItsOwnLetters) {
  const CodePage& hebrew = CodePageByNumber(1255);
  auto H = [&hebrew](const std::string& utf8) { return In(hebrew, utf8); };
  MemoryFileSystem fs;
  // Charset 177 selects page 1255, and the Alphabet includes the final letter forms.
  fs.Add("/h/versana.ini", H("BibleName = תנ\"ך\r\nDesiredFontCharset = 177\r\nChapterSign = <h4>\r\n"
                             "VerseSign = <p>\r\nAlphabet = אבגדהוזחטיךכלםמןנסעףפץצקרשת\r\n"
                             "BookQty = 1\r\nPathName = 01.txt\r\nFullName = בראשית\r\n"
                             "ShortName = בר בראשית\r\nChapterQty = 1\r\n"));
  // The verse carries vowel points. Converting it into page 1255 and back must leave it unchanged,
  // so every mark has a byte in the page.
  const std::string verse = "בְּרֵאשִׁית בָּרָא אֱלֹהִים אֵת הַשָּׁמַיִם וְאֵת הָאָרֶץ";
  fs.Add("/h/01.txt", H("<h4>1\r\n<p>1 " + verse + "\r\n"));
  TBible bible(fs);
  bible.Open("/h/versana.ini");
  ASSERT_TRUE(bible.IsLoaded);
  std::string reference, text;
  bible.GetPassage(false, 1, 1, 1, 1, reference, text);
  EXPECT_EQ(hebrew.ToUtf8(text), verse);
  EXPECT_EQ(hebrew.ToUtf8(reference), "בר1:1");
  // The second short name, the full spelling, also finds book 1.
  EXPECT_EQ(FindBookByShortName(bible, H("בראשית")), 1);
}

}  // namespace
}  // namespace versana
