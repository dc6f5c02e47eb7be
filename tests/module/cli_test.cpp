// versana-cli run as a program on a small module written by the test.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "fixture.h"

namespace versana {
namespace {

using test::CrLf;
using test::W;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

struct Result {
  int code;
  std::string out, err;
};

class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/versana-cli-XXXXXX";
    folder = std::string(mkdtemp(pattern)) + "/";
    // The program is copied into the folder so that "beside the binary"
    // means the test's own folder.
    cli = folder + "versana-cli";
    ASSERT_EQ(std::system(("cp " + Quote(VERSANA_CLI) + " " + Quote(cli)).c_str()), 0);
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

  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder + name, std::ios::binary) << bytes;
  }
  // A two-book module: Genesis with the given first chapter and a second
  // chapter of two verses, Exodus with one chapter.
  void WriteModule(const std::string& name, const std::string& title,
                   const std::vector<std::string>& chapterOne) {
    ::mkdir((folder + name).c_str(), 0755);
    Write(name + "/versana.ini",
          CrLf({"BibleName=" + title, "ChapterSign=<h4>", "VerseSign=<p>",
                "Alphabet=абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
                "BookQty=2", "PathName=01.txt", "FullName=Бытие", "ShortName=Быт Бт",
                "ChapterQty=2", "PathName=02.txt", "FullName=Исход", "ShortName=Исх",
                "ChapterQty=1"}));
    std::vector<std::string> one{"<h4>Глава 1"};
    one.insert(one.end(), chapterOne.begin(), chapterOne.end());
    one.insert(one.end(), {"<h4>Глава 2", "<p>1 Так совершены небо и земля", "<p>2 Свет"});
    Write(name + "/01.txt", CrLf(one));
    Write(name + "/02.txt", CrLf({"<h4>Глава 1", "<p>1 Вот имена сынов", "<p>2 Рувим, Симеон"}));
  }

  Result Run(const std::vector<std::string>& args) {
    std::string command = Quote(cli);
    for (const auto& a : args) command += " " + Quote(a);
    command += " >" + Quote(folder + "out") + " 2>" + Quote(folder + "err");
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder + "out"),
            ReadFile(folder + "err")};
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
    EXPECT_NE(r.err.find(c.errHas), std::string::npos) << name << ": " << r.err;
  }
}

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
  for (const auto& c : cases) {
    std::string name;
    for (const auto& a : c.args) name += a + " ";
    const Result r = Run(c.args);
    EXPECT_EQ(r.out, c.out) << name;
    EXPECT_EQ(r.err, c.err) << name;
    EXPECT_EQ(r.code, c.code) << name;
  }
}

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
  std::string many;
  for (int i = 0; i < 101; ++i) many += "слово ";
  EXPECT_EQ(Run({"search", many}).code, 2);
}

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

TEST_F(Cli, ModulesAndTheDefaultModuleBesideTheBinary) {
  Result r = Run({"modules"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "Альфа\t" + folder + "alpha/versana.ini\nСинодальный\t" + folder +
                       "russian/versana.ini\n");
  EXPECT_EQ(Run({"modules", folder + "russian"}).code, 1);

  // The default is russian/; without it, the first module folder by name.
  EXPECT_EQ(Run({"passage", "1", "1", "1", "1"}).out, "1 В начале сотворил Бог небо и землю.\n(Быт1:1)\n");
  std::system(("rm -rf " + Quote(folder + "russian")).c_str());
  EXPECT_EQ(Run({"passage", "1", "1", "1", "1"}).out, "1 Альфа\n(Быт1:1)\n");
  r = Run({"--module", folder + "alpha/versana.ini", "search", "альфа"});
  EXPECT_EQ(r.out, "Быт1:1\t1 Альфа\n");
}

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

TEST_F(Cli, HelpDocumentsEveryCommand) {
  const Result r = Run({"--help"});
  EXPECT_EQ(r.code, 0);
  for (const char* word : {"passage", "ref", "search", "xref", "modules", "--module", "--xref",
                           "--phrase", "--whole", "--case", "--exclude", "--books"}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace versana
