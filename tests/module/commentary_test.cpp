// Commentary modules: the comments of a chapter, the comment a reader at a
// verse wants, pairing with a text, the references inside comments, and
// module lists that keep commentaries apart from texts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bible.h"
#include "commentary.h"
#include "fixture.h"
#include "module_list.h"
#include "parallel_chapter.h"

namespace versana {
namespace {

using test::CrLf;
using test::U;
using test::W;

// Chapters of the 66 books (only Romans' count matters to the pairing: it
// tells the usual New Testament order from the Russian one).
std::vector<int> CanonChapters() {
  // Every book gets three chapters. Index 44 is Romans, the 45th book, and it gets 16.
  std::vector<int> chapters(66, 3);
  chapters[44] = 16;  // Romans
  return chapters;
}

// A module of the given books in `folder` of `fs`; `kind` adds its
// ModuleKind line.
void AddModule(MemoryFileSystem& fs, const std::string& folder, const std::vector<int>& chapters,
               const std::string& kind = "") {
  // Every module marks chapters with <h4> and verses with <#>, so the tests pass "<#>" to
  // ChapterComments.
  std::vector<std::string> lines{"BibleName = Модуль " + folder, "ChapterSign = <h4>",
                                 "VerseSign = <#>", "Alphabet = abc",
                                 "BookQty = " + std::to_string(chapters.size())};
  // With no kind, no ModuleKind line is written, and such a module reads as a text.
  if (!kind.empty()) lines.push_back("ModuleKind = " + kind);
  // Books are numbered from 1, so chapters[b - 1] is book b's count. Each book's file is
  // b<number>.txt, which the tests add only where they need it.
  for (std::size_t b = 1; b <= chapters.size(); ++b) {
    lines.push_back("PathName = b" + std::to_string(b) + ".txt");
    lines.push_back("FullName = Book " + std::to_string(b));
    lines.push_back("ShortName = B" + std::to_string(b));
    lines.push_back("ChapterQty = " + std::to_string(chapters[b - 1]));
  }
  fs.Add(folder + "versana.ini", CrLf(lines));
}

// Comments as "verses:paragraph|paragraph", for readable comparisons.
std::vector<std::string> Shown(const std::vector<TComment>& comments, int chapter) {
  std::vector<std::string> shown;
  for (const TComment& comment : comments) {
    // CommentVerses writes the range relative to the shown chapter, such as "3-5", or "7-2:2" for
    // a range running into chapter 2.
    std::string line = CommentVerses(comment, chapter) + ":";
    for (std::size_t p = 0; p < comment.Paragraphs.size(); ++p) {
      line += (p > 0 ? "|" : "") + U(comment.Paragraphs[p]);
    }
    shown.push_back(line);
  }
  return shown;
}

TBookText Split(const std::string& utf8Book) {
  // A module object with only the two signs set is enough to split a book into chapters.
  TBible bible;
  bible.ChapterSign = "<h4>";
  bible.VerseSign = "<#>";
  TBookText book;
  bible.SplitBookText(W(utf8Book), book);
  return book;
}

TEST(ChapterComments, ReadsCommentsWithTheirRangesAndParagraphs) {
  // Chapter 1 has a three-paragraph comment and two ranges, one running into chapter 2. Chapter 2
  // has a paragraph before any verse, a verse "x" with a paragraph of its own, and two verses out
  // of order.
  const TBookText book = Split(
      "<h2>Книга</h2>\n"
      "<h4>1</h4>\n"
      "<#>1 Первый.\n"
      "Второй абзац.\n"
      "\n"
      "Третий абзац.\n"
      "<#>3-5 О трёх стихах.\n"
      "<#>7-2:2 Через главу.\n"
      "<h4>2</h4>\n"
      "Абзац без стиха.\n"
      "<#>x Номер не читается.\n"
      "Абзац его.\n"
      "<#>4 Последний.\n"
      "<#>2 Не по порядку.\n"
      "<h4>3</h4>\n");
  std::vector<TComment> comments;
  ASSERT_TRUE(ChapterComments(book, "<#>", 1, comments));
  // Plain lines join the comment above them, and the empty line makes no paragraph of its own.
  EXPECT_EQ(Shown(comments, 1),
            (std::vector<std::string>{"1:Первый.|Второй абзац.|Третий абзац.",
                                      "3-5:О трёх стихах.", "7-2:2:Через главу."}));
  ASSERT_TRUE(ChapterComments(book, "<#>", 2, comments));
  // The paragraph before the first verse and the comment at verse "x" with its paragraph are
  // dropped, and the rest come back sorted by verse, 2 before 4.
  EXPECT_EQ(Shown(comments, 2), (std::vector<std::string>{"2:Не по порядку.", "4:Последний."}));
  ASSERT_TRUE(ChapterComments(book, "<#>", 3, comments));
  // An existing chapter without comments succeeds with an empty list.
  EXPECT_TRUE(comments.empty());
  // Chapters 4 and 0 are outside the book's three chapters, so the call fails.
  EXPECT_FALSE(ChapterComments(book, "<#>", 4, comments));
  EXPECT_FALSE(ChapterComments(book, "<#>", 0, comments));
}

TEST(ChapterComments, VersesThatDoNotReadSkipTheComment) {
  // Each line must yield no comment in chapter 2. The cases are an empty number, verse 0, a
  // backward range, a range ending in chapter 1, a missing chapter, a number too large, letters
  // joined to the number, and a leading minus.
  for (const char* line : {"<#>", "<#>0 ноль", "<#>5-3 назад", "<#>5-1:2 в прошлую главу",
                           "<#>5-:2 без главы", "<#>99999999 слишком много", "<#>5x слитно",
                           "<#>-5 минус"}) {
    const TBookText book = Split(std::string("<h4>1\n<h4>2\n") + line + "\nабзац\n");
    std::vector<TComment> comments;
    // The chapter itself exists, so the call succeeds even though nothing in it reads.
    ASSERT_TRUE(ChapterComments(book, "<#>", 2, comments)) << line;
    EXPECT_TRUE(comments.empty()) << line;
  }
}

TEST(NearestComment, TheCommentCoveringTheVerseOrTheLastBeforeIt) {
  // Comments start at verse 3, cover 5-8, and run from 12 into chapter 2 verse 4.
  const TBookText book = Split("<h4>1\n<#>3 a\n<#>5-8 b\n<#>12-2:4 c\n<h4>2\n");
  std::vector<TComment> comments;
  ASSERT_TRUE(ChapterComments(book, "<#>", 1, comments));
  // Index is -1 before the first comment, and otherwise the last comment starting at or before the
  // verse. Covers says whether that comment's range includes the verse. Verse 4 falls after
  // comment 0 without being covered, and verse 40 is covered because comment 2 runs into the next
  // chapter.
  const struct {
    int verse;
    int index;
    bool covers;
  } cases[] = {{1, -1, false}, {2, -1, false}, {3, 0, true},  {4, 0, false}, {5, 1, true},
               {8, 1, true},   {9, 1, false},  {12, 2, true}, {40, 2, true}};
  for (const auto& c : cases) {
    const int found = NearestComment(comments, c.verse);
    EXPECT_EQ(found, c.index) << "verse " << c.verse;
    // -1 means no comment, so only a real index is checked for cover.
    if (found >= 0) {
      EXPECT_EQ(CommentCovers(comments[static_cast<std::size_t>(found)], 1, c.verse), c.covers)
          << "verse " << c.verse;
    }
  }
  // An empty list gives -1.
  EXPECT_EQ(NearestComment({}, 5), -1);
}

TEST(ReadCommentaryFor, PairsTheTextsBookAndSaysWhyNothingCame) {
  MemoryFileSystem fs;
  const std::vector<int> canon = CanonChapters();
  AddModule(fs, "/c/", canon, "Commentary");
  // A New Testament text: its book 4 is John, the commentary's book 43.
  std::vector<int> nt(canon.begin() + 39, canon.end());
  AddModule(fs, "/nt/", nt);
  AddModule(fs, "/odd/", {3, 3});
  // Only John (b43) and Genesis (b1) have files, so Luke's b42 cannot be read.
  fs.Add("/c/b43.txt", W("<h4>1\n<h4>2\n<h4>3\n<#>16 Так возлюбил.\n"));
  fs.Add("/c/b1.txt", W("<h4>1\n"));
  TBible commentary(fs);
  commentary.Open("/c/versana.ini");
  ASSERT_TRUE(commentary.IsLoaded);
  EXPECT_EQ(commentary.Kind, ModuleKind::Commentary);
  TBible text(fs);
  text.Open("/nt/versana.ini");
  ASSERT_TRUE(text.IsLoaded);
  EXPECT_EQ(text.Kind, ModuleKind::Text);

  // Text book 4 pairs with commentary book 43, and the result's Book carries the commentary's
  // number.
  TCommentaryChapter chapter = ReadCommentaryFor(text, 4, 3, commentary);
  EXPECT_EQ(chapter.Status, CommentaryStatus::Read);
  EXPECT_EQ(chapter.Book, 43);
  EXPECT_EQ(Shown(chapter.Comments, 3), std::vector<std::string>{"16:Так возлюбил."});

  // John's file has only three chapter signs, so the book reads but chapter 9 does not.
  EXPECT_EQ(ReadCommentaryFor(text, 4, 9, commentary).Status, CommentaryStatus::NoChapter);
  // Luke's file is missing.
  EXPECT_EQ(ReadCommentaryFor(text, 3, 1, commentary).Status, CommentaryStatus::BookUnreadable);
  // A book the text does not have pairs with nothing.
  EXPECT_EQ(ReadCommentaryFor(text, 40, 1, commentary).Status, CommentaryStatus::NoBook);
  // A text of a layout the canon cannot place pairs by number.
  TBible odd(fs);
  odd.Open("/odd/versana.ini");
  // The odd text's book 1 pairs with commentary book 1, which reads because b1.txt exists.
  chapter = ReadCommentaryFor(odd, 1, 1, commentary);
  EXPECT_EQ(chapter.Status, CommentaryStatus::Read);
  EXPECT_EQ(chapter.Book, 1);
  // ReadCommentaryChapter takes commentary book numbers directly. 67 is past the 66 books, and a
  // module never opened has no books at all.
  EXPECT_EQ(ReadCommentaryChapter(commentary, 67, 1).Status, CommentaryStatus::NoBook);
  TBible notLoaded(fs);
  EXPECT_EQ(ReadCommentaryChapter(notLoaded, 1, 1).Status, CommentaryStatus::NoBook);
}

// Memory files that count how often each is read.
class CountingFileSystem : public MemoryFileSystem {
 public:
  // Each read is counted before delegating, so the tests can see whether a file was read again.
  ReadStatus ReadFile(const std::string& path, std::string& bytes,
                      std::uint64_t limit) const override {
    ++reads_[path];
    return MemoryFileSystem::ReadFile(path, bytes, limit);
  }
  int Reads(const std::string& path) const {
    const auto found = reads_.find(path);
    return found == reads_.end() ? 0 : found->second;
  }

