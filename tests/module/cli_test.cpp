// versana-cli run as a program on a small module written by the test.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "cli_runner.h"
#include "code_page.h"
#include "fixture.h"

namespace versana {
namespace {

using test::CrLf;
using test::Quote;
using test::ReadFile;
using test::Result;
using test::W;

// Each test gets a fresh temporary folder holding a copy of the program, the modules russian and
// alpha, and xref.dat. TearDown deletes the whole folder.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the XXXXXX in place, so the template must be a writable array and not a
    // string literal.
    char pattern[] = "/tmp/versana-cli-XXXXXX";
    // The trailing slash lets later paths be appended directly, as in folder + "russian".
    folder = std::string(mkdtemp(pattern)) + "/";
    // The program is copied into the folder so that "beside the binary"
    // means the test's own folder.
    cli = folder + "versana-cli";
    // An ASSERT failure in SetUp stops the test before any command runs against a missing program.
    ASSERT_EQ(std::system(("cp " + Quote(VERSANA_CLI) + " " + Quote(cli)).c_str()), 0);
    // Most tests use russian as their module: its first chapter has three verses, and its verse
    // 1:3 is the only one in chapter 1 holding "свет".
    WriteModule("russian", "Синодальный", {"<p>1 В начале сотворил Бог небо и землю.",
                                           "<p>2 Земля же была безвидна и пуста, и тьма",
                                           "<p>3 И сказал Бог: да будет свет."});
    WriteModule("alpha", "Альфа", {"<p>1 Альфа"});
    // Книга 1, 1:1 has Исх1:1 and Исх1:2; 1:2 has Быт2:1.
    Write("xref.dat", std::string("\x01\x01\x01\x02\x01\x01"
                                  "\x01\x01\x01\x02\x01\x02"
                                  "\x01\x01\x02\x01\x02\x01", 18));
  }
  void TearDown() override { std::system(("rm -rf " + Quote(folder)).c_str()); }

  // The stream is a temporary, so the file is written and closed at the end of this statement.
  // Binary mode keeps the CRLF or CR line ends exactly as given.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder + name, std::ios::binary) << bytes;
  }
  // A two-book module: Genesis with the given first chapter and a second
  // chapter of two verses, Exodus with one chapter.
  void WriteModule(const std::string& name, const std::string& title,
                   const std::vector<std::string>& chapterOne) {
    // mkdir -p also creates parent folders for nested names such as data/versana/mine.
    ASSERT_EQ(std::system(("mkdir -p " + Quote(folder + name)).c_str()), 0);
    // The description lists BookQty books, each as PathName, FullName, ShortName and ChapterQty in
    // that order. Genesis has two short names, and the "бт 2" case uses the second, in lower case.
    Write(name + "/versana.ini",
          CrLf({"BibleName=" + title, "ChapterSign=<h4>", "VerseSign=<p>",
                "Alphabet=абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
                "BookQty=2", "PathName=01.txt", "FullName=Бытие", "ShortName=Быт Бт",
                "ChapterQty=2", "PathName=02.txt", "FullName=Исход", "ShortName=Исх",
                "ChapterQty=1"}));
    std::vector<std::string> one{"<h4>Глава 1"};
    one.insert(one.end(), chapterOne.begin(), chapterOne.end());
    // Chapter 2 is the same in every module, so "небо" is always found in Быт2:1 and "Свет" in
    // Быт2:2.
    one.insert(one.end(), {"<h4>Глава 2", "<p>1 Так совершены небо и земля", "<p>2 Свет"});
    Write(name + "/01.txt", CrLf(one));
    Write(name + "/02.txt", CrLf({"<h4>Глава 1", "<p>1 Вот имена сынов", "<p>2 Рувим, Симеон"}));
  }

  // `environment`: assignments for env(1), such as "-u HOME X=1".
  Result Run(const std::vector<std::string>& args, const std::string& environment = "") {
    // The returned Result holds the exit code, stdout and stderr.
    return test::RunProgram(cli, args, folder, environment);
  }

  std::string folder;
  std::string cli;
};

