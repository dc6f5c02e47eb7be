// The core against real files: module folders, and malformed books and
// descriptions that must neither crash nor hang.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "bible.h"
#include "fixture.h"
#include "crossref.h"
#include "module_list.h"
#include "path_match.h"

namespace versana {
namespace {

class TempFolder {
 public:
  // Same layout as the folder helper in the folders test: a fresh mkdtemp folder with a trailing
  // '/', removed with everything in it when the object is destroyed.
  TempFolder() {
    char pattern[] = "/tmp/versana-core-XXXXXX";
    path_ = mkdtemp(pattern);
    path_ += "/";
  }
  ~TempFolder() { [[maybe_unused]] int rc = std::system(("rm -rf '" + path_ + "'").c_str()); }
  const std::string& path() const { return path_; }
  // Binary mode keeps CR, LF and NUL bytes exactly as given.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string full = path_ + name;
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
  }
  // Makes a single level, ignoring failure, and returns the path with '/'.
  std::string Folder(const std::string& name) const {
    const std::string full = path_ + name;
    ::mkdir(full.c_str(), 0755);
    return full + "/";
  }

 private:
  std::string path_;
};

TEST(ModuleList, ListsFoldersHoldingADescriptionInNameOrder) {
  TempFolder dir;
  // Only visible subfolders holding a versana.ini file count as modules: .hidden, empty, the plain
  // file and a folder named versana.ini are all left out.
  for (const char* name : {"zeta", "alpha", "russian", ".hidden", "empty", "Beta"}) {
    dir.Folder(name);
    if (std::string(name) != "empty") dir.Write(std::string(name) + "/versana.ini", "BookQty=0");
  }
  dir.Write("plain", "not a folder");
  dir.Folder("dironly");
  dir.Folder("dironly/versana.ini");  // a folder named like the file is no module
  const std::string p = dir.path();
  // The order is by bytes, so "Beta" comes before "alpha".
  EXPECT_EQ(ListModuleFiles(p),
            (std::vector<std::string>{p + "Beta/versana.ini", p + "alpha/versana.ini",
                                      p + "russian/versana.ini", p + "zeta/versana.ini"}));
  // DefaultModuleFile prefers the russian module, falls back to the first listed one, and with
  // none listed still returns the russian path under the folder.
  EXPECT_EQ(DefaultModuleFile(p), p + "russian/versana.ini");
  // Without a separator at the end one is added.
  EXPECT_EQ(ListModuleFiles(p.substr(0, p.size() - 1)).size(), 4u);

  std::system(("rm -rf '" + p + "russian'").c_str());
  EXPECT_EQ(DefaultModuleFile(p), p + "Beta/versana.ini");
  TempFolder none;
  EXPECT_TRUE(ListModuleFiles(none.path()).empty());
  EXPECT_EQ(DefaultModuleFile(none.path()), none.path() + "russian/versana.ini");
  EXPECT_TRUE(ListModuleFiles("/no/such/folder/").empty());
}

TEST(ModuleList, FindsTheDescriptionWhateverTheCaseOfItsName) {
  TempFolder dir;
  for (const char* name : {"a", "b", "c", "russian"}) dir.Folder(name);
  // The description name is matched without regard to case, but "versana.ini.bak" is another name.
  dir.Write("a/Versana.ini", "BookQty=0");
  dir.Write("b/VERSANA.INI", "BookQty=0");
  dir.Write("c/versana.ini.bak", "BookQty=0");
  dir.Write("russian/VERSANA.ini", "BookQty=0");
  const std::string p = dir.path();
  EXPECT_EQ(ListModuleFiles(p), (std::vector<std::string>{p + "a/Versana.ini", p + "b/VERSANA.INI",
                                                          p + "russian/VERSANA.ini"}));
  EXPECT_EQ(DefaultModuleFile(p), p + "russian/VERSANA.ini");
  // The exact name wins over another spelling beside it.
  dir.Write("a/versana.ini", "BookQty=0");
  // When the exact lowercase name exists beside another spelling, the exact one is returned; a
  // folder with no description gives "".
  EXPECT_EQ(FindDescriptionFile(DefaultFileSystem(), p + "a/"), p + "a/versana.ini");
  EXPECT_EQ(FindDescriptionFile(DefaultFileSystem(), p + "c/"), "");
}

TEST(ModulePaths, WindowsPathsFindTheFilesOnDisk) {
  MemoryFileSystem fs;
  const std::string utf8Name = "/m/Книги/Бытие.txt";  // UTF-8 on disk
  for (const std::string& path : {std::string("/m/books/gen.txt"), std::string("/m/exod.txt"),
                                  std::string("/m/Lev.Txt"), std::string("/m/lev.txt"),
                                  utf8Name, test::W("/m/Числа.txt")}) {
    fs.Add(path, "x");
  }
  const CodePage& cp1251 = Cp1251Page();
  // Backslashes become '/', and each segment is matched without regard to case. The exact name
  // wins; otherwise the first match in byte order wins ('L' sorts before 'l', so "Lev.Txt" is
  // chosen). A 1251 name also finds a UTF-8 name on disk. With no match the joined path is
  // returned as is, keeping "..", and "" gives the folder.
  const struct {
    std::string pathName;  // 1251, as the description gives it
    std::string found;
  } cases[] = {
      {"books\\gen.txt", "/m/books/gen.txt"},
      {"BOOKS\\GEN.TXT", "/m/books/gen.txt"},
      {"books/gen.txt", "/m/books/gen.txt"},
      {"EXOD.TXT", "/m/exod.txt"},
      {"lev.txt", "/m/lev.txt"},            // the exact name first
      {"LEV.TXT", "/m/Lev.Txt"},            // else the first in byte order
      {test::W("КНИГИ\\бытие.TXT"), utf8Name},  // 1251 name, UTF-8 on disk
      {test::W("числа.TXT"), test::W("/m/Числа.txt")},  // 1251 on disk too
      {"missing.txt", "/m/missing.txt"},
      {"books\\..\\exod.txt", "/m/books/../exod.txt"},
      {"", "/m/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveModulePath(fs, "/m/", c.pathName, cp1251), c.found) << test::U(c.pathName);
  }
}

// A module as Windows users make them, read through the core: every book
// opens and a search of the whole module finds a verse in each.
TEST(ModulePaths, AWindowsModuleReadsAndSearchesWhole) {
  // The module written here must show up as the only module, with its description named
  // VERSANA.INI in upper case, and each of its three books must open at chapter 1.
  TempFolder dir;
  const std::string folder = dir.Folder("win");
  test::WriteWindowsModule(folder);
  const std::vector<std::string> files = ListModuleFiles(dir.path());
  ASSERT_EQ(files, std::vector<std::string>{folder + "VERSANA.INI"});
  EXPECT_EQ(test::U(ReadModuleName(files[0])), "Модуль из Windows");
  TBible bible;
  bible.Open(files[0]);
  ASSERT_TRUE(bible.IsLoaded);
  const char* expected[] = {"", "1 Да будет свет в Бытии", "1 Свет в Исходе", "1 Свет в Левите"};
  for (int book = 1; book <= 3; ++book) {
    std::string reference, text;
    bible.GetPassage(true, book, 1, 1, 1000, reference, text);
    EXPECT_EQ(test::U(text), expected[book]) << book;
  }
  std::vector<TSearchRecord> words;
  // An uppercase term must still find the verse in each book, so the search matches without regard
  // to case.
  ASSERT_EQ(PrepareSearchWords(bible, test::W("СВЕТ"), "", false, words), SearchTermStatus::Ok);
  std::vector<VerseCode> found;
  bible.Searching = true;
  for (int book = 1; book <= 3; ++book) {
    bible.SearchBook(book, words, static_cast<int>(words.size()), false, true, false, found);
  }
  // Searching staying true shows every book was read, since an unreadable book clears it, as the
  // malformed-book tests show.
  EXPECT_TRUE(bible.Searching) << "the search stopped at a book it could not read";
  EXPECT_EQ(found, (std::vector<VerseCode>{MakeVerseCode(1, 1, 1), MakeVerseCode(2, 1, 1),
                                     MakeVerseCode(3, 1, 1)}));
}

class MalformedBooks : public ::testing::Test {
 protected:
  // Each test starts from a loaded one-book description, and then rewrites 01.txt beside it for
  // each case.
  void SetUp() override {
    ini = dir.Write("versana.ini", test::GenesisDescription());
    bible.Open(ini);
    ASSERT_TRUE(bible.IsLoaded);
  }
  // GetPassage and a search of book 1 end, whatever the book holds.
  void ReadAndSearch(const std::string& name, const std::string& expectedText) {
    std::string reference, text;
    bible.GetPassage(true, 1, 1, 1, 1000, reference, text);
    EXPECT_EQ(test::U(text), expectedText) << name;
    std::vector<TSearchRecord> words{{test::W("слово"), true}};
    std::vector<VerseCode> found;
    bible.Searching = true;
    bible.SearchBook(1, words, 1, false, true, false, found);
    // This only bounds the count; the check is that the search ends with a sane result, whatever
    // it finds.
    EXPECT_TRUE(found.size() < 1000000) << name;
  }
  TempFolder dir;
  std::string ini;
  TBible bible;
};

TEST_F(MalformedBooks, BinaryLongLineDirectoryEmptyAndMissing) {
  // A fixed seed makes the random bytes, and so any failure, repeat on every run.
  std::mt19937 random(7);
  std::string binary(200000, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  binary[0] = 'x';  // the text ends at its first NUL; start with some
  dir.Write("01.txt", binary);
  ReadAndSearch("binary", "Быт 1 ???");

  std::string noNul = binary;
  for (char& c : noNul) if (c == '\0') c = '<';
  dir.Write("01.txt", noNul);
  std::string reference, text;
  bible.GetPassage(true, 1, 1, 1, 1000, reference, text);  // anything but a crash

  // One 10 MiB verse. The passage is "1 " (2 bytes) plus the run of 'a', plus " слово", with no
  // line end, and the search still finds the word once.
  dir.Write("01.txt", test::W("<h4>1\r\n<p>1 ") + std::string(10 * 1024 * 1024, 'a') +
                          test::W(" слово\r\n"));
  bible.GetPassage(true, 1, 1, 1, 1000, reference, text);
  EXPECT_EQ(text.size(), 10u * 1024 * 1024 + 2 + test::W(" слово").size());
  std::vector<TSearchRecord> words{{test::W("слово"), true}};
  std::vector<VerseCode> found;
  bible.Searching = true;
  EXPECT_EQ(bible.SearchBook(1, words, 1, false, true, false, found), 1);

  dir.Write("01.txt", "");
  ReadAndSearch("empty", "Быт 1 ???");

  ::unlink((dir.path() + "01.txt").c_str());
  // A missing book, or a folder where the book should be, gives "---" and stops the search by
  // clearing Searching.
  ReadAndSearch("missing", "---");
  EXPECT_FALSE(bible.Searching);

  dir.Folder("01.txt");
  ReadAndSearch("directory", "---");
  EXPECT_FALSE(bible.Searching);
}

// A file may claim any size without taking disk space: a sparse book,
// description or xref.dat of 2 TB is refused for its size, and says so,
// instead of exhausting memory. A file at its limit is still read.
TEST_F(MalformedBooks, SparseFilesOfAnySizeAreRefusedNotRead) {
  // truncate grows the empty file to the given size without writing data, so the size costs no
  // disk space.
  const auto sparse = [this](const std::string& name, std::uint64_t size) {
    const std::string path = dir.Write(name, "");
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0) << path;
  };
  // 2 << 40 bytes is 2 TiB.
  constexpr std::uint64_t kHuge = 2ull << 40;
  sparse("01.txt", kHuge);
  EXPECT_TRUE(bible.BookTooLarge(1));
  ReadAndSearch("2 TB book", "Быт 1 ???");
  EXPECT_FALSE(bible.Searching);
  // A book of exactly kMaxBookFileSize is accepted; being all NUL bytes, it reads as empty text,
  // and the search carries on.
  sparse("01.txt", kMaxBookFileSize);  // NUL bytes: an empty text, but read
  EXPECT_FALSE(bible.BookTooLarge(1));
  ReadAndSearch("book at its limit", "Быт 1 ???");
  EXPECT_TRUE(bible.Searching);

  // An oversized description is not loaded and sets DescriptionTooLarge, and ReadModuleTitle flags
  // it as TooLarge too. Opening a normal description afterwards clears the flag.
  sparse("big.ini", kHuge);
  TBible other;
  other.Open(dir.path() + "big.ini");
  EXPECT_FALSE(other.IsLoaded);
  EXPECT_TRUE(other.DescriptionTooLarge);
  EXPECT_TRUE(ReadModuleTitle(dir.path() + "big.ini").TooLarge);
  other.Open(ini);
  EXPECT_TRUE(other.IsLoaded);
  EXPECT_FALSE(other.DescriptionTooLarge);
  EXPECT_FALSE(ReadModuleTitle(ini).TooLarge);

  // An oversized xref.dat loads nothing and reports an error whose text contains "larger than".
  sparse("xref.dat", kHuge);
  CrossRefTable table;
  std::string error;
  table.LoadCrossRefs(dir.path(), [&error](const std::string& text) { error = text; });
  EXPECT_EQ(table.CrossRefCount(), 0);
  EXPECT_NE(error.find("larger than"), std::string::npos) << error;

  std::string bytes;
  // With a limit of 100 bytes, ReadFile refuses the file as TooLarge and leaves the buffer empty.
  EXPECT_EQ(DefaultFileSystem().ReadFile(dir.path() + "xref.dat", bytes, 100), ReadStatus::TooLarge);
  EXPECT_TRUE(bytes.empty());
}

// Lone CR ends a line as CR LF and LF do: passages and the search read a
// CR-only book as they read the same book with CR LF.
TEST_F(MalformedBooks, LoneCrLineEndsReadAsAnyOther) {
  std::string crLf = test::BookText({3, 2});
  crLf += test::W("<h4>Глава 3\r\n");
  // Chapter 3 gets 900 verses, so verse numbers of one, two and three digits all appear.
  for (int v = 1; v <= 900; ++v) crLf += test::W("<p>" + std::to_string(v) + " слово " + std::to_string(v) + "\r\n");
  std::string crOnly;
  // Each CR of a CR LF pair is dropped first, and then every LF becomes CR, so crOnly ends its
  // lines with lone CRs only.
  for (std::size_t i = 0; i < crLf.size(); ++i) {
    if (!(crLf[i] == '\r' && i + 1 < crLf.size() && crLf[i + 1] == '\n')) crOnly += crLf[i];
  }
  for (char& c : crOnly) if (c == '\n') c = '\r';
  ASSERT_EQ(crOnly.find('\n'), std::string::npos);
  std::vector<std::string> texts;
  std::vector<std::vector<VerseCode>> founds;
  for (const std::string& book : {crLf, crOnly}) {
    dir.Write("01.txt", book);
    std::string text, reference;
    // Asks for the last two verses of chapter 3, which sit at the very end of the file, where a
    // line end is most easily misread.
    bible.GetPassage(true, 1, 3, 899, 900, reference, text);
    texts.push_back(text + "|" + reference);
    std::vector<TSearchRecord> words{{test::W("слово"), true}};
    std::vector<VerseCode> found;
    bible.Searching = true;
    bible.SearchBook(1, words, 1, false, true, false, found);
    founds.push_back(found);
  }
  // StripMarkup sets a three-digit verse number apart with a second blank.
  EXPECT_EQ(test::U(texts[0]), "899  слово 899\r\n900  слово 900|Быт3:899,900");
  // Passage text, reference and search results must be identical for both line-end styles.
  EXPECT_EQ(texts[1], texts[0]);
  ASSERT_EQ(founds[0].size(), 900u);
  EXPECT_EQ(founds[1], founds[0]);
  // CR, LF and CR LF each end exactly one line: "\r\r" gives an empty line, while "\r\n" does not.
  EXPECT_EQ(SplitLines("a\rb\r\rc\r\nd\ne"),
            (std::vector<std::string>{"a", "b", "", "c", "d", "e"}));
}

// A module's book and font paths stay in the folder that holds the
// modules: a sibling module's book is read, /etc/passwd is not.
TEST(ModulePaths, BookAndFontPathsStayInTheModulesFolder) {
  TempFolder dir;
  // Book paths resolve from kjv/, one level below the modules folder dir. One ".." reaches the
  // sibling web/ or secret.txt and stays inside, while the seven-step climb and the absolute
  // /etc/passwd leave.
  const std::string kjv = dir.Folder("kjv");
  dir.Folder("web");
  dir.Write("web/01.txt", "<h4>1\r\n<p>1 In the beginning\r\n");
  dir.Write("secret.txt", "<h4>1\r\n<p>1 secret\r\n");
  dir.Write("kjv/font.ttf", "font");
  dir.Write("kjv/versana.ini",
            "ChapterSign=<h4>\r\nVerseSign=<p>\r\nAlphabet=abcdefghijklmnopqrstuvwxyz\r\n"
            "DesiredFontPath=..\\..\\..\\usr\\share\\fonts\\x.ttf\r\nBookQty=4\r\n"
            "PathName=..\\web\\01.txt\r\nShortName=Gen\r\nChapterQty=1\r\n"
            "PathName=..\\..\\..\\..\\..\\..\\..\\etc\\passwd\r\nShortName=Ex\r\nChapterQty=1\r\n"
            "PathName=/etc/passwd\r\nShortName=Lev\r\nChapterQty=1\r\n"
            "PathName=../secret.txt\r\nShortName=Num\r\nChapterQty=1\r\n");
  TBible bible;
  bible.Open(kjv + "versana.ini");
  ASSERT_TRUE(bible.IsLoaded);
  // Books 2 and 3 are flagged, as is the font path climbing three levels; a font outside the
  // modules folder yields no file.
  EXPECT_EQ(bible.BooksOutsideModules(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(bible.FontOutsideModules());
  EXPECT_EQ(bible.DesiredFontFile(), "");
  const char* expected[] = {"", "1 In the beginning", "---", "---", "1 secret"};
  for (int book = 1; book <= 4; ++book) {
    std::string reference, text;
    bible.GetPassage(true, book, 1, 1, 1000, reference, text);
    EXPECT_EQ(text, expected[book]) << book;
    std::vector<TSearchRecord> words{{"root", true}};
    std::vector<VerseCode> found;
    bible.Searching = true;
    bible.SearchBook(book, words, 1, false, false, false, found);
    // A book outside the modules folder reads as "---" and clears Searching, just like a missing
    // book.
    EXPECT_EQ(bible.Searching, book != 2 && book != 3) << book;
  }
  // A plain relative font name stays inside and resolves against the module's own folder.
  bible.DesiredFontPath = "font.ttf";
  EXPECT_FALSE(bible.FontOutsideModules());
  EXPECT_EQ(bible.DesiredFontFile(), kjv + "font.ttf");
}

TEST(ModulePaths, WhichPathsLeaveTheModulesFolder) {
  // Paths count from a module's folder one level below the modules folder. One net ".." stays
  // inside and two leave: "a/../../web/01.txt" nets one and stays, while "web/../../../x" nets two
  // and leaves. A leading '/' or '\\' leaves, and "" stays.
  const struct {
    const char* path;
    bool leaves;
  } cases[] = {
      {"01.txt", false},           {"books\\01.txt", false},    {"..\\web\\01.txt", false},
      {"../web/01.txt", false},    {"./../x.txt", false},       {"a/../../web/01.txt", false},
      {"", false},                 {"..\\..\\etc\\passwd", true}, {"../../x", true},
      {"/etc/passwd", true},       {"\\etc\\passwd", true},    {"a\\..\\..\\..\\x", true},
      {"..", false},               {"../..", true},             {"web/../../../x", true},
  };
  for (const auto& c : cases) EXPECT_EQ(LeavesModulesFolder(c.path), c.leaves) << c.path;
}

TEST(MalformedDescriptions, NeverCrash) {
  TempFolder dir;
  std::mt19937 random(11);
  std::string binary(100000, '\0');
  // % 255 + 1 yields bytes 1 to 255, never NUL, so the whole 100000 bytes are read as text.
  for (char& c : binary) c = static_cast<char>(random() % 255 + 1);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"binary", binary},
      {"empty", ""},
      {"long line", "BibleName=" + std::string(10 * 1024 * 1024, 'n')},
      {"only NUL", std::string(100, '\0')},
  };
  for (const auto& c : cases) {
    TBible bible;
    const std::string path = dir.Write("versana.ini", c.bytes);
    // Open may raise IntegerValueError on a malformed number; it is caught so every case still
    // reaches its checks.
    try {
      bible.Open(path);
    } catch (const IntegerValueError&) {
      // a clear error is fine; a crash is not
    }
    // Whatever the bytes, BookQty stays within kMaxBooks, and ReadModuleName on the same file must
    // return.
    EXPECT_LE(bible.BookQty, kMaxBooks) << c.name;
    ReadModuleName(path);
  }
  TBible bible;
  // A folder named like a description file does not load.
  dir.Folder("folder.ini");
  bible.Open(dir.path() + "folder.ini");
  EXPECT_FALSE(bible.IsLoaded);
}

}  // namespace
}  // namespace versana