 private:
  // This is mutable because ReadFile is const.
  mutable std::map<std::string, int> reads_;
};

// Chapter steps within one book read its file once; another book, another
// commentary or a Clear read anew, and a book that cannot be read is tried
// again each time.
TEST(TKeptCommentaryBook, ReadsABooksFileOnceForItsChapters) {
  CountingFileSystem fs;
  const std::vector<int> canon = CanonChapters();
  AddModule(fs, "/c/", canon, "Commentary");
  AddModule(fs, "/d/", canon, "Commentary");
  AddModule(fs, "/t/", canon);
  const std::string john = "/c/b43.txt";
  fs.Add(john, W("<h4>1\n<#>1 В начале.\n<h4>2\n<h4>3\n<#>16 Так возлюбил.\n"));
  fs.Add("/c/b1.txt", W("<h4>1\n<#>1 Сотворил.\n"));
  fs.Add("/d/b43.txt", W("<h4>1\n<#>2 Иное.\n"));
  TBible c(fs);
  TBible d(fs);
  TBible text(fs);
  c.Open("/c/versana.ini");
  d.Open("/d/versana.ini");
  text.Open("/t/versana.ini");
  ASSERT_TRUE(c.IsLoaded && d.IsLoaded && text.IsLoaded);

  // kept holds only the latest book read.
  TKeptCommentaryBook kept;
  // After the first John step, John 1 and 2 reuse that read. Genesis replaces it, so "John 3
  // again" reads John a second time. Commentary d's John replaces it too, so going back to c reads
  // a third time.
  const struct {
    const char* what;
    const TBible& commentary;
    int book, chapter;
    CommentaryStatus status;
    std::vector<std::string> comments;
    int johnReads;  // reads of /c/b43.txt so far
  } steps[] = {
      {"John 3", c, 43, 3, CommentaryStatus::Read, {"16:Так возлюбил."}, 1},
      {"John 1", c, 43, 1, CommentaryStatus::Read, {"1:В начале."}, 1},
      {"John 2", c, 43, 2, CommentaryStatus::Read, {}, 1},
      {"no chapter 9", c, 43, 9, CommentaryStatus::NoChapter, {}, 1},
      {"Genesis 1", c, 1, 1, CommentaryStatus::Read, {"1:Сотворил."}, 1},
      {"John 3 again", c, 43, 3, CommentaryStatus::Read, {"16:Так возлюбил."}, 2},
      {"another commentary's John", d, 43, 1, CommentaryStatus::Read, {"2:Иное."}, 2},
      {"back to the first", c, 43, 1, CommentaryStatus::Read, {"1:В начале."}, 3},
      {"Luke, whose file is missing", c, 42, 1, CommentaryStatus::BookUnreadable, {}, 3},
      {"Luke again", c, 42, 2, CommentaryStatus::BookUnreadable, {}, 3},
  };
  for (const auto& step : steps) {
    // The text has the canon layout, so its book numbers equal the commentary's.
    const TCommentaryChapter got = kept.Read(text, step.book, step.chapter, step.commentary);
    EXPECT_EQ(got.Status, step.status) << step.what;
    EXPECT_EQ(got.Book, step.book) << step.what;
    EXPECT_EQ(Shown(got.Comments, step.chapter), step.comments) << step.what;
    EXPECT_EQ(fs.Reads(john), step.johnReads) << step.what;
  }
  // The missing Luke file was tried on both Luke steps, since a failed read keeps nothing.
  EXPECT_EQ(fs.Reads("/c/b42.txt"), 2);

  // The commentary's files changed: what is kept is dropped.
  kept.Read(text, 43, 1, c);
  // The failed Luke reads left John unkept, so this is John's fourth read.
  EXPECT_EQ(fs.Reads(john), 4);
  fs.Add(john, W("<h4>1\n<#>1 Заново.\n"));
  // Without Clear, the John kept from the read above would be returned and the new comment missed.
  // With it, the changed file is read a fifth time.
  kept.Clear();
  EXPECT_EQ(Shown(kept.Read(text, 43, 1, c).Comments, 1), std::vector<std::string>{"1:Заново."});
  EXPECT_EQ(fs.Reads(john), 5);
  // Book 99 is not in the text, so it pairs with nothing.
  EXPECT_EQ(kept.Read(text, 99, 1, c).Status, CommentaryStatus::NoBook);
}

TEST(ReadCommentaryChapter, ACommentOfSeveralMegabytesIsReadWhole) {
  MemoryFileSystem fs;
  AddModule(fs, "/c/", {2}, "Commentary");
  // 6u << 20 is 6 MiB of 'a', used as both paragraphs of verse 1, so the comment exceeds 12 MiB.
  const std::string huge(6u << 20, 'a');
  fs.Add("/c/b1.txt", "<h4>1\n<#>1 " + huge + "\n" + huge + "\n<#>2 short\n<h4>2\n");
  TBible commentary(fs);
  commentary.Open("/c/versana.ini");
  const TCommentaryChapter chapter = ReadCommentaryChapter(commentary, 1, 1);
  ASSERT_EQ(chapter.Status, CommentaryStatus::Read);
  ASSERT_EQ(chapter.Comments.size(), 2u);
  ASSERT_EQ(chapter.Comments[0].Paragraphs.size(), 2u);
  // The first paragraph keeps its full size, and verse 2 after it still reads.
  EXPECT_EQ(chapter.Comments[0].Paragraphs[0].size(), huge.size());
  EXPECT_EQ(chapter.Comments[1].Paragraphs[0], "short");
}

TEST(ParseCommentReference, ReadsTheHotSpotForm) {
  // Book numbers follow canon order: Gen 1, Ps 19, Jer 24, 1Cor 46, Rev 66. A reference without
  // verses gives verse 1 to kWholeChapter.
  const struct {
    const char* text;
    int book;
    int chapter;
    int from;
    int to;
  } good[] = {{"Jer 4:23-27", 24, 4, 23, 27}, {"1Cor 13:4", 46, 13, 4, 4},
              {"Gen 1", 1, 1, 1, kWholeChapter}, {"Rev 22:21", 66, 22, 21, 21},
              {"Ps 23:1-6", 19, 23, 1, 6}};
  for (const auto& c : good) {
    int book = 0;
    ParsedReference ref;
    ASSERT_TRUE(ParseCommentReference(c.text, book, ref)) << c.text;
    EXPECT_EQ(book, c.book) << c.text;
    EXPECT_EQ(ref.Chapter, c.chapter) << c.text;
    EXPECT_EQ(ref.FromVerse, c.from) << c.text;
    EXPECT_EQ(ref.ToVerse, c.to) << c.text;
    // OsisBookName of the parsed book must spell the text before the space, for example "Jer" for
    // 24.
    EXPECT_EQ(OsisBookName(book) + " ", std::string(c.text).substr(0, OsisBookName(book).size() + 1));
  }
  // The rejected forms include missing parts, the backward range 5-3, a lower-case name, Tob (not
  // among the 66), chapter or verse 0, a trailing space or letter, a huge chapter, and a double
  // space.
  for (const char* bad : {"", "Jer", "Jer ", "Jer 4:", "Jer 4:5-", "Jer 4:5-3", "jer 4:5", "Tob 1:1",
                          "Jer 0:1", "Jer 4:0", "Jer 4:5 ", "Jer 4:5x", "Jer 999999:1", "Jer  4:5"}) {
    int book = 0;
    ParsedReference ref;
    EXPECT_FALSE(ParseCommentReference(bad, book, ref)) << "'" << bad << "'";
  }
  // 0 and 67 lie outside 1 to 66 and give an empty name.
  EXPECT_EQ(OsisBookName(0), "");
  EXPECT_EQ(OsisBookName(67), "");
}

TEST(ModuleKind, ReadFromTheDescriptionAnUnknownKindIsAText) {
  // Kind names match whatever their case, and any other name, or none, means a text.
  EXPECT_EQ(ModuleKindOf("Commentary"), ModuleKind::Commentary);
  EXPECT_EQ(ModuleKindOf("commentary"), ModuleKind::Commentary);
  EXPECT_EQ(ModuleKindOf("Atlas"), ModuleKind::Text);
  EXPECT_EQ(ModuleKindOf(""), ModuleKind::Text);
  MemoryFileSystem fs;
  AddModule(fs, "/c/", {1}, "Commentary");
  AddModule(fs, "/t/", {1});
  // ReadModuleTitle reports the same kind that the ModuleKind line gives.
  EXPECT_EQ(ReadModuleTitle("/c/versana.ini", fs).Kind, ModuleKind::Commentary);
  EXPECT_EQ(ReadModuleTitle("/t/versana.ini", fs).Kind, ModuleKind::Text);
  // Reopening a module object for a text forgets the commentary's kind.
  TBible bible(fs);
  bible.Open("/c/versana.ini");
  bible.Open("/t/versana.ini");
  EXPECT_EQ(bible.Kind, ModuleKind::Text);
}

TEST(ListModuleFiles, CommentariesAreListedApartAndNeverTheDefaultText) {
  // A real folder under the test temp directory is used, and the process id keeps concurrent runs
  // apart.
  const std::string folder = ::testing::TempDir() + "commentary_list_" + std::to_string(::getpid()) + "/";
  ::mkdir(folder.c_str(), 0755);
  // Each module gets its own folder holding a description with no books.
  const auto module = [&folder](const std::string& name, const std::string& kind) {
    ::mkdir((folder + name).c_str(), 0755);
    std::ofstream(folder + name + "/versana.ini")
        << "BibleName=" << name << "\nBookQty=0\n" << (kind.empty() ? "" : "ModuleKind=" + kind + "\n");
  };
  module("a_comm", "Commentary");
  module("b_text", "");
  module("c_comm", "commentary");
  // The default listing holds only the text. Commentaries, whatever the case of their kind, appear
  // only when asked for by kind.
  EXPECT_EQ(ListModuleFiles(folder),
            std::vector<std::string>{folder + "b_text/versana.ini"});
  EXPECT_EQ(ListModuleFiles(folder, ModuleKind::Commentary),
            (std::vector<std::string>{folder + "a_comm/versana.ini", folder + "c_comm/versana.ini"}));
  // a_comm sorts first, yet the default is b_text because a commentary is never chosen.
  EXPECT_EQ(DefaultModuleFile(folder), folder + "b_text/versana.ini");
}

}  // namespace
}  // namespace versana