TEST_F(Cli, PassageAndRefPrintWhatAPageHolds) {
  const struct {
    std::vector<std::string> args;
    int code;
    const char* out;
    const char* errHas;
  } cases[] = {
      {{"passage", "1", "1", "1", "2"}, 0,
       "1 В начале сотворил Бог небо и землю.\n2 Земля же была безвидна и пуста, и тьма\n"
       "(Быт1:1,2)\n", ""},
      {{"passage", "Исх", "1", "1", "1000"}, 0, "1 Вот имена сынов\n2 Рувим, Симеон\n(Исх1:1,2)\n",
       ""},
      {{"passage", "1", "3", "1", "1000"}, 1, "Быт 3 ???\n", ""},
      {{"passage", "1", "3", "2", "5"}, 1, "Быт3:2-5 ???\n", ""},
      {{"passage", "9", "1", "1", "1"}, 1, "---\n", ""},
      {{"passage", "1", "1", "40", "40"}, 1, "", "does not exist: Бытие 1:40-40"},
      {{"passage", "Нет", "1", "1", "1"}, 1, "", "no book"},
      {{"ref", "Быт", "2:2"}, 0, "2 Свет\n(Быт2:2)\n", ""},
      {{"ref", "бт 2"}, 0, "1 Так совершены небо и земля\n2 Свет\n(Быт2:1,2)\n", ""},
      {{"ref", "Нет 1"}, 1, "", "no reference"},
      {{"ref", "Быт"}, 1, "", "no reference"},
      {{"ref", "Быт 9"}, 1, "Быт 9 ???\n", ""},
      {{"ref", "?свет"}, 0, "Быт1:3\t3 И сказал Бог: да будет свет.\nБыт2:2\t2 Свет\n",
       "2 verses found"},
      {{"ref", "?"}, 2, "", "no letters"},
  };
  for (const auto& c : cases) {
    std::string name;
    for (const auto& a : c.args) name += a + " ";
    const Result r = Run(c.args);
    EXPECT_EQ(r.code, c.code) << name << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << name;
    // find("") returns 0, so cases with an empty errHas check only the code and stdout.
    EXPECT_NE(r.err.find(c.errHas), std::string::npos) << name << ": " << r.err;
  }
}

// Unlike the passage cases, stderr is compared exactly here. It ends in the count, with "verse" in
// the singular for one, and the exit code is 1 when nothing is found.
TEST_F(Cli, SearchListsFoundVersesAndCountsThem) {
  const struct {
    std::vector<std::string> args;
    int code;
    const char* out;
    const char* err;
  } cases[] = {
      {{"search", "небо"}, 0,
       "Быт1:1\t1 В начале сотворил Бог небо и землю.\nБыт2:1\t1 Так совершены небо и земля\n",
       "2 verses found\n"},
      {{"search", "--books", "2", "небо"}, 1, "", "0 verses found\n"},
      {{"search", "--exclude", "земля", "небо"}, 0,
       "Быт1:1\t1 В начале сотворил Бог небо и землю.\n", "1 verse found\n"},
      {{"search", "--whole", "свет"}, 0, "Быт1:3\t3 И сказал Бог: да будет свет.\nБыт2:2\t2 Свет\n",
       "2 verses found\n"},
      {{"search", "--case", "Свет"}, 0, "Быт2:2\t2 Свет\n", "1 verse found\n"},
      {{"search", "--phrase", "земля", "небо"}, 1, "", "0 verses found\n"},
      {{"search", "--phrase", "небо", "земля"}, 0,
       "Быт2:1\t1 Так совершены небо и земля\n", "1 verse found\n"},
      {{"search", "--books", "1-2", "Рувим"}, 0, "Исх1:2\t2 Рувим, Симеон\n", "1 verse found\n"},
      {{"search", "ничего"}, 1, "", "0 verses found\n"},
  };
  // The table shows that word order matters for --phrase: "земля небо" finds nothing, while "небо
  // земля" finds Быт2:1. It also shows that --whole without --case still matches "Свет".
  for (const auto& c : cases) {
    std::string name;
    for (const auto& a : c.args) name += a + " ";
    const Result r = Run(c.args);
    EXPECT_EQ(r.out, c.out) << name;
    EXPECT_EQ(r.err, c.err) << name;
    EXPECT_EQ(r.code, c.code) << name;
  }
}

