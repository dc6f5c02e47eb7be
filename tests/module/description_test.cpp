// Opening a module from its description file.
#include <gtest/gtest.h>

#include "bible.h"
#include "fixture.h"

namespace versana {
namespace {

using test::CrLf;
using test::U;
using test::W;

// A description of `books` book groups declaring BookQty `qty`.
std::string Groups(int books, int qty) {
  // Each group puts PathName first, then FullName, then ShortName "К<i> Кн" and ChapterQty i, so
  // book i's first abbreviation is "К<i>" and its chapter count is i.
  std::vector<std::string> lines{"BookQty=" + std::to_string(qty)};
  for (int i = 1; i <= books; ++i) {
    lines.push_back("PathName=" + std::to_string(i) + ".txt");
    lines.push_back("FullName=Книга " + std::to_string(i));
    lines.push_back("ShortName=К" + std::to_string(i) + " Кн");
    lines.push_back("ChapterQty=" + std::to_string(i));
  }
  return CrLf(lines);
}

class Description : public ::testing::Test {
 protected:
  // Opens a description given as UTF-8 lines.
  void OpenLines(const std::vector<std::string>& lines) { OpenText(CrLf(lines)); }
  // Every Open in a test reads /m/versana.ini from the shared memory file system, so the latest
  // Add decides what is read.
  void OpenText(const std::string& text) {
    fs.Add("/m/versana.ini", text);
    bible.Open("/m/versana.ini");
  }
  MemoryFileSystem fs;
  // Built over fs so that Open reads from memory rather than disk.
  TBible bible{fs};
};

TEST_F(Description, CreateLeavesEverythingEmptyAndTheLetterTableZero) {
  EXPECT_FALSE(bible.IsLoaded);
  EXPECT_EQ(bible.BookQty, 0);
  EXPECT_FALSE(bible.IsBible);
  // All 256 entries of the letter table are zero before any Open, while an opened module fills
  // them with blanks or letters.
  for (int c = 0; c < 256; ++c) EXPECT_EQ(bible.LetterTable[c], 0) << c;
}

TEST_F(Description, BookCountMustMatchThePathNameLines) {
  const struct {
    int books, qty;
    bool loaded;
  } cases[] = {{66, 66, true}, {65, 66, false}, {0, 0, true}, {3, 2, false},
               {300, 300, true}, {301, 301, false}, {301, 300, false}, {2, 400, false},
               {0, -1, false}};
  // A module loads only when the declared BookQty equals the number of PathName groups and lies in
  // the accepted range. 65 groups declaring 66 fail, -1 fails, and 2 groups declaring 400 fail.
  for (const auto& c : cases) {
    // A fresh TBible per case, so fields stored by an earlier case cannot satisfy the checks of
    // this one.
    bible = TBible(fs);
    OpenText(Groups(c.books, c.qty));
    const std::string name = std::to_string(c.books) + " groups, BookQty " +
                             std::to_string(c.qty);
    EXPECT_EQ(bible.IsLoaded, c.loaded) << name;
    // BookQty stays at or below kMaxBooks even when the file declares or holds more.
    EXPECT_LE(bible.BookQty, kMaxBooks) << name;
    // kept caps the checked book at kMaxBooks, so for oversized cases only the last book within
    // the limit is expected to be stored.
    const int kept = std::min(c.books, kMaxBooks);
    if (kept > 0) {
      EXPECT_EQ(bible.PathName[kept], std::to_string(kept) + ".txt") << name;
      EXPECT_EQ(bible.ChapterQty[kept], kept) << name;
      EXPECT_EQ(U(bible.FirstShortName[kept]), "К" + std::to_string(kept)) << name;
    }
  }
}

TEST_F(Description, NoBookQtyAndNoBooksIsCompleteWithZeroBooks) {
  // With no BookQty line and no groups, zero books are declared and zero are found, which counts
  // as complete.
  OpenLines({"BibleName=Пусто"});
  EXPECT_TRUE(bible.IsLoaded);
  EXPECT_EQ(bible.BookQty, 0);
}

TEST_F(Description, KeysValuesAndSkippedLines) {
  // Key and value are trimmed of blanks around the first '='. A value holding "//" comes out
  // empty. A line without '=' is its own untrimmed key with an empty value, and further '=' signs
  // stay in the value.
  const struct {
    const char* line;
    const char* key;
    const char* value;
  } cases[] = {
      {"BibleName = Пример", "BibleName", "Пример"},
      {"  PathName =  01.txt ", "PathName", "01.txt"},
      {"FullName=Бытие // Genesis", "FullName", ""},
      {"// BookQty=66", "// BookQty", ""},
      {"no equals sign", "no equals sign", ""},
      {"  spaced  ", "  spaced  ", ""},
      {"Key=", "Key", ""},
      {"a=b=c", "a", "b=c"},
      {"=v", "", "v"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U(LineKey(W(c.line))), c.key) << c.line;
    EXPECT_EQ(U(LineValue(W(c.line))), c.value) << c.line;
  }
}

TEST_F(Description, BooleansAreTrueOnlyForY) {
  // Only a lone Y, in either case after trimming, is true. "Y // yes" is skipped, so IsBible keeps
  // its default, which is true.
  const struct {
    const char* line;
    bool value;
  } cases[] = {{"Bible=Y", true},    {"Bible = y", true}, {"Bible=yes", false},
               {"Bible=n", false},   {"Bible=1", false},  {"Bible=Y // yes", true /*skipped*/}};
  for (const auto& c : cases) {
    OpenLines({c.line});
    EXPECT_EQ(bible.IsBible, c.value) << c.line;
  }
}

TEST_F(Description, DefaultsOfOpenAndWhatIsKeptFromTheModuleBefore) {
  // The first module sets every field away from its default, so the second Open shows which fields
  // are reset.
  OpenLines({"BibleName=A", "BibleShortName=a", "Bible=n", "ShowVerseNumbers=n",
             "OldTestament=n", "NewTestament=n", "Apocrypha=y", "Alphabet=abc",
             "DesiredFontName=F", "DesiredFontPath=f.ttf", "DesiredFontCharset=204",
             "ParagraphSkips=2", "ChapterSign=<h4>", "VerseSign=<p>", "BookQty=0"});
  ASSERT_TRUE(bible.IsLoaded);
  EXPECT_EQ(bible.DesiredFontCharset, 204);
  // Opening again resets names, flags, font fields and ParagraphSkips to their defaults, while
  // Alphabet, ChapterSign and VerseSign keep the first module's values.
  OpenLines({"BookQty=0"});
  ASSERT_TRUE(bible.IsLoaded);
  EXPECT_EQ(bible.BibleName, "");
  EXPECT_EQ(bible.BibleShortName, "");
  EXPECT_TRUE(bible.IsBible);
  EXPECT_TRUE(bible.ShowVerseNumbers);
  EXPECT_TRUE(bible.OldTestament);
  EXPECT_TRUE(bible.NewTestament);
  EXPECT_FALSE(bible.Apocrypha);
  EXPECT_EQ(bible.DesiredFontName, "");
  EXPECT_EQ(bible.DesiredFontPath, "");
  EXPECT_EQ(bible.DesiredFontCharset, 0);
  EXPECT_EQ(bible.ParagraphSkips, 0);
  EXPECT_EQ(bible.Alphabet, "abc");
  EXPECT_EQ(bible.ChapterSign, "<h4>");
  EXPECT_EQ(bible.VerseSign, "<p>");
}

TEST_F(Description, KeysAreCaseSensitiveAndTheLaterLineWins) {
  // "biblename" and "bookqty" do not match their keys, so BibleName takes the later exact line and
  // BookQty stays at zero.
  OpenLines({"BibleName=First", "biblename=lower", "BibleName=Second", "bookqty=66"});
  EXPECT_EQ(bible.BibleName, "Second");
  EXPECT_TRUE(bible.IsLoaded);  // 'bookqty' is no key: zero books declared
  EXPECT_EQ(bible.BookQty, 0);
}

TEST_F(Description, FirstAbbreviationIsSetByTheLinesAfterShortName) {
  // The first word of ShortName goes to FirstShortName only once a later line of the same group
  // follows it: ChapterQty here, or an unknown key in the third Open. With ShortName last, the
  // previous module's value remains.
  OpenLines({"BookQty=1", "PathName=01.txt", "FullName=Бытие", "ShortName=Быт. Бт. Бытие",
             "ChapterQty=50"});
  EXPECT_EQ(U(bible.FirstShortName[1]), "Быт.");
  // ChapterQty before ShortName: the first abbreviation stays as it was.
  OpenLines({"BookQty=1", "PathName=01.txt", "ChapterQty=50", "ShortName=Исх Исход"});
  EXPECT_EQ(U(bible.FirstShortName[1]), "Быт.");
  EXPECT_EQ(U(bible.ShortName[1]), "Исх Исход");
  // Any unknown key after ShortName sets it too.
  OpenLines({"BookQty=1", "PathName=01.txt", "ShortName=Лев Левит", "bookqty=1"});
  EXPECT_EQ(U(bible.FirstShortName[1]), "Лев");
}

TEST_F(Description, CommentedValueKeepsThePreviousFullName) {
  OpenLines({"BookQty=1", "PathName=01.txt", "FullName=Бытие"});
  // The commented value is skipped, so FullName[1] keeps the text from the earlier Open; per-book
  // fields are not cleared between opens.
  OpenLines({"BookQty=1", "PathName=01.txt", "FullName=Исход // Exodus"});
  EXPECT_EQ(U(bible.FullName[1]), "Бытие");
}

TEST_F(Description, PerBookLinesBeforeTheFirstPathNameAreIgnored) {
  // Per-book lines before the first PathName have no book to land in: they do not fill index 0,
  // and even the non-integer ChapterQty=x raises nothing.
  OpenLines({"FullName=Ничья", "ShortName=Нч", "ChapterQty=x", "BookQty=1", "PathName=01.txt",
             "FullName=Бытие"});
  EXPECT_TRUE(bible.IsLoaded);
  EXPECT_EQ(U(bible.FullName[1]), "Бытие");
  EXPECT_EQ(bible.FullName[0], "");
  EXPECT_EQ(bible.ShortName[0], "");
}

TEST_F(Description, NonIntegerValueRaisesAfterApplyingTheLinesBefore) {
  // For each numeric key, "12x" raises IntegerValueError in the middle of the file. Lines before
  // it are applied, the ones after are not, and the end-of-open steps are skipped.
  for (const char* key : {"BookQty", "ChapterQty", "ParagraphSkips", "DesiredFontCharset"}) {
    bible = TBible(fs);
    OpenLines({"BookQty=0"});
    ASSERT_TRUE(bible.IsLoaded) << key;
    // The letter table was built from the empty alphabet of the previous Open. Alphabet=abc in
    // bad.ini is applied but the table is never rebuilt, so 'a' still maps to a blank.
    bible.Alphabet = "keep";
    fs.Add("/m/bad.ini", CrLf({"BibleName=Applied", "PathName=01.txt", "Alphabet=abc",
                               std::string(key) + "=12x", "BibleShortName=NotApplied"}));
    try {
      bible.Open("/m/bad.ini");
      ADD_FAILURE() << key << ": no error";
    } catch (const IntegerValueError& error) {
      EXPECT_STREQ(error.what(), "'12x' is not a valid integer value") << key;
    }
    EXPECT_EQ(bible.BibleName, "Applied") << key;
    EXPECT_EQ(bible.BibleShortName, "") << key;
    EXPECT_TRUE(bible.IsLoaded) << key << ": IsLoaded keeps its value";
    EXPECT_EQ(bible.LetterTable['a'], ' ') << key << ": letter table not rebuilt";
  }
}

TEST_F(Description, HexadecimalIntegers) {
  // A leading '$' reads the rest as hexadecimal, so $2 is 2 and $CC is 12 × 16 + 12 = 204.
  OpenLines({"ParagraphSkips=$2", "DesiredFontCharset=$CC"});
  EXPECT_EQ(bible.ParagraphSkips, 2);
  EXPECT_EQ(bible.DesiredFontCharset, 204);
}

TEST_F(Description, MissingFileLeavesDefaultsAndKeepsTheRest) {
  // A later Open of a missing file resets the scalar fields to their defaults (IsLoaded false,
  // BookQty 66, empty name) but leaves per-book entries and ModuleFile from the earlier module.
  OpenLines({"BibleName=A", "Alphabet=abc", "BookQty=1", "PathName=01.txt"});
  ASSERT_TRUE(bible.IsLoaded);
  bible.Open("/m/missing.ini");
  EXPECT_FALSE(bible.IsLoaded);
  EXPECT_EQ(bible.BookQty, 66);
  EXPECT_EQ(bible.BibleName, "");
  EXPECT_EQ(bible.PathName[1], "01.txt");
  EXPECT_EQ(bible.ModuleFile, "/m/versana.ini");
}

TEST_F(Description, ModuleFolderIsThePathUpToItsLastSeparator) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {{"/m/versana.ini", "/m/"}, {"versana.ini", ""}, {"/a/b/c.ini", "/a/b/"}};
  // ModuleFolder keeps the trailing separator, and a bare file name gives ""; ModuleFile is the
  // path as given.
  for (const auto& c : cases) {
    fs.Add(c.path, "BookQty=0");
    bible.Open(c.path);
    EXPECT_EQ(bible.ModuleFolder, c.folder) << c.path;
    EXPECT_EQ(bible.ModuleFile, c.path) << c.path;
  }
}

TEST_F(Description, SignsMatchAnywhereInALine) {
  // Blanks around '=' do not reach the stored sign: "ChapterSign = <h4>" gives "<h4>".
  OpenLines({"ChapterSign = <h4>", "VerseSign=<p>"});
  EXPECT_EQ(bible.ChapterSign, "<h4>");
  EXPECT_EQ(bible.VerseSign, "<p>");
}

TEST_F(Description, LetterTableAndFolding) {
  // Letters of Alphabet map to themselves and every other byte maps to a blank, including NUL and
  // uppercase letters not in the alphabet.
  OpenLines({"Alphabet=abc"});
  EXPECT_EQ(bible.LetterTable[0], ' ');
  EXPECT_EQ(bible.LetterTable['a'], 'a');
  EXPECT_EQ(bible.LetterTable['A'], ' ');
  // FoldText keeps the length and maps byte by byte, so "a-b,C!" becomes "a", blank, "b", then
  // three blanks. An embedded NUL is mapped like any byte rather than ending the text.
  EXPECT_EQ(bible.FoldText("a-b,C!"), "a b   ");
  EXPECT_EQ(bible.FoldText(std::string("a\0b", 3)), "a b");
  EXPECT_EQ(bible.FoldText(""), "");
}

TEST_F(Description, ReadModuleNameWithoutLoading) {
  // ReadModuleName stops at the first line whose key is exactly BibleName and returns its value. A
  // commented value gives "" even when a later line would give a name, and a line of just
  // "BibleName" gives "". No such line, or no file, gives the placeholder text.
  const struct {
    std::vector<std::string> lines;
    const char* name;
  } cases[] = {
      {{"BibleName = Пример модуля"}, "Пример модуля"},
      {{"BibleShortName=x"}, "<неправильная информация>"},
      {{"BibleName // comment = x", "BibleName=Later"}, "Later"},
      {{"BibleName = x // y", "BibleName=Later"}, ""},
      {{"BibleName"}, ""},
  };
  for (const auto& c : cases) {
    fs.Add("/m/name.ini", CrLf(c.lines));
    EXPECT_EQ(U(ReadModuleName("/m/name.ini", fs)), c.name) << c.lines[0];
  }
  EXPECT_EQ(U(ReadModuleName("/m/none.ini", fs)), "<неправильная информация>");
}

}  // namespace
}  // namespace versana
