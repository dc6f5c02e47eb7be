// Reading passages and their reference lines.
#include <gtest/gtest.h>

#include "bible.h"
#include "fixture.h"

namespace versana {
namespace {

using test::BookText;
using test::CrLf;
using test::U;
using test::W;

// Genesis with chapters of 31 and 25 verses, ParagraphSkips 0.
class Passage : public ::testing::Test {
 protected:
  void SetUp() override {
    fs.Add("/m/versana.ini", test::GenesisDescription());
    // Chapter 1 has 31 verses and chapter 2 has 25, the limits that the verse ranges below are
    // checked against.
    fs.Add("/m/01.txt", BookText({31, 25}));
    Open();
  }
  // The ASSERT returns only from this helper, not from the test; a later failure in the test body
  // then points at the load.
  void Open() {
    bible.Open("/m/versana.ini");
    ASSERT_TRUE(bible.IsLoaded);
  }
  // Verse lines "c:v" joined by CR LF, as the fixture writes them.
  static std::string Verses(int chapter, int from, int to) {
    std::string text;
    for (int v = from; v <= to; ++v) {
      // The separator goes before every line but the first, so there is no trailing CR LF:
      // Verses(2, 2, 3) is "2 Текст 2:2" CR LF "3 Текст 2:3".
      if (v > from) text += "\r\n";
      text += std::to_string(v) + " Текст " + std::to_string(chapter) + ":" + std::to_string(v);
    }
    // Converted to 1251 to match what GetPassage returns; the tests turn both back into UTF-8 with
    // U for readable messages.
    return W(text);
  }
  // Sets the current place directly, so a test can see whether GetPassage changed it.
  void SetPlace(int b, int c, int f, int t) {
    bible.CurBook = b;
    bible.CurChapter = c;
    bible.CurFromVerse = f;
    bible.CurToVerse = t;
  }
  void ExpectPlace(int b, int c, int f, int t, const std::string& name) {
    EXPECT_EQ(bible.CurBook, b) << name;
    EXPECT_EQ(bible.CurChapter, c) << name;
    EXPECT_EQ(bible.CurFromVerse, f) << name;
    EXPECT_EQ(bible.CurToVerse, t) << name;
  }
  MemoryFileSystem fs;
  TBible bible{fs};
};

TEST_F(Passage, VersesReadGiveTextReferenceAndPlace) {
  const struct {
    int chapter, from, to;
    int textFrom, textTo;
    const char* reference;
    // The CurToVerse left behind: an end beyond the chapter stays as asked (1000, 40), while an
    // end below the start becomes the start (5 to 3 gives 5). One verse reads "Быт1:5", two read
    // "1,2", more read "1-31".
    int placeTo;
  } cases[] = {
      {1, 1, 1000, 1, 31, "Быт1:1-31", 1000},
      {1, 1, 2, 1, 2, "Быт1:1,2", 2},
      {1, 5, 5, 5, 5, "Быт1:5", 5},
      {1, 5, 3, 5, 5, "Быт1:5", 5},
      {2, 20, 40, 20, 25, "Быт2:20-25", 40},
      {2, 25, 1000, 25, 25, "Быт2:25", 1000},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(c.chapter) + ":" + std::to_string(c.from) + "-" +
                             std::to_string(c.to);
    // "old" is replaced on success, which shows that the reference was written.
    std::string reference = "old", text;
    bible.GetPassage(true, 1, c.chapter, c.from, c.to, reference, text);
    EXPECT_EQ(U(text), U(Verses(c.chapter, c.textFrom, c.textTo))) << name;
    EXPECT_EQ(U(reference), c.reference) << name;
    ExpectPlace(1, c.chapter, c.from, c.placeTo, name);
  }
}

TEST_F(Passage, FailuresLeaveReferenceAndPlace) {
  const struct {
    int book, chapter, from, to;
    const char* text;
  } cases[] = {
      {1, 3, 1, 1000, "Быт 3 ???"},
      {1, 3, 2, 5, "Быт3:2-5 ???"},
      {1, 3, 5, 2, "Быт3:5-5 ???"},  // the last verse raised before the failure
      {1, -1, 1, 1000, "Быт -1 ???"},
      {1, 1, 40, 40, ""},
      {1, 1, 0, 5, ""},
      {1, 1, -3, 5, ""},
      {1, 2, 26, 1000, ""},
      {0, 1, 1, 1000, "---"},
      {2, 1, 1, 1000, "---"},
      {-1, 1, 1, 1000, "---"},
      {301, 1, 1, 1000, "---"},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(c.book) + " " + std::to_string(c.chapter) + ":" +
                             std::to_string(c.from) + "-" + std::to_string(c.to);
    // Sevens match none of the cases, so any write to the place shows up.
    SetPlace(7, 7, 7, 7);
    // "junk" shows that a failure replaces the text even when the result is empty.
    std::string reference = "old", text = "junk";
    bible.GetPassage(true, c.book, c.chapter, c.from, c.to, reference, text);
    EXPECT_EQ(U(text), c.text) << name;
    EXPECT_EQ(reference, "old") << name;
    ExpectPlace(7, 7, 7, 7, name);
  }
}

TEST_F(Passage, NotLoadedOrMissingBookFileGivesTheDashMarker) {
  bible.Open("/m/missing.ini");
  ASSERT_FALSE(bible.IsLoaded);
  std::string reference, text;
  bible.GetPassage(true, 1, 1, 1, 1000, reference, text);
  EXPECT_EQ(text, "---");

  // The extra lines name a second book file, 02.txt, that the file system does not hold.
  fs.Add("/m/versana.ini", test::GenesisDescription({"BookQty=2", "PathName=02.txt"}));
  Open();
  bible.GetPassage(true, 2, 1, 1, 1000, reference, text);
  EXPECT_EQ(text, "---");
}

TEST_F(Passage, HiddenVerseNumbersDropTheTextUpToTheFirstBlank) {
  fs.Add("/m/01.txt",
         CrLf({"<h4>1", "<p>1 В начале", "<p>2без_пробела", "<p>Слово", "<p>3  два"}));
  std::string reference, text;
  // false hides verse numbers: "3  два" loses only "3" and its first blank and keeps " два", while
  // "Слово", which has no blank, stays whole.
  bible.GetPassage(false, 1, 1, 1, 1000, reference, text);
  // "2без_пробела" gets its blank from StripMarkup after the third character.
  EXPECT_EQ(U(text), "В начале\r\nз_пробела\r\nСлово\r\n два");
  EXPECT_EQ(U(reference), "Быт1:1-4");
}

TEST_F(Passage, MarkupOnlyLinesAreSkippedAndHeadingsCountAsVerses) {
  // The markup-only line counts as no verse, while the plain heading counts as verse 2, so verses
  // 1 to 3 end at "2 Два" and the chapter line is never reached.
  fs.Add("/m/01.txt",
         CrLf({"<h4>1", "<p>1 Один", "<i></i>", "Заголовок", "<p>2 Два", "<p>3 Три", "<h4>2"}));
  std::string reference, text;
  bible.GetPassage(true, 1, 1, 1, 3, reference, text);
  EXPECT_EQ(U(text), "1 Один\r\nЗаголовок\r\n2 Два");
  EXPECT_EQ(U(reference), "Быт1:1-3");
}

TEST_F(Passage, ParagraphSkipsFollowEveryVerse) {
  const struct {
    const char* skips;
    const char* text;
  } cases[] = {{"1", "1 Текст 1:1\r\n\r\n2 Текст 1:2\r\n"},
               {"2", "1 Текст 1:1\r\n\r\n\r\n2 Текст 1:2\r\n\r\n"},
               {"-1", "1 Текст 1:1\r\n2 Текст 1:2"},
               {"2000000000", nullptr}};
  // Each verse is followed by one CR LF per skip, and CR LF also joins verses: with 1 skip, verse
  // 1, two CR LF, verse 2, one CR LF. A negative value acts as 0, and a huge one is capped at
  // kMaxParagraphSkips.
  for (const auto& c : cases) {
    // The description is rewritten and opened again in each case, so its ParagraphSkips is read
    // afresh.
    fs.Add("/m/versana.ini", test::GenesisDescription({std::string("ParagraphSkips=") + c.skips}));
    Open();
    std::string reference, text;
    bible.GetPassage(true, 1, 1, 1, 2, reference, text);
    if (c.text) {
      EXPECT_EQ(U(text), c.text) << c.skips;
    } else {
      // A huge value is capped instead of exhausting memory.
      EXPECT_EQ(text.size(), 2 * (W("1 Текст 1:1").size() + 2 * kMaxParagraphSkips) + 2) << c.skips;
    }
  }
}

TEST_F(Passage, ChapterZeroIsTheHeadingBeforeTheFirstChapterLine) {
  fs.Add("/m/01.txt", CrLf({"<p>0 Вступление", "<p>1 Первый вводный", "<p>2 Второй вводный",
                            "<h4>1", "<p>1 Текст"}));
  std::string reference, text;
  // The scan starts at the second line: its first verse line is verse 1.
  bible.GetPassage(true, 1, 0, 1, 1000, reference, text);
  EXPECT_EQ(U(text), "1 Первый вводный\r\n2 Второй вводный");
  EXPECT_EQ(U(reference), "Быт0:1,2");

  // A file whose first line is a chapter line has no heading, so chapter 0 fails.
  fs.Add("/m/01.txt", CrLf({"<h4>1", "<p>1 Текст"}));
  bible.GetPassage(true, 1, 0, 1, 1000, reference, text);
  EXPECT_EQ(U(text), "Быт 0 ???");
}

TEST_F(Passage, ChapterLineLastInTheFileIsAFailure) {
  fs.Add("/m/01.txt", CrLf({"<h4>1", "<p>1 Один", "<h4>2"}));
  std::string reference, text;
  bible.GetPassage(true, 1, 2, 1, 1000, reference, text);
  EXPECT_EQ(U(text), "Быт 2 ???");
  // An empty book has no chapter line at all, so even chapter 1 fails.
  fs.Add("/m/01.txt", "");
  bible.GetPassage(true, 1, 1, 1, 1000, reference, text);
  EXPECT_EQ(U(text), "Быт 1 ???");
}

TEST_F(Passage, ALineWithBothSignsIsAChapterLine) {
  fs.Add("/m/01.txt", CrLf({"<h4>1", "<p>1 Один", "<h4><p>2 Глава", "<p>1 Второй"}));
  std::string reference, text;
  // The line holding both signs starts chapter 2 and is not a verse of it, so only "1 Второй" is
  // returned.
  bible.GetPassage(true, 1, 2, 1, 1000, reference, text);
  EXPECT_EQ(U(text), "1 Второй");
}

TEST_F(Passage, CutPassageReadsSeveralPassagesFromOneRead) {
  TBookText book;
  // The book is read once; each CutPassage below works on this copy with no further reads.
  ASSERT_TRUE(bible.ReadBookText(1, book));
  EXPECT_EQ(book.ChapterLines.size(), 2u);
  std::string text;
  int to = 3, read = 0;
  // to is passed by reference and read returns the number of verses taken (2 here), which
  // ReferenceLine then turns into "Быт2:2,3".
  EXPECT_EQ(bible.CutPassage(book, true, 2, 2, to, text, read), PassageStatus::Read);
  EXPECT_EQ(U(text), U(Verses(2, 2, 3)));
  EXPECT_EQ(read, 2);
  EXPECT_EQ(U(bible.ReferenceLine(1, 2, 2, read)), "Быт2:2,3");
  to = 1;
  EXPECT_EQ(bible.CutPassage(book, true, 3, 1, to, text, read), PassageStatus::NoChapter);
  EXPECT_EQ(bible.CutPassage(book, true, 1, 32, to, text, read), PassageStatus::NoFirstVerse);
  // As in GetPassage's failures, an end below the start is raised to the start, here 32.
  EXPECT_EQ(to, 32);
  // The module declares only one book.
  EXPECT_FALSE(bible.ReadBookText(2, book));
}

}  // namespace
}  // namespace versana