// Search output pinned on modules whose verse lines do not follow the usual
// pattern: each found verse is printed as GetPassage cuts "its" verse, which
// is not always the line that matched (numbers that disagree with the count
// of verse lines, lines before the first chapter, numbers past 255, which
// the verse code keeps whole, lines of markup only, paragraph skips, line
// ends of every kind).
TEST_F(Cli, SearchPrintsWhatGetPassageCutsForEveryFoundVerse) {
  ::mkdir((folder + "odd").c_str(), 0755);
  // ParagraphSkips=2 and three books, and Exodus declares 257 chapters, one more than fits in a
  // byte.
  Write("odd/versana.ini",
        CrLf({"BibleName=Странный", "ChapterSign=<h4>", "VerseSign=<p>",
              "Alphabet=абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
              "ParagraphSkips=2", "BookQty=3", "PathName=01.txt", "FullName=Бытие",
              "ShortName=Быт", "ChapterQty=1", "PathName=02.txt", "FullName=Исход",
              "ShortName=Исх", "ChapterQty=257", "PathName=03.txt", "FullName=Левит",
              "ShortName=Лев", "ChapterQty=1"}));
  // The lines are ordered so that the verse number in a line differs from its position: 5 comes
  // before 4, and two verse lines come before the first chapter heading.
  Write("odd/01.txt",
        CrLf({"<p>1 свет до главы", "<p>2 свет тоже до главы", "<h4>Глава 1",
              "<p>1 Первый стих свет", "Заголовок свет без знака", "<p>2 Второй <b>свет</b>",
              "<br>", "<p>5 Пятый по номеру, третий по счёту свет",
              "<p>4 четвёртый <p>два знака свет", "<p>", "<p>6 шестой", "<p>7 <i>незакрытый < свет",
              "<p>12Слитно свет"}));
  // Book 2, LF line ends: chapter 2 holds 300 verses, and there are 257
  // chapters.
  std::string exodus = "<h4>Глава 1\n<p>1 первая ночь\n<h4>Глава 2\n";
  // Only verse 300 holds "ночь", so the search shows whether a verse number above 255 stays 300.
  for (int v = 1; v <= 300; ++v) {
    exodus += "<p>" + std::to_string(v) + " стих " + std::to_string(v) +
              (v == 300 ? " ночь" : "") + "\n";
  }
  // Chapters 3 to 257 each have one verse, and only chapter 257 holds "ночь", so the chapter
  // number past 256 is checked the same way.
  for (int c = 3; c <= 257; ++c) {
    exodus += "<h4>Глава " + std::to_string(c) + "\n<p>1 глава " + std::to_string(c) +
              (c == 257 ? " ночь" : "") + "\n";
  }
  // The text is built with bare "\n", so this book has LF line ends only.
  Write("odd/02.txt", W(exodus));
  // Book 3, CR line ends; its second found line has no verse number.
  Write("odd/03.txt", W("<h4>1\r<p>1 день\r<p>2 день и ночь\r<p>день без номера\r<p>4 день\r"));

  // Output is pinned as found. Each found verse is printed with GetPassage's cut for its chapter
  // and verse: Быт0:1 shows the second line before the heading, and Быт1:5 shows "6 шестой". When
  // the search stops, stderr names the book and still counts the verses printed before the stop.
  const struct {
    std::vector<std::string> args;
    const char* out;
    const char* err;
  } cases[] = {
      {{"search", "свет"},
       "Быт0:1\t2 свет тоже до главы\n"
       "Быт0:2\t\n"
       "Быт1:1\t1 Первый стих свет\n"
       "Быт1:2\t2 Второй свет\n"
       "Быт1:5\t6 шестой\n"
       "Быт1:4\t4 четвёртый два знака свет\n"
       "Быт1:7\t7 незакрытый < свет\n",
       "versana-cli: the search stopped in book 1 (Бытие): its file cannot be read or a found "
       "verse has no number\n7 verses found\n"},
      {{"search", "ночь"},
       "Исх1:1\t1 первая ночь\n"
       "Исх2:300\t300  стих 300 ночь\n"
       "Исх257:1\t1 глава 257 ночь\n"
       "Лев1:2\t2 день и ночь\n",
       "4 verses found\n"},
      {{"search", "--whole", "--books", "3", "день"},
       "Лев1:1\t1 день\n"
       "Лев1:2\t2 день и ночь\n",
       "versana-cli: the search stopped in book 3 (Левит): its file cannot be read or a found "
       "verse has no number\n2 verses found\n"},
  };
  for (const auto& c : cases) {
    std::string name;
    for (const auto& a : c.args) name += a + " ";
    // The lambda is called at once and puts --module and the odd description before each case's
    // own arguments.
    const Result r = Run([&] {
      std::vector<std::string> args{"--module", folder + "odd/versana.ini"};
      args.insert(args.end(), c.args.begin(), c.args.end());
      return args;
    }());
    EXPECT_EQ(r.out, c.out) << name;
    EXPECT_EQ(r.err, c.err) << name;
  }
}

