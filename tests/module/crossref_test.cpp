// The cross-reference table.
#include <gtest/gtest.h>

#include "crossref.h"

namespace versana {
namespace {

// Packs six values, each cut to its low byte, into one six-byte record in the order from-book,
// from-chapter, from-verse, to-book, to-chapter, to-verse, the record layout the tests hand to the
// table.
std::string Record(int fb, int fc, int fv, int tb, int tc, int tv) {
  return std::string{static_cast<char>(fb), static_cast<char>(fc), static_cast<char>(fv),
                     static_cast<char>(tb), static_cast<char>(tc), static_cast<char>(tv)};
}

// Renders each record as "book.chapter.verse>book.chapter.verse" plus a trailing blank, so no
// records give "" and expected results compare as plain strings.
std::string Describe(const std::vector<TCrossRef>& records) {
  std::string out;
  for (const auto& r : records) {
    out += std::to_string(r.FromBook) + "." + std::to_string(r.FromChapter) + "." +
           std::to_string(r.FromVerse) + ">" + std::to_string(r.ToBook) + "." +
           std::to_string(r.ToChapter) + "." + std::to_string(r.ToVerse) + " ";
  }
  return out;
}

class CrossRefs : public ::testing::Test {
 protected:
  // Every Load rewrites /p/xref.dat in the shared memory file system, and each error text goes to
  // errors, so a loop of loads expects the table to reflect only the latest bytes.
  void Load(const std::string& bytes) {
    fs.Add("/p/xref.dat", bytes);
    table.LoadCrossRefs("/p/", [this](const std::string& m) { errors.push_back(m); }, fs);
  }
  MemoryFileSystem fs;
  CrossRefTable table;
  std::vector<std::string> errors;
};

TEST_F(CrossRefs, RecordCountIgnoresAShortLastRecord) {
  // A record takes six bytes and leftovers are dropped without an error: 5 bytes give 0 records,
  // 13 give 2 (one byte over), and 600 give 100.
  const struct {
    std::size_t bytes;
    int records;
  } cases[] = {{0, 0}, {5, 0}, {6, 1}, {13, 2}, {600, 100}};
  for (const auto& c : cases) {
    Load(std::string(c.bytes, '\x01'));
    EXPECT_EQ(table.CrossRefCount(), c.records) << c.bytes << " bytes";
    EXPECT_TRUE(errors.empty()) << c.bytes << " bytes";
  }
}

TEST_F(CrossRefs, MissingFileReportsItsPathEveryTime) {
  // Each failed load reports "ERROR in file " with the full path again; the second attempt is not
  // silent, and nothing is counted.
  for (int i = 0; i < 2; ++i) {
    table.LoadCrossRefs("/nowhere/", [this](const std::string& m) { errors.push_back(m); }, fs);
  }
  EXPECT_EQ(errors, (std::vector<std::string>{"ERROR in file /nowhere/xref.dat",
                                              "ERROR in file /nowhere/xref.dat"}));
  EXPECT_EQ(table.CrossRefCount(), 0);
}

TEST_F(CrossRefs, ChapterLookupScansInTableOrderAndStopsPastTheChapter) {
  // The fifth record (1.1.5) sits after chapter 2 has begun, so the chapter 1 lookup stops before
  // reaching it; the lookup follows table order and does not sort.
  Load(Record(1, 1, 1, 43, 1, 1) + Record(1, 1, 1, 58, 11, 3) + Record(1, 1, 2, 19, 33, 6) +
       Record(1, 2, 1, 2, 20, 11) + Record(1, 1, 5, 9, 9, 9) /* after chapter 2: lost */ +
       Record(2, 1, 1, 1, 46, 8) + Record(1, 3, 1, 66, 12, 9) + Record(255, 255, 255, 1, 2, 3));
  // Each case lists the records expected for one book and chapter; book 256 cannot match, since a
  // record holds only one byte per field.
  const struct {
    int book, chapter;
    const char* records;
  } cases[] = {
      {1, 1, "1.1.1>43.1.1 1.1.1>58.11.3 1.1.2>19.33.6 "},
      {1, 2, "1.2.1>2.20.11 "},
      {1, 3, "1.3.1>66.12.9 "},  // records of the book after another book's are still found
      {2, 1, "2.1.1>1.46.8 "},
      {255, 255, "255.255.255>1.2.3 "},  // the last record like any other
      {3, 1, ""},
      {1, 4, ""},
      {256, 255, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Describe(table.ChapterRecords(c.book, c.chapter)), c.records)
        << c.book << " " << c.chapter;
  }
}

TEST_F(CrossRefs, TableGrowsPastThirtyThousandRecords) {
  std::string bytes;
  // i / 20000 gives book 1 for the first 20000 records and book 2 after; (i / 100) % 200 gives
  // chapters 1 to 200 in runs of 100, so book 2 chapter 200 holds i from 39900 to 39999, which is
  // 100 records.
  for (int i = 0; i < 40000; ++i) bytes += Record(1 + i / 20000, 1 + (i / 100) % 200, 1, 2, 3, 4);
  Load(bytes);
  EXPECT_EQ(table.CrossRefCount(), 40000);
  EXPECT_EQ(table.ChapterRecords(2, 200).size(), 100u);
}

TEST_F(CrossRefs, AFileOfAnyNameLoadsTheSameWay) {
  fs.Add("/p/other.bin", Record(1, 1, 1, 2, 2, 2));
  // LoadCrossRefFile takes the full file path rather than a folder, and here a null error callback
  // is passed for a file that exists.
  table.LoadCrossRefFile("/p/other.bin", nullptr, fs);
  EXPECT_EQ(table.CrossRefCount(), 1);
}

}  // namespace
}  // namespace versana
