// Files other people wrote, malformed in the ways a reader meets them:
// each gives the specified result or a clear error, never a crash or hang.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "bible.h"
#include "crossref.h"
#include "fixture.h"

namespace versana {
namespace {

using test::CrLf;
using test::U;
using test::W;

// `books` book groups after a BookQty line of `qty` ("" for none).
std::string Books(int books, const std::string& qty) {
  std::vector<std::string> lines;
  if (!qty.empty()) lines.push_back("BookQty=" + qty);
  for (int i = 1; i <= books; ++i) {
    lines.push_back("PathName=" + std::to_string(i) + ".txt");
    lines.push_back("ShortName=К" + std::to_string(i));
    lines.push_back("ChapterQty=1");
  }
  return CrLf(lines);
}

TEST(MalformedDescription, GivesTheSpecifiedResultOrAClearError) {
  const struct {
    const char* name;
    std::string text;
    const char* error;  // what() of the IntegerValueError raised, or nullptr
    bool loaded;
    int bookQty;
  } cases[] = {
      {"non-integer BookQty", Books(2, "два"), "'два' is not a valid integer value", false, 0},
      {"BookQty with a unit", Books(2, "2 books"), "'2 books' is not a valid integer value", false, 0},
      {"BookQty beyond 32 bits", Books(2, "99999999999"),
       "'99999999999' is not a valid integer value", false, 0},
      {"301 books declared", Books(301, "301"), nullptr, false, kMaxBooks},
      {"301 books, 300 declared", Books(301, "300"), nullptr, false, kMaxBooks},
      {"300 books", Books(300, "300"), nullptr, true, kMaxBooks},
      {"0 books", Books(0, "0"), nullptr, true, 0},
      {"only comments", CrLf({"// a module", "BibleName=x // not read", "   // indented"}), nullptr,
       true, 0},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.Add("/m/versana.ini", c.text);
    TBible bible(fs);
    std::string error;
    try {
      bible.Open("/m/versana.ini");
    } catch (const IntegerValueError& e) {
      error = e.what();
    }
    EXPECT_EQ(U(error), c.error ? c.error : "") << c.name;
    EXPECT_EQ(bible.IsLoaded, c.loaded) << c.name;
    EXPECT_EQ(bible.BookQty, c.bookQty) << c.name;
    // Every book number a caller may ask for answers with a marker or text.
    for (int book : {-1, 0, 1, kMaxBooks, kMaxBooks + 1}) {
      std::string reference, text;
      bible.GetPassage(true, book, 1, 1, kWholeChapter, reference, text);
      EXPECT_EQ(text, "---") << c.name << ", book " << book;
    }
  }
}

// Found by fuzzing: a negative BookQty was kept as the module's book count.
TEST(MalformedDescription, NegativeBookQtyIsRefusedAndCountsNoBooks) {
  for (const char* qty : {"-4", "-1", "-2147483648", "-$1"}) {
    MemoryFileSystem fs;
    fs.Add("/m/versana.ini", Books(0, qty));
    TBible bible(fs);
    bible.Open("/m/versana.ini");
    EXPECT_FALSE(bible.IsLoaded) << qty;
    EXPECT_EQ(bible.BookQty, 0) << qty;
  }
}

// Random bytes that hold no NUL, no line break and no "<" (so no sign).
std::string Noise(std::size_t size) {
  std::mt19937 random(5);
  std::string bytes(size, ' ');
  for (char& c : bytes) {
    do c = static_cast<char>(random());
    while (c == '\0' || c == '\r' || c == '\n' || c == '<');
  }
  return bytes;
}

TEST(MalformedBook, GivesTheSpecifiedResult) {
  const std::string verses = test::BookText({3, 2});
  std::string crOnly = verses;
  for (std::size_t at; (at = crOnly.find("\r\n")) != std::string::npos;) crOnly.erase(at + 1, 1);
  const struct {
    const char* name;
    std::string book;
    int chapter;
    const char* text;       // UTF-8; lines joined by CR LF
    const char* reference;  // "" when unchanged
    int found;              // verses with "текст" in chapter 1 and 2
  } cases[] = {
      {"random bytes", Noise(100000), 1, "Быт 1 ???", "", 0},
      {"random bytes, heading", Noise(100000), 0, "Быт 0 ???", "", 0},
      {"one 10 MB line", std::string(10 * 1024 * 1024, 'a'), 1, "Быт 1 ???", "", 0},
      {"only chapter signs", "<h4>\r\n<h4>\r\n<h4>", 1, "", "", 0},
      {"only chapter signs, last", "<h4>\r\n<h4>\r\n<h4>", 3, "Быт 3 ???", "", 0},
      {"CR-only line ends", crOnly, 2, "<p>1 Текст 2:1\r\n<p>2 Текст 2:2", "Быт2:1,2", 5},
      {"CR LF line ends", verses, 2, "<p>1 Текст 2:1\r\n<p>2 Текст 2:2", "Быт2:1,2", 5},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.Add("/m/versana.ini", test::GenesisDescription());
    fs.Add("/m/01.txt", c.book);
    TBible bible(fs);
    bible.Open("/m/versana.ini");
    ASSERT_TRUE(bible.IsLoaded) << c.name;
    std::string reference, text;
    bible.GetPassage(true, 1, c.chapter, 1, kWholeChapter, reference, text);
    // StripMarkup keeps the "<p>" of these lines out of the passage.
    std::string expected = c.text;
    for (std::size_t at; (at = expected.find("<p>")) != std::string::npos;) expected.erase(at, 3);
    EXPECT_EQ(U(text), expected) << c.name;
    EXPECT_EQ(U(reference), c.reference) << c.name;

    std::vector<TSearchRecord> words{{W("текст"), true}};
    std::vector<VerseCode> found;
    bible.Searching = true;
    EXPECT_EQ(bible.SearchBook(1, words, 1, false, true, false, found), c.found) << c.name;
    EXPECT_TRUE(bible.Searching) << c.name;
  }
}

TEST(MalformedCrossRefs, ShortFilesAndBooksBeyondTheModule) {
  const std::string record{1, 1, 1, static_cast<char>(250), 1, 1};
  const struct {
    const char* name;
    std::string bytes;
    int count;
  } cases[] = {
      {"5 bytes", record.substr(0, 5), 0},
      {"6 bytes", record, 1},
      {"7 bytes", record + record.substr(0, 1), 1},
      {"13 bytes", record + record + "x", 2},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.Add("/p/xref.dat", c.bytes);
    CrossRefTable table;
    std::vector<std::string> errors;
    table.LoadCrossRefs("/p/", [&errors](const std::string& m) { errors.push_back(m); }, fs);
    EXPECT_TRUE(errors.empty()) << c.name;
    EXPECT_EQ(table.CrossRefCount(), c.count) << c.name;
    EXPECT_EQ(static_cast<int>(table.ChapterRecords(1, 1).size()), c.count) << c.name;
  }

  // A parallel in book 250, and a place in book 255, of a one-book module.
  MemoryFileSystem fs;
  fs.Add("/p/xref.dat", record + std::string{static_cast<char>(255), 9, 9, 1, 1, 1});
  fs.Add("/m/versana.ini", test::GenesisDescription());
  fs.Add("/m/01.txt", test::BookText({3}));
  CrossRefTable table;
  table.LoadCrossRefs("/p/", nullptr, fs);
  TBible bible(fs);
  bible.Open("/m/versana.ini");
  for (const auto& [book, chapter] : {std::pair{1, 1}, std::pair{255, 9}}) {
    const auto records = table.ChapterRecords(book, chapter);
    ASSERT_EQ(records.size(), 1u) << "book " << book;
    for (int target : {int{records[0].FromBook}, int{records[0].ToBook}}) {
      std::string reference, text;
      bible.GetPassage(true, target, records[0].ToChapter, records[0].ToVerse,
                       records[0].ToVerse, reference, text);
      EXPECT_EQ(text == "---", target > bible.BookQty) << "book " << target;
    }
  }
}

}  // namespace
}  // namespace versana