// Every case must exit 2, print nothing on stdout and explain on stderr. The cases cover a query
// with no letters, a book past BookQty, a reversed book range, a missing value, an unknown option,
// too few verse numbers, an unknown command and no arguments at all.
TEST_F(Cli, RefusedSearchesAndBadArgumentsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"search", "!!!"},
      {"search", "中文"},
      {"search", "--books", "3", "небо"},
      {"search", "--books", "2-1", "небо"},
      {"search", "--books", "x", "небо"},
      {"search", "--exclude"},
      {"search", "--fast", "небо"},
      {"search"},
      {"passage", "1", "1", "1"},
      {"passage", "1", "x", "1", "1"},
      {"xref", "1"},
      {"frobnicate"},
      {"--module"},
      {"--verbose", "passage", "1", "1", "1", "1"},
      {},
  };
  for (const auto& args : cases) {
    std::string name;
    for (const auto& a : args) name += a + " ";
    const Result r = Run(args);
    EXPECT_EQ(r.code, 2) << name;
    EXPECT_TRUE(r.out.empty()) << name;
    EXPECT_FALSE(r.err.empty()) << name;
  }
  // A query of 101 words is refused with the same code.
  std::string many;
  for (int i = 0; i < 101; ++i) many += "слово ";
  EXPECT_EQ(Run({"search", many}).code, 2);
}

