// The topics file: reading it, telling a damaged or cut file, and the
// lookups the topics list and the verse's context menu make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "topics.h"

namespace versana {
namespace {

using test::U;
using test::W;

// The header carries version 1. Each topic line is a name, a TAB and blank-separated
// "book.chapter.verse" places with an optional "-toVerse". The closing "end" line gives the topic
// count, which must match.
const char kSample[] =
    "Versana topics 1\n"
    "AARON\t2.6.16-20 6.21.4 2.6.23\n"
    "ABADDON\t66.9.11\n"
    "LORD'S SUPPER\t46.11.23-26 40.26.26\n"
    "Любовь\t43.3.16 46.13.4-7\n"
    "end 4\n";

std::vector<std::string> Names(const TopicIndex& index, const std::vector<std::size_t>& topics) {
  std::vector<std::string> names;
  for (const std::size_t t : topics) names.push_back(U(index.Name(t)));
  return names;
}

// Places are written back in the file's own form; "-ToVerse" appears only when it differs from
// Verse.
std::string PlacesText(const std::vector<TTopicPlace>& places) {
  std::string text;
  for (const TTopicPlace& p : places) {
    text += (text.empty() ? "" : " ") + std::to_string(p.Book) + "." + std::to_string(p.Chapter) +
            "." + std::to_string(p.Verse) + (p.ToVerse != p.Verse ? "-" + std::to_string(p.ToVerse) : "");
  }
  return text;
}

TEST(TopicIndex, ReadsTopicsWithTheirPlaces) {
  TopicIndex index;
  ASSERT_EQ(index.Parse(W(kSample)), TopicsStatus::Ok);
  ASSERT_EQ(index.Count(), 4u);
  EXPECT_EQ(index.Name(2), "LORD'S SUPPER");
  EXPECT_EQ(PlacesText(index.Places(0)), "2.6.16-20 6.21.4 2.6.23");
  EXPECT_EQ(PlacesText(index.Places(3)), "43.3.16 46.13.4-7");
  // An index past the last topic gives no places rather than failing.
  EXPECT_TRUE(index.Places(4).empty());
  // CR LF line ends read alike.
  std::string crlf;
  // Every LF becomes CR LF so the same topics are read from the other line ending.
  for (const char c : std::string(kSample)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  TopicIndex again;
  EXPECT_EQ(again.Parse(W(crlf)), TopicsStatus::Ok);
  EXPECT_EQ(again.Count(), 4u);
}

TEST(TopicIndex, FileBytesReadBackAsWritten) {
  const std::vector<std::pair<std::string, std::vector<TTopicPlace>>> topics = {
      {"A", {{1, 1, 1, 1}, {66, 22, 1, 21}}}, {W("Вера"), {{58, 11, 1, 1}}}, {"EMPTY", {}}};
  TopicIndex index;
  // Writing and reading back must keep names, places and a topic with no places.
  ASSERT_EQ(index.Parse(TopicsFileBytes(topics)), TopicsStatus::Ok);
  ASSERT_EQ(index.Count(), topics.size());
  for (std::size_t t = 0; t < topics.size(); ++t) {
    EXPECT_EQ(index.Name(t), topics[t].first);
    EXPECT_EQ(PlacesText(index.Places(t)), PlacesText(topics[t].second)) << t;
  }
}

TEST(TopicIndex, DamagedFilesAreRefusedWithTheLineAtFault) {
  const struct {
    const char* bytes;
    TopicsStatus status;
    std::size_t line;
  } cases[] = {
      {"", TopicsStatus::NotTopics, 0},
      {"Versana topics 2\nend 0\n", TopicsStatus::NotTopics, 1},
      {"Versana topics 1\nA\t1.1.1\n", TopicsStatus::CutShort, 2},
      {"Versana topics 1\nA\t1.1.1\nend 2\n", TopicsStatus::CutShort, 3},
      {"Versana topics 1\nA\t1.1.1\nB\t1.1", TopicsStatus::Malformed, 3},  // cut inside a line
      {"Versana topics 1\nA\t1.1.1\nen", TopicsStatus::Malformed, 3},
      {"Versana topics 1\nA 1.1.1\nend 1\n", TopicsStatus::Malformed, 2},
      {"Versana topics 1\n\t1.1.1\nend 1\n", TopicsStatus::Malformed, 2},
      {"Versana topics 1\nA\t67.1.1\nend 1\n", TopicsStatus::Malformed, 2},
      {"Versana topics 1\nA\t1.0.1\nend 1\n", TopicsStatus::Malformed, 2},
      {"Versana topics 1\nA\t1.1.5-4\nend 1\n", TopicsStatus::Malformed, 2},
      {"Versana topics 1\nA\t1.1.1-99999\nend 1\n", TopicsStatus::Malformed, 2},
      {"Versana topics 1\nA\t1.1.99999999999\nend 1\n", TopicsStatus::Malformed, 2},
      {"Versana topics 1\nA\t1.1.1\nend 1\nB\t1.1.1\n", TopicsStatus::Malformed, 4},
  };
  for (const auto& c : cases) {
    TopicIndex index;
    // The sample is loaded first, so a refused Parse is seen to drop the earlier topics as well.
    ASSERT_EQ(index.Parse(std::string(kSample)), TopicsStatus::Ok);
    // The preset 99 shows that Parse writes the line on every refusal.
    std::size_t line = 99;
    EXPECT_EQ(index.Parse(c.bytes, &line), c.status) << c.bytes;
    EXPECT_EQ(line, c.line) << c.bytes;
    // Nothing of a refused file is used.
    EXPECT_EQ(index.Count(), 0u) << c.bytes;
    EXPECT_TRUE(index.Filter("").empty()) << c.bytes;
    EXPECT_TRUE(index.TopicsNaming(1, 1, 1).empty()) << c.bytes;
  }
}

TEST(TopicIndex, LoadTellsAMissingOrOversizedFile) {
  MemoryFileSystem fs;
  fs.Add("/p/topics.dat", W(kSample));
  // The oversized file is one byte past kMaxTopicsFileSize.
  fs.Add("/p/big.dat", std::string(kMaxTopicsFileSize + 1, 'x'));
  TopicIndex index;
  EXPECT_EQ(index.Load("/p/topics.dat", fs), TopicsStatus::Ok);
  EXPECT_EQ(index.Load("/p/none.dat", fs), TopicsStatus::Unreadable);
  // A failed Load leaves the index empty.
  EXPECT_EQ(index.Count(), 0u);
  EXPECT_EQ(index.Load("/p/big.dat", fs), TopicsStatus::TooLarge);
}

TEST(TopicIndex, FilterFindAndTheTopicsOfAVerse) {
  TopicIndex index;
  ASSERT_EQ(index.Parse(W(kSample)), TopicsStatus::Ok);
  const struct {
    const char* word;
    std::vector<std::string> names;
  } filters[] = {{"a", {"AARON", "ABADDON"}},
                 {"ABA", {"ABADDON"}},
                 {"'s s", {"LORD'S SUPPER"}},
                 {"ЛЮБ", {"Любовь"}},
                 {"", {"AARON", "ABADDON", "LORD'S SUPPER", "Любовь"}},
                 {"zz", {}}};
  for (const auto& f : filters) {
    EXPECT_EQ(Names(index, index.Filter(W(f.word))), f.names) << f.word;
  }
  // Find needs the whole name, in any case, and returns its index; a prefix gives -1.
  EXPECT_EQ(index.Find("aaron"), 0);
  EXPECT_EQ(index.Find(W("ЛЮБОВЬ")), 3);
  EXPECT_EQ(index.Find("AARO"), -1);
  const struct {
    int book, chapter, verse;
    std::vector<std::string> names;
  } verses[] = {{2, 6, 16, {"AARON"}}, {2, 6, 20, {"AARON"}}, {2, 6, 21, {}},
                {46, 11, 24, {"LORD'S SUPPER"}}, {43, 3, 16, {"Любовь"}}, {1, 1, 1, {}}};
  for (const auto& v : verses) {
    EXPECT_EQ(Names(index, index.TopicsNaming(v.book, v.chapter, v.verse)), v.names)
        << v.book << "." << v.chapter << "." << v.verse;
  }
}

}  // namespace
}  // namespace versana
