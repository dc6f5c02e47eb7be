// A chapter of one module beside the same chapter of another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bible.h"
#include "fixture.h"
#include "parallel_chapter.h"

namespace versana {
namespace {

using test::CrLf;
using test::U;
using test::W;

// Chapters of the New Testament's books in the usual order.
const std::vector<int> kUsualNewTestament = {28, 16, 24, 21, 28, 16, 16, 13, 6, 6, 4, 4, 5, 3,
                                              6,  4,  3,  1,  13, 5,  5,  3,  5, 1, 1, 1, 22};

// Builds the 27 chapter counts in the order of the /russian/ modules: the first five entries, then
// the seven at indexes 19 to 25 (the first of them, James, has 5 chapters), then the fourteen at
// indexes 5 to 18, then the last entry. For example, the usual book 45, at index 5, becomes 39 + 5
// + 7 + 1 = 52 in the full Russian layout.
std::vector<int> RussianNewTestament() {
  std::vector<int> books(kUsualNewTestament.begin(), kUsualNewTestament.begin() + 5);
  books.insert(books.end(), kUsualNewTestament.begin() + 19, kUsualNewTestament.begin() + 26);
  books.insert(books.end(), kUsualNewTestament.begin() + 5, kUsualNewTestament.begin() + 19);
  books.push_back(kUsualNewTestament.back());
  return books;
}

// A description of books "b1.txt"... with the given chapter counts; the
// book files are added by the test that reads them.
void AddModule(MemoryFileSystem& fs, const std::string& folder, const std::vector<int>& chapters,
               const std::vector<std::string>& extra = {}) {
  // BookQty comes from the number of chapter counts, so the declared count always matches the book
  // groups written below.
  std::vector<std::string> lines{"BibleName = Модуль " + folder, "ChapterSign = <h4>",
                                 "VerseSign = <p>", "Alphabet = абвгдabcd",
                                 "BookQty = " + std::to_string(chapters.size())};
  // Extra lines go after BookQty and before the first PathName, so a setting such as
  // ShowVerseNumbers sits among the module-wide keys rather than after the last book's group.
  lines.insert(lines.end(), extra.begin(), extra.end());
  // Books are numbered from 1 in file names, FullName and ShortName, while the counts are indexed
  // from 0: chapters {5, 5} gives b1.txt and b2.txt, each with ChapterQty 5.
  for (std::size_t b = 1; b <= chapters.size(); ++b) {
    lines.push_back("PathName = b" + std::to_string(b) + ".txt");
    lines.push_back("FullName = Книга " + std::to_string(b));
    lines.push_back("ShortName = К" + std::to_string(b));
    lines.push_back("ChapterQty = " + std::to_string(chapters[b - 1]));
  }
  // The folder must end with "/" because it is joined directly to the file name; the text is
  // stored as CR LF lines in 1251, as CrLf makes it.
  fs.Add(folder + "versana.ini", CrLf(lines));
}

// A book file: each chapter a list of its verse lines' texts after "<p>".
std::string Book(const std::vector<std::vector<std::string>>& chapters) {
  // A line before the first chapter sign, so chapter 1 never begins on the file's first line.
  std::vector<std::string> lines{"Заголовок"};
  for (std::size_t c = 0; c < chapters.size(); ++c) {
    lines.push_back("<h4>" + std::to_string(c + 1));
    // Each verse text is written as given after the sign, so a test controls whether a verse
    // starts with a number, and with which one.
    for (const std::string& verse : chapters[c]) lines.push_back("<p>" + verse);
  }
  return CrLf(lines);
}

// Rows as "verse:first|second", a missing side as "-", for readable
// comparisons.
std::vector<std::string> Rows(const TParallelChapter& chapter) {
  std::vector<std::string> rows;
  for (const TParallelRow& row : chapter.Rows) {
    // A side with no verse shows "-", while a present but empty verse shows nothing, as in "2:2
    // б|2 ".
    rows.push_back(std::to_string(row.Verse) + ":" + (row.InFirst ? U(row.First) : "-") + "|" +
                   (row.InSecond ? U(row.Second) : "-"));
  }
  return rows;
}

TEST(MatchingBook, BooksArePairedByTheirPlaceInTheCanon) {
  // Thirty-nine books of 10 chapters, then the 27 New Testament counts in the usual order: 66
  // books in all.
  std::vector<int> usual(39, 10);
  usual.insert(usual.end(), kUsualNewTestament.begin(), kUsualNewTestament.end());
  std::vector<int> russian(39, 10);
  const std::vector<int> russianNt = RussianNewTestament();
  russian.insert(russian.end(), russianNt.begin(), russianNt.end());
  MemoryFileSystem fs;
  AddModule(fs, "/usual/", usual);
  AddModule(fs, "/russian/", russian);
  AddModule(fs, "/nt/", kUsualNewTestament);
  AddModule(fs, "/ntru/", russianNt);
  // An Old Testament alone, and below, five books of 5 chapters that fit neither layout.
  AddModule(fs, "/ot/", std::vector<int>(39, 10));
  AddModule(fs, "/odd/", {5, 5, 5, 5, 5});
  std::vector<int> deutero = usual;
  // The two extra books (14 and 16 chapters) come after Revelation, as books 67 and 68.
  deutero.insert(deutero.end(), {14, 16});
  AddModule(fs, "/deutero/", deutero);
  std::vector<int> interleaved = russian;
  // Here the same two books sit at index 20, as books 21 and 22, so every later book's number
  // grows by two and the layout is no longer a known one.
  interleaved.insert(interleaved.begin() + 20, {14, 16});
  AddModule(fs, "/interleaved/", interleaved);
  // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions that
  // return void; the opened module is returned by value.
  const auto open = [&fs](const std::string& folder) {
    TBible bible(fs);
    bible.Open(folder + "versana.ini");
    EXPECT_TRUE(bible.IsLoaded) << folder;
    return bible;
  };
  const struct {
    const char* from;
    int book;
    const char* to;
    // The book number expected in the target module, 0 where it has no such book. For example,
    // usual James is 39 + 19 + 1 = 59 and Russian James is 39 + 5 + 1 = 45.
    int expected;
  } cases[] = {
      {"/usual/", 1, "/russian/", 1},     // Genesis
      {"/usual/", 44, "/russian/", 44},   // Acts
      {"/usual/", 45, "/russian/", 52},   // Romans after the General Epistles
      {"/usual/", 59, "/russian/", 45},   // James right after Acts
      {"/usual/", 65, "/russian/", 51},   // Jude
      {"/usual/", 66, "/russian/", 66},   // Revelation
      {"/russian/", 45, "/usual/", 59},
      {"/russian/", 52, "/usual/", 45},
      {"/usual/", 43, "/nt/", 4},         // John in a New Testament alone
      {"/usual/", 1, "/nt/", 0},          // no Genesis there
      {"/nt/", 6, "/russian/", 52},       // Romans
      {"/ntru/", 6, "/usual/", 59},       // James
      {"/ntru/", 6, "/nt/", 20},
      {"/russian/", 40, "/ot/", 0},       // Matthew in an Old Testament alone
      {"/ot/", 39, "/usual/", 39},
      {"/deutero/", 45, "/russian/", 52},  // the deuterocanon after Revelation
      {"/russian/", 45, "/deutero/", 59},
      {"/deutero/", 67, "/usual/", 0},
      {"/deutero/", 68, "/deutero/", 68},
      {"/interleaved/", 47, "/usual/", 47},  // books among the canon: by number
      {"/odd/", 3, "/usual/", 3},         // an unknown layout: by number
      {"/usual/", 5, "/odd/", 5},
      {"/usual/", 6, "/odd/", 0},
      {"/usual/", 0, "/russian/", 0},
      {"/usual/", 67, "/russian/", 0},
  };
  // Both modules are opened anew for each case; from and to may name the same folder, as in the
  // /deutero/ 68 case.
  for (const auto& c : cases) {
    const TBible from = open(c.from);
    const TBible to = open(c.to);
    EXPECT_EQ(MatchingBook(from, c.book, to), c.expected)
        << c.from << " book " << c.book << " in " << c.to;
  }
}

TEST(ParallelChapter, VersesArePairedByNumber) {
  const struct {
    const char* name;
    std::vector<std::vector<std::string>> first;   // chapters of book 1
    std::vector<std::vector<std::string>> second;
    int chapter;
    ParallelStatus status;
    std::vector<std::string> rows;
  } cases[] = {
      {"the same verses",
       {{"1 а", "2 б"}},
       {{"1 a", "2 b"}},
       1,
       ParallelStatus::Read,
       {"1:1 а|1 a", "2:2 б|2 b"}},
      {"a verse the second module leaves out",
       {{"1 а", "2 б", "3 в"}},
       {{"1 a", "3 c"}},
       1,
       ParallelStatus::Read,
       {"1:1 а|1 a", "2:2 б|-", "3:3 в|3 c"}},
      {"a verse the first module leaves out",
       {{"1 а", "3 в"}},
       {{"1 a", "2 b", "3 c"}},
       1,
       ParallelStatus::Read,
       {"1:1 а|1 a", "2:-|2 b", "3:3 в|3 c"}},
      {"different verse counts",
       {{"1 а", "2 б"}},
       {{"1 a", "2 b", "3 c"}},
       1,
       ParallelStatus::Read,
       {"1:1 а|1 a", "2:2 б|2 b", "3:-|3 c"}},
      {"an empty verse line is an empty verse",
       {{"1 а", "2 б"}},
       {{"1 a", "2 "}},
       1,
       ParallelStatus::Read,
       {"1:1 а|1 a", "2:2 б|2 "}},
      {"verses without numbers follow the one before",
       {{"а", "б"}},
       {{"1 a", "b"}},
       1,
       ParallelStatus::Read,
       {"1:а|1 a", "2:б|b"}},
      {"a number not above the last one is no verse number",
       {{"1 а", "1 б"}},
       {{"1 a", "2 b"}},
       1,
       ParallelStatus::Read,
       {"1:1 а|1 a", "2:1 б|2 b"}},
      {"fewer chapters in the second module",
       {{"1 а"}, {"1 б", "2 в"}},
       {{"1 a"}},
       2,
       ParallelStatus::NoSecondChapter,
       {"1:1 б|-", "2:2 в|-"}},
      {"a chapter the first module lacks",
       {{"1 а"}},
       {{"1 a"}, {"1 b"}},
       2,
       ParallelStatus::NoFirstChapter,
       {}},
  };
  // Each case gets its own file system with two one-book modules whose ChapterQty equals the
  // number of chapters written, so "fewer chapters" is declared as well as written.
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    AddModule(fs, "/a/", {static_cast<int>(c.first.size())});
    AddModule(fs, "/b/", {static_cast<int>(c.second.size())});
    fs.Add("/a/b1.txt", Book(c.first));
    fs.Add("/b/b1.txt", Book(c.second));
    TBible first(fs);
    TBible second(fs);
    first.Open("/a/versana.ini");
    second.Open("/b/versana.ini");
    // Reads chapter c.chapter of book 1 in both modules and pairs their verses.
    const TParallelChapter chapter = ReadParallelChapter(first, second, 1, c.chapter);
    EXPECT_EQ(chapter.Status, c.status) << c.name;
    EXPECT_EQ(Rows(chapter), c.rows) << c.name;
  }
}

TEST(ParallelChapter, ABookTheSecondModuleLacksKeepsTheFirstModulesVerses) {
  MemoryFileSystem fs;
  // /b/ declares a single book, so book 2 of /a/ has nothing to pair with; only /a/b2.txt is
  // needed because book 1 of /a/ is never read.
  AddModule(fs, "/a/", {1, 1});
  AddModule(fs, "/b/", {1});
  fs.Add("/a/b2.txt", Book({{"1 а"}}));
  fs.Add("/b/b1.txt", Book({{"1 a"}}));
  TBible first(fs);
  TBible second(fs);
  first.Open("/a/versana.ini");
  second.Open("/b/versana.ini");
  const TParallelChapter chapter = ReadParallelChapter(first, second, 2, 1);
  EXPECT_EQ(chapter.Status, ParallelStatus::NoSecondBook);
  EXPECT_EQ(chapter.SecondBook, 0);
  EXPECT_EQ(Rows(chapter), std::vector<std::string>{"1:1 а|-"});
}

TEST(ParallelChapter, AMissingBookFileOfTheSecondModuleIsAMissingChapter) {
  MemoryFileSystem fs;
  AddModule(fs, "/a/", {1});
  // /b/ declares b1.txt but the file system never holds it: the book is still matched (SecondBook
  // is 1), yet its chapter cannot be read, and the first module's verse is kept beside "-".
  AddModule(fs, "/b/", {1});
  fs.Add("/a/b1.txt", Book({{"1 а"}}));
  TBible first(fs);
  TBible second(fs);
  first.Open("/a/versana.ini");
  second.Open("/b/versana.ini");
  const TParallelChapter chapter = ReadParallelChapter(first, second, 1, 1);
  EXPECT_EQ(chapter.Status, ParallelStatus::NoSecondChapter);
  EXPECT_EQ(chapter.SecondBook, 1);
  EXPECT_EQ(Rows(chapter), std::vector<std::string>{"1:1 а|-"});
}

TEST(ParallelChapter, EachModuleShowsItsVerseNumbersAsItsDescriptionSays) {
  MemoryFileSystem fs;
  // No book files are added, because the cases hand ShownVerse the verse text itself.
  AddModule(fs, "/a/", {1}, {"ShowVerseNumbers = Y"});
  AddModule(fs, "/b/", {1}, {"ShowVerseNumbers = N"});
  TBible first(fs);
  TBible second(fs);
  first.Open("/a/versana.ini");
  second.Open("/b/versana.ini");
  const struct {
    const TBible& bible;
    const char* verse;
    const char* shown;
  } cases[] = {
      {first, "1 а", "1 а"}, {second, "1 а", "а"}, {second, "2 ", ""}, {second, "а", "а"}};
  for (const auto& c : cases)
    EXPECT_EQ(U(ShownVerse(c.bible, W(c.verse))), c.shown) << c.verse;
}

}  // namespace
}  // namespace versana