// Chapter 1 of Genesis has cross-references for verses 1 and 2 from xref.dat, and chapter 2 has
// none, which gives code 1. A --xref file that does not exist gives code 1 with its path in the
// message.
TEST_F(Cli, CrossReferencesOfAChapter) {
  Result r = Run({"xref", "1", "1"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "Быт1:1\n  Исх1:1\n  Исх1:2\nБыт1:2\n  Быт2:1\n");
  r = Run({"xref", "Быт", "2"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no cross-references for Бытие, 2"), std::string::npos) << r.err;
  r = Run({"--xref", folder + "missing.dat", "xref", "1", "1"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("ERROR in file " + folder + "missing.dat"), std::string::npos) << r.err;
}

// Each listed module is printed as its title, a tab and the path of its description.
TEST_F(Cli, ModulesAndTheDefaultModuleBesideTheBinary) {
  Result r = Run({"modules"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "Альфа\t" + folder + "alpha/versana.ini\nСинодальный\t" + folder +
                       "russian/versana.ini\n");
  // Naming the russian module's own folder as the place to list gives code 1.
  EXPECT_EQ(Run({"modules", folder + "russian"}).code, 1);

  // The default is russian/; without it, the first module folder by name.
  EXPECT_EQ(Run({"passage", "1", "1", "1", "1"}).out, "1 В начале сотворил Бог небо и землю.\n(Быт1:1)\n");
  // With russian removed, the same command falls back to alpha, which is the only module folder
  // left.
  std::system(("rm -rf " + Quote(folder + "russian")).c_str());
  EXPECT_EQ(Run({"passage", "1", "1", "1", "1"}).out, "1 Альфа\n(Быт1:1)\n");
  r = Run({"--module", folder + "alpha/versana.ini", "search", "альфа"});
  EXPECT_EQ(r.out, "Быт1:1\t1 Альфа\n");
}

// --module takes the description file, the module's folder, or the name of
// a module folder beside the program or among the user's modules.
TEST_F(Cli, ModuleArgumentNamesAFileAFolderOrAModuleByName) {
  // These modules sit under the user's data folders. The data/versana/alpha module has the same
  // folder name as the one beside the program.
  WriteModule("data/versana/mine", "Свой", {"<p>1 Свой текст"});
  WriteModule("home/.local/share/versana/homely", "Домашний", {"<p>1 Домашний текст"});
  WriteModule("data/versana/alpha", "Чужая альфа", {"<p>1 Чужая"});
  // xdg points XDG_DATA_HOME at folder/data. home unsets it and sets HOME, so, as the cases show,
  // the user's modules are then looked for under HOME/.local/share/versana.
  const std::string xdg = "XDG_DATA_HOME=" + Quote(folder + "data");
  const std::string home = "-u XDG_DATA_HOME HOME=" + Quote(folder + "home");
  const struct {
    std::string module;
    std::string environment;
    const char* out;  // the first verse of Genesis; empty: the module is not found
  } cases[] = {
      {folder + "alpha/versana.ini", xdg, "1 Альфа"},
      {folder + "alpha", xdg, "1 Альфа"},
      {folder + "alpha/", xdg, "1 Альфа"},
      {"alpha", xdg, "1 Альфа"},  // beside the program before the user's own
      {"mine", xdg, "1 Свой текст"},
      {"homely", home, "1 Домашний текст"},
      {"homely", xdg, ""},
      {"mine", "-u XDG_DATA_HOME -u HOME", ""},
      {"nothing", xdg, ""},
      {folder + "data", xdg, ""},  // a folder without a description
      {"versana/mine", "-u HOME XDG_DATA_HOME=" + Quote(folder + "data"), ""},
  };
  // homely is found only through HOME: once XDG_DATA_HOME is set, only that folder is searched.
  // With neither variable set, mine is not found either, and a name with a folder part such as
  // versana/mine is not looked up under the data folder.
  for (const auto& c : cases) {
    const std::string name = c.module + " with " + c.environment;
    const Result r = Run({"--module", c.module, "passage", "1", "1", "1", "1"}, c.environment);
    // An empty out string marks a case where the module must not be found.
    if (*c.out) {
      EXPECT_EQ(r.code, 0) << name << ": " << r.err;
      EXPECT_EQ(r.out, std::string(c.out) + "\n(Быт1:1)\n") << name;
    } else {
      EXPECT_EQ(r.code, 1) << name;
      // Even when the module cannot be loaded, passage prints "---" and exits 1.
      EXPECT_EQ(r.out, "---\n") << name;
      EXPECT_NE(r.err.find("cannot load the module " + c.module), std::string::npos)
          << name << ": " << r.err;
    }
  }
  // A name that is found nowhere: the message says where it was looked for.
  const Result r = Run({"--module", "nothing", "search", "свет"}, xdg);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("beside this program (" + folder + ")"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("among the user's modules (" + folder + "data/versana/)"),
            std::string::npos)
      << r.err;
}

TEST_F(Cli, ModulesListsTheUsersOwnAfterTheShipped) {
  // getenv returns null when the variable is unset, so an empty string is kept instead. setenv
  // changes this test process's environment, which the program run by Run sees.
  const std::string saved = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
  setenv("XDG_DATA_HOME", (folder + "data").c_str(), 1);
  ::mkdir((folder + "data").c_str(), 0755);
  ::mkdir((folder + "data/versana").c_str(), 0755);
  WriteModule("data/versana/mine", "Моя", {"<p>1 Моя"});
  Result r = Run({"modules"});
  EXPECT_EQ(r.code, 0);
  // The user's module comes after both modules beside the program.
  EXPECT_EQ(r.out, "Альфа\t" + folder + "alpha/versana.ini\nСинодальный\t" + folder +
                       "russian/versana.ini\nМоя\t" + folder + "data/versana/mine/versana.ini\n");
  // A folder named on the line is listed alone.
  r = Run({"modules", folder + "data/versana"});
  // Naming a folder lists only the modules inside it, without the ones beside the program.
  EXPECT_EQ(r.out, "Моя\t" + folder + "data/versana/mine/versana.ini\n");
  setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST_F(Cli, ModulesMadeOnWindowsAndInOtherScripts) {
  ::mkdir((folder + "win").c_str(), 0755);
  test::WriteWindowsModule(folder + "win/");
  ::mkdir((folder + "greek").c_str(), 0755);
  // G converts UTF-8 to code page 1253 and fails the test if any character has no byte in it.
  const CodePage& greek = CodePageByNumber(1253);
  const auto G = [&greek](const std::string& utf8) {
    std::string bytes;
    EXPECT_TRUE(greek.FromUtf8(utf8, bytes)) << utf8;
    return bytes;
  };
  // Every line of this module, including the description, is stored in 1253 bytes.
  Write("greek/versana.ini",
        G("BibleName=Καινή Διαθήκη\r\nDesiredFontCharset=161\r\nChapterSign=<h4>\r\n"
          "VerseSign=<p>\r\nAlphabet=αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ\r\n"
          "BookQty=1\r\nPathName=43.txt\r\nFullName=Ιωάννης\r\nShortName=Ιω\r\n"
          "ChapterQty=1\r\n"));
  Write("greek/43.txt", G("<h4>1\r\n<p>1 Εν αρχή ην ο λόγος\r\n<p>2 ούτος ην εν αρχή\r\n"));

  // The Windows module's description file is upper case, VERSANA.INI, and it is still found and
  // listed.
  Result r = Run({"modules"});
  EXPECT_NE(r.out.find("Καινή Διαθήκη\t" + folder + "greek/versana.ini\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Модуль из Windows\t" + folder + "win/VERSANA.INI\n"), std::string::npos)
      << r.out;

  const std::string win = folder + "win/VERSANA.INI";
  const std::string gr = folder + "greek/versana.ini";
  const struct {
    std::vector<std::string> args;
    int code;
    const char* out;
  } cases[] = {
      {{"--module", win, "passage", "1", "1", "1", "1"}, 0, "1 Да будет свет в Бытии\n(Быт1:1)\n"},
      {{"--module", win, "ref", "исх 1"}, 0, "1 Свет в Исходе\n(Исх1:1)\n"},
      {{"--module", win, "passage", "Лев", "1", "1", "1"}, 0, "1 Свет в Левите\n(Лев1:1)\n"},
      {{"--module", win, "search", "СВЕТ"}, 0,
       "Быт1:1\t1 Да будет свет в Бытии\nИсх1:1\t1 Свет в Исходе\nЛев1:1\t1 Свет в Левите\n"},
      {{"--module", gr, "ref", "ιω 1:1-2"}, 0,
       "1 Εν αρχή ην ο λόγος\n2 ούτος ην εν αρχή\n(Ιω1:1,2)\n"},
      {{"--module", gr, "search", "ΑΡΧΉ"}, 0,
       "Ιω1:1\t1 Εν αρχή ην ο λόγος\nΙω1:2\t2 ούτος ην εν αρχή\n"},
      {{"--module", gr, "search", "--exclude", "Λόγος", "αρχή"}, 0, "Ιω1:2\t2 ούτος ην εν αρχή\n"},
      {{"--module", gr, "search", "Бог"}, 2, ""},  // Cyrillic is not in 1253
  };
  // An upper-case query such as "СВЕТ" or "ΑΡΧΉ" finds lower-case text, so the search ignores case
  // by default in both scripts. A query that cannot be written in the module's code page exits 2.
  for (const auto& c : cases) {
    std::string name;
    for (const auto& a : c.args) name += a + " ";
    r = Run(c.args);
    EXPECT_EQ(r.code, c.code) << name << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << name;
  }
}

// A non-numeric BookQty is reported with the bad value. A description that does not exist makes
// passage print "---" and exit 1.
TEST_F(Cli, BrokenModulesAreReportedNotCrashedOn) {
  Write("bad.ini", "BookQty=x\r\n");
  Result r = Run({"--module", folder + "bad.ini", "search", "небо"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("'x' is not a valid integer value"), std::string::npos) << r.err;
  r = Run({"--module", folder + "none.ini", "passage", "1", "1", "1", "1"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "---\n");
  EXPECT_NE(r.err.find("cannot load"), std::string::npos) << r.err;
}

// Each word must appear somewhere in the --help output. Only its presence is checked, not where it
// appears.
TEST_F(Cli, HelpDocumentsEveryCommand) {
  const Result r = Run({"--help"});
  EXPECT_EQ(r.code, 0);
  for (const char* word : {"passage", "ref", "search", "xref", "modules", "--module", "--xref",
                           "--phrase", "--whole", "--case", "--exclude", "--books", "notes", "--export"}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
}

// The reader's notes: listed, added through the safe writer and exported,
// with references in English and OSIS names, or the module's.
TEST_F(Cli, NotesAreListedAddedAndExported) {
  // XDG_CONFIG_HOME puts the notes file at folder/config/Versana/notes.txt, which is read back
  // below.
  const std::string config = "XDG_CONFIG_HOME=" + Quote(folder + "config");
  // With a module name, references are read and printed with that module's book names; without
  // one, English names are used.
  const auto notes = [&](const std::vector<std::string>& args, const std::string& module = "") {
    std::vector<std::string> all;
    if (!module.empty()) all = {"--module", module};
    all.push_back("notes");
    all.insert(all.end(), args.begin(), args.end());
    return Run(all, config);
  };
  // No file yet: no notes.
  EXPECT_EQ(notes({}).code, 1);
  // The second "Gen 1:2" note replaces the first, so the file keeps one Gen.1.2 line. A
  // chapter-only reference, a note with no text and an unknown book exit 2 and mention "verse".
  // Text that is not UTF-8 exits 2 and mentions "UTF-8".
  const struct {
    std::vector<std::string> args;
    const char* module;
    int code;
    const char* errHas;
  } adds[] = {
      {{"add", "Gen 1:2", "the earth\twithout form"}, "", 0, ""},
      {{"add", "Genesis", "1:1-3", "In", "the", "beginning"}, "", 0, ""},
      {{"add", "Быт", "2:1", "совершены\nнебо"}, "russian", 0, ""},
      {{"add", "Exod.1.2", "names"}, "", 0, ""},
      {{"add", "Gen 1:2", "replaced"}, "", 0, ""},
      {{"add", "Gen 1", "a chapter"}, "", 2, "verse"},
      {{"add", "Gen 1:1"}, "", 2, "verse"},
      {{"add", "Xyz 1:1", "text"}, "", 2, "verse"},
      {{"add", "Gen 1:1", "bad \xFF"}, "", 2, "UTF-8"},
  };
  for (const auto& c : adds) {
    const std::vector<std::string>& args = c.args;
    const Result r = notes(args, c.module);
    EXPECT_EQ(r.code, c.code) << args[1] << " " << r.err;
    EXPECT_NE(r.err.find(c.errHas), std::string::npos) << args[1] << ": " << r.err;
  }
  // The file has a header line, then one line per note with "note", a tab, the OSIS reference and
  // the text. The notes are in Bible order, with the range 1:1-3 before verse 1:2. The newline in
  // the text is stored as "\n".
  EXPECT_EQ(ReadFile(folder + "config/Versana/notes.txt"),
            "# Versana notes 1\n"
            "note\tGen.1.1-Gen.1.3\tIn the beginning\n"
            "note\tGen.1.2\treplaced\n"
            "note\tGen.2.1\tсовершены\\nнебо\n"
            "note\tExod.1.2\tnames\n");
  // A filter can be a book, a chapter, a verse inside a range (Gen 1:3 matches 1:1-3) or an OSIS
  // reference. With a module, each note also gets the verse text. Lev has no notes and gives code
  // 1.
  const struct {
    std::vector<std::string> args;
    const char* module;
    int code;
    const char* out;
  } lists[] = {
      {{}, "", 0,
       "Genesis 1:1-3\tIn the beginning\nGenesis 1:2\treplaced\nGenesis 2:1\tсовершены\\nнебо\n"
       "Exodus 1:2\tnames\n"},
      {{"Gen", "1"}, "", 0, "Genesis 1:1-3\tIn the beginning\nGenesis 1:2\treplaced\n"},
      {{"Gen 1:3"}, "", 0, "Genesis 1:1-3\tIn the beginning\n"},
      {{"Gen.2.1"}, "", 0, "Genesis 2:1\tсовершены\\nнебо\n"},
      {{"Lev"}, "", 1, ""},
      {{"Исх"}, "russian", 0, "Исх1:2\tnames\t2 Рувим, Симеон\n"},
      {{"Быт 1:2"}, "russian", 0,
       "Быт1:1-3\tIn the beginning\t1 В начале сотворил Бог небо и землю. 2 Земля же была "
       "безвидна и пуста, и тьма 3 И сказал Бог: да будет свет.\n"
       "Быт1:2\treplaced\t2 Земля же была безвидна и пуста, и тьма\n"},
  };
  for (const auto& c : lists) {
    const Result r = notes(c.args, c.module);
    const std::string name = c.args.empty() ? "(all)" : c.args[0];
    EXPECT_EQ(r.code, c.code) << name << " " << r.err;
    EXPECT_EQ(r.out, c.out) << name;
  }
  // An unknown book in a listing gives code 1, not 2 as it does for add.
  EXPECT_EQ(notes({"Xyz"}).code, 1);

  // Exporting md writes only the Exodus note. The text export uses russian, so it adds the
  // indented verse text. An unknown format gives 2, and a folder that does not exist gives 1.
  Result r = notes({"--export", "md", folder + "notes.md", "Exodus"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadFile(folder + "notes.md"), "# Notes\n\n## Exodus 1:2\n\nnames\n");
  r = notes({"--export", "text", folder + "notes.txt", "Exod"}, "russian");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadFile(folder + "notes.txt"), "Notes\n\nИсх1:2\n    2 Рувим, Симеон\nnames\n");
  EXPECT_EQ(notes({"--export", "pdf", folder + "x"}).code, 2);
  EXPECT_EQ(notes({"--export", "md", folder + "none/x.md"}).code, 1);

  // A file the reader cannot read is reported and left as it is.
  const std::string spoilt = "note\tGen.1.1\t\xC0\n";
  // 0xC0 on its own is not valid UTF-8. add refuses with code 1 and leaves the file byte for byte
  // as it was.
  Write("config/Versana/notes.txt", spoilt);
  r = notes({"add", "Gen 1:1", "x"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("not UTF-8"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(folder + "config/Versana/notes.txt"), spoilt);
  // Neither folder variable: the file cannot be found.
  r = Run({"notes"}, "-u HOME -u XDG_CONFIG_HOME");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("cannot be found"), std::string::npos) << r.err;
}

// A module of 300 books whose last book has 300 chapters: found verses
// keep their book and chapter whole (not "Gen0:1" for chapter 256).
TEST_F(Cli, LargeModulesKeepBookAndChapterWhole) {
  ASSERT_EQ(std::system(("mkdir -p " + Quote(folder + "big")).c_str()), 0);
  std::string ini = "ChapterSign=<h4>\r\nVerseSign=<p>\r\nAlphabet=abcdefghijklmnopqrstuvwxyz\r\n"
                    "BookQty=300\r\n";
  for (int b = 1; b <= 300; ++b) {
    const std::string name = "B" + std::to_string(b);
    ini += "PathName=" + name + ".txt\r\nShortName=" + name + "\r\nChapterQty=" +
           std::to_string(b == 300 ? 300 : 1) + "\r\n";
    std::string text;
    for (int c = 1; c <= (b == 300 ? 300 : 1); ++c) {
      text += "<h4>" + std::to_string(c) + "\r\n<p>1 plain\r\n";
      // Verse 2 with "word" exists only in book 1 and in each of book 300's chapters. Searching
      // books 1 and 300 therefore finds 1 + 300 = 301 verses.
      if (b == 300 || b == 1) text += "<p>2 word " + std::to_string(b) + ":" + std::to_string(c) + "\r\n";
    }
    Write("big/" + name + ".txt", text);
  }
  Write("big/versana.ini", ini);
  const Result r = Run({"--module", "big", "search", "--books", "1,300", "word"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "301 verses found\n");
  // rfind(..., 0) checks that the output starts with book 1.
  EXPECT_EQ(r.out.rfind("B1", 0), 0u) << r.out.substr(0, 100);
  // Short name and chapter are printed with no separator: "B300" followed by chapter 255 gives
  // "B300255:2". Chapters 256 and 300 must keep their full numbers.
  for (const char* line : {"B11:2\t2 word 1:1\n", "B300255:2\t2 word 300:255\n",
                           "B300256:2\t2 word 300:256\n", "B300300:2\t2 word 300:300\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
  }
  const Result passage = Run({"--module", "big", "ref", "B300 256:2"});
  EXPECT_EQ(passage.out, "2 word 300:256\n(B300256:2)\n");
}

// Files of any size: a sparse 2 TB book is refused with its reason, and
// the module's other books still read; a book path outside the modules'
// folder is named when the module opens and never read.
TEST_F(Cli, OversizedAndOutsideFilesAreRefusedWithAReason) {
  // 2ull << 40 is 2 TiB. truncate makes a sparse file of that size without writing any data, well
  // past the 64 MiB limit in the message.
  ASSERT_EQ(::truncate((folder + "russian/02.txt").c_str(), static_cast<off_t>(2ull << 40)), 0);
  Result r = Run({"passage", "2", "1", "1", "1"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("is larger than 64 MiB"), std::string::npos) << r.err;
  r = Run({"search", "Рувим"});
  EXPECT_NE(r.err.find("stopped in book 2"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("is larger than 64 MiB"), std::string::npos) << r.err;
  // Book 1 of the same module still reads after book 2 is refused.
  r = Run({"passage", "1", "2", "2", "2"});
  EXPECT_EQ(r.code, 0) << r.err;

  std::string ini = ReadFile(folder + "alpha/versana.ini");
  const std::string from = "PathName=02.txt";
  // The new PathName climbs up with backslashes out of the module folder. Opening the module names
  // the path, and passage prints "---".
  ini.replace(ini.find(from), from.size(), "PathName=..\\..\\..\\..\\..\\..\\..\\etc\\passwd");
  Write("alpha/versana.ini", ini);
  r = Run({"--module", "alpha", "passage", "2", "1", "1", "1"});
  EXPECT_EQ(r.out, "---\n");
  EXPECT_NE(r.err.find("lies outside the modules' folder"), std::string::npos) << r.err;

  // The description itself is now 2 TiB. It is refused for passing 1 MiB, while modules still
  // lists the other module.
  ASSERT_EQ(::truncate((folder + "alpha/versana.ini").c_str(), static_cast<off_t>(2ull << 40)), 0);
  r = Run({"--module", "alpha", "passage", "1", "1", "1", "1"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("its description is larger than 1 MiB"), std::string::npos) << r.err;
  r = Run({"modules"});
  EXPECT_NE(r.err.find("is larger than 1 MiB"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("Синодальный"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace versana
