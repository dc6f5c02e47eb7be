// The topic list narrowed by typing, a topic's verses in a module, and the
// verse of a line of a passage page: decided without a window.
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

TEST(VerseOfPassageLineTest, TheLinesOfThePassageAreItsVersesFromTheFirstShown) {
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
      {"no passage", std::string(), 0, 0, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VerseOfPassageLine(c.text, c.line, c.skips, c.from), c.verse) << c.what;
}

}  // namespace
}  // namespace versana
