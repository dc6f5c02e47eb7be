// The topic list narrowed by typing, a topic's verses in a module, and the
// verse of a line of a passage, results or cross-reference page: decided
// without a window.
#include <gtest/gtest.h>

#include "topic_filter.h"
#include "topic_pages.h"

namespace versana {
namespace {

// Topic names as a topical Bible has them, in its order.
TopicIndex SampleTopics() {
  TopicIndex index;
  const std::string bytes = TopicsFileBytes({
      {"AARON", {{2, 4, 14, 14}}},
      {"BROTHERLY LOVE", {{43, 13, 34, 35}}},
      {"FAITH", {{58, 11, 1, 1}}},
      {"LOVE", {{43, 3, 16, 16}, {62, 4, 8, 8}}},
      {"LOVE OF GOD", {{62, 4, 16, 16}}},
      {"\xcb\xfe\xe1\xee\xe2\xfc", {{62, 4, 8, 8}}},  // "Любовь" in 1251
  });
  EXPECT_EQ(index.Parse(bytes), TopicsStatus::Ok);
  return index;
}

TEST(TopicFilterTest, TheListHoldsTheNamesWithTheTypedTextAndSelectsTheBestOne) {
  const TopicIndex index = SampleTopics();
  const struct {
    const char* typed;
    std::vector<std::size_t> shown;
    int best;
  } cases[] = {
      {"", {0, 1, 2, 3, 4, 5}, 0},
      // A name beginning with the text comes before one only holding it.
      {"love", {1, 3, 4}, 1},
      {"  LoVe ", {1, 3, 4}, 1},
      {"of god", {4}, 0},
      {"brother", {1}, 0},
      {"\xeb\xfe\xe1", {5}, 0},  // Cyrillic, in another case than the name's
      {"zzz", {}, -1},
  };
  TTopicFilter filter(index);
  for (const auto& c : cases) {
    EXPECT_EQ(filter.Apply(c.typed), c.shown) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(filter.BestRow(), c.best) << "typed \"" << c.typed << "\"";
  }
}

TEST(TopicFilterTest, TheTopicTakenIsTheRowsOrTheBestOne) {
  const TopicIndex index = SampleTopics();
  TTopicFilter filter(index);
  filter.Apply("love");
  const struct {
    int row;
    long topic;
  } cases[] = {{0, 1}, {2, 4}, {-1, 3}, {3, 3}, {99, 3}};
  for (const auto& c : cases) EXPECT_EQ(filter.TopicAt(c.row), c.topic) << "row " << c.row;
  filter.Apply("nothing such");
  EXPECT_EQ(filter.TopicAt(0), -1);
}

TEST(TopicFilterTest, AScopeListsOnlyItsTopics) {
  const TopicIndex index = SampleTopics();
  TTopicFilter filter(index);
  filter.SetScope({3, 5});  // the topics naming 1 John 4:8
  EXPECT_EQ(filter.Apply(""), (std::vector<std::size_t>{3, 5}));
  EXPECT_EQ(filter.Apply("lo"), (std::vector<std::size_t>{3}));
  filter.SetScope({});
  EXPECT_EQ(filter.Apply("lo").size(), 3u);
}

// A module of `books` books, each of `chapters` chapters; `afterActs` is the
// chapter count of the New Testament's sixth book, which tells its order.
TBible ModuleOf(int books, int chapters, int afterActs = 16) {
  TBible bible;
  bible.BookQty = books;
  for (int b = 1; b <= books; ++b) bible.ChapterQty[static_cast<std::size_t>(b)] = chapters;
  if (books == 27) bible.ChapterQty[6] = afterActs;
  if (books == 66) bible.ChapterQty[45] = afterActs;
  return bible;
}

TEST(TopicVersesTest, EachVerseOfThePlacesOnceInTheTopicsOrder) {
  const std::vector<TTopicPlace> places = {
      {43, 3, 16, 16},  // John 3:16
      {1, 1, 1, 3},     // Genesis 1:1-3
      {43, 3, 16, 17},  // John 3:16-17: 16 again
      {66, 30, 1, 1},   // Revelation 30: no such chapter
  };
  const struct {
    const char* what;
    TBible bible;
    std::vector<VerseCode> verses;
    std::size_t leftOut;
  } cases[] = {
      {"the whole Bible", ModuleOf(66, 22),
       {MakeVerseCode(43, 3, 16), MakeVerseCode(1, 1, 1), MakeVerseCode(1, 1, 2),
        MakeVerseCode(1, 1, 3), MakeVerseCode(43, 3, 17)},
       1},
      // John is the New Testament's fourth book; Genesis and Revelation 30
      // are not there.
      {"the New Testament", ModuleOf(27, 22),
       {MakeVerseCode(4, 3, 16), MakeVerseCode(4, 3, 17)},
       2},
      {"the Old Testament", ModuleOf(39, 22),
       {MakeVerseCode(1, 1, 1), MakeVerseCode(1, 1, 2), MakeVerseCode(1, 1, 3)},
       3},
      // A layout that cannot be placed in the canon pairs nothing.
      {"three books", ModuleOf(3, 22), {}, 4},
  };
  for (const auto& c : cases) {
    const TTopicVerses got = TopicVerses(c.bible, places);
    EXPECT_EQ(got.Verses, c.verses) << c.what;
    EXPECT_EQ(got.LeftOut, c.leftOut) << c.what;
  }
}

TEST(TopicVersesTest, TheRussianOrderOfTheEpistlesIsFollowed) {
  // James (canon 59) comes right after Acts in the Russian order.
  const TTopicVerses got = TopicVerses(ModuleOf(27, 16, 5), {{59, 1, 5, 5}, {45, 1, 1, 1}});
  EXPECT_EQ(got.Verses, (std::vector<VerseCode>{MakeVerseCode(6, 1, 5), MakeVerseCode(13, 1, 1)}));
  EXPECT_EQ(got.LeftOut, 0u);
}

// Three books whose short names begin alike: "Jn" and "1Jn" must not be
// taken for one another.
TBible NamedModule() {
  TBible bible = ModuleOf(3, 5);
  const char* names[] = {"Jn", "1Jn", "J"};
  for (int b = 1; b <= 3; ++b) {
    bible.FirstShortName[static_cast<std::size_t>(b)] = names[b - 1];
    bible.FullName[static_cast<std::size_t>(b)] = std::string("Book ") + names[b - 1];
  }
  return bible;
}

TEST(VerseOfListedLineTest, EachLineOfAResultsOrCrossReferencePageNamesItsVerse) {
  const TBible bible = NamedModule();
  // All found verses, one a line.
  const std::string listing = "Jn3:16 16 so loved\r\n1Jn4:8 8 is love\r\nJ2:1 1 one\r\n---";
  // A cross-reference: the verse without its number, its reference line,
  // then its parallels.
  const std::string crossRef =
      "in the beginning\r\n\r\n(Jn1:1)\r\n\r\nParallels:\r\n1Jn1:1 1 from the beginning\r\n";
  // A found verse's chapter under its heading, a paragraph skip a verse.
  const std::string chapter = "Book 1Jn, 4\r\n1 one\r\n\r\n2 two\r\n\r\n\r\n\r\n";
  const struct {
    const char* what;
    const std::string& text;
    int line, book, chapter, skips;
    VerseCode verse;
  } cases[] = {
      {"a listing's line", listing, 0, 0, 0, 0, MakeVerseCode(1, 3, 16)},
      {"a name holding another", listing, 1, 0, 0, 0, MakeVerseCode(2, 4, 8)},
      {"the shorter name", listing, 2, 0, 0, 0, MakeVerseCode(3, 2, 1)},
      {"a verse that could not be read", listing, 3, 0, 0, 0, 0},
      {"past the end", listing, 4, 0, 0, 0, 0},
      {"a negative line", listing, -1, 0, 0, 0, 0},
      {"a verse named by the reference after it", crossRef, 0, 1, 1, 0, MakeVerseCode(1, 1, 1)},
      {"the empty line after it", crossRef, 1, 1, 1, 0, 0},
      {"the reference line", crossRef, 2, 1, 1, 0, MakeVerseCode(1, 1, 1)},
      {"the parallels' heading", crossRef, 4, 1, 1, 0, 0},
      {"a parallel", crossRef, 5, 1, 1, 0, MakeVerseCode(2, 1, 1)},
      {"the chapter's heading", chapter, 0, 2, 4, 1, 0},
      {"the chapter's first verse", chapter, 1, 2, 4, 1, MakeVerseCode(2, 4, 1)},
      {"a paragraph skip belongs to its verse", chapter, 2, 2, 4, 1, MakeVerseCode(2, 4, 1)},
      {"the chapter's second verse", chapter, 3, 2, 4, 1, MakeVerseCode(2, 4, 2)},
      {"the empty lines after the chapter", chapter, 5, 2, 4, 1, 0},
      {"a heading of another chapter is a line like others", chapter, 1, 2, 5, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VerseOfListedLine(bible, c.text, c.line, c.book, c.chapter, c.skips), c.verse) << c.what;
}

}  // namespace
}  // namespace versana
