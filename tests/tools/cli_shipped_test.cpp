// versana-cli on the modules the build ships (kjv/ and web/ in the program
// folder): its search output against the core's own cutting of every found
// verse, and the references that its help and the README offer as examples;
// the shipped commentaries and topics.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "bible.h"
#include "cli_runner.h"
#include "crossref.h"
#include "text1251.h"

namespace versana {
namespace {

std::string ProgramDir() {
  const char* dir = std::getenv("VERSANA_PROGRAM_DIR");
  return dir != nullptr ? dir : "";
}

using test::ReadFile;
using test::Result;

Result RunCli(const std::vector<std::string>& args) {
  static const std::string folder = [] {
    char pattern[] = "/tmp/versana-cli-shipped-XXXXXX";
    return std::string(mkdtemp(pattern)) + "/";
  }();
  return test::RunProgram(VERSANA_CLI, args, folder);
}

// What `versana-cli search` prints, made the plain way: every book searched,
// read again whole, and each found verse cut by the rules of GetPassage.
std::string ExpectedSearchOutput(const std::string& moduleFile, const std::string& term,
                                 bool phrase, bool whole, int& verses) {
  TBible bible;
  bible.Open(moduleFile);
  std::vector<TSearchRecord> words;
  std::string term1251;
  EXPECT_TRUE(Utf8ToCp1251(term, term1251));
  EXPECT_EQ(PrepareSearchWords(bible, term1251, "", false, words), SearchTermStatus::Ok);
  std::string lines;
  verses = 0;
  bible.Searching = true;
  for (int book = 1; book <= bible.BookQty && bible.Searching; ++book) {
    std::vector<VerseCode> found;
    verses += bible.SearchBook(book, words, static_cast<int>(words.size()), phrase, whole,
                               false, found);
    TBookText bookText;
    if (found.empty() || !bible.ReadBookText(book, bookText)) continue;
    for (VerseCode code : found) {
      int b, chapter, verse;
      SplitVerseCode(code, b, chapter, verse);
      std::string text, reference;
      if (b != book) {
        bible.GetPassage(true, b, chapter, verse, verse, reference, text);
      } else {
        int to = verse, read = 0;
        if (bible.CutPassage(bookText, true, chapter, verse, to, text, read) ==
            PassageStatus::NoChapter) {
          text = bible.FailureText(b, chapter, verse, to);
        }
      }
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      lines += bible.FirstShortName[b] + std::to_string(chapter) + ":" + std::to_string(verse) +
               "\t" + text + "\n";
    }
  }
  std::string noCr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!(lines[i] == '\r' && i + 1 < lines.size() && lines[i + 1] == '\n')) noCr += lines[i];
  }
  return Cp1251ToUtf8(noCr);
}

// The first line where two outputs part, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "";
  const auto lineOf = [i](const std::string& s) {
    const std::size_t from = s.rfind('\n', i == 0 ? 0 : i - 1);
    const std::size_t start = from == std::string::npos || i == 0 ? 0 : from + 1;
    return s.substr(start, s.find('\n', start) - start);
  };
  return "'" + lineOf(a) + "' instead of '" + lineOf(b) + "'";
}

// Every query kind the benchmark times, on both shipped texts.
TEST(CliOnShippedModules, SearchPrintsEachFoundVerseAsGetPassageCutsIt) {
  const struct {
    const char* module;
    std::vector<std::string> options;
    std::string term;
    int verses;
  } cases[] = {
      {"kjv", {}, "God", 4118},
      {"kjv", {}, "Melchizedek", 2},
      {"kjv", {}, "love world", 17},
      {"kjv", {"--phrase"}, "in the beginning", 27},
      {"kjv", {"--whole"}, "God", 3893},
      {"web", {}, "God", -1},
      {"web", {"--whole"}, "Lord", -1},
  };
  for (const auto& c : cases) {
    const std::string moduleFile = ProgramDir() + "/" + c.module + "/versana.ini";
    const bool phrase = !c.options.empty() && c.options[0] == "--phrase";
    const bool whole = !c.options.empty() && c.options[0] == "--whole";
    std::vector<std::string> args{"--module", moduleFile, "search"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(c.term);
    const std::string name = std::string(c.module) + " " + c.term;
    const Result r = RunCli(args);
    int verses = 0;
    const std::string expected = ExpectedSearchOutput(moduleFile, c.term, phrase, whole, verses);
    if (c.verses >= 0) {
      EXPECT_EQ(verses, c.verses) << name;
    }
    EXPECT_GT(verses, 0) << name;
    EXPECT_EQ(r.code, 0) << name;
    EXPECT_EQ(r.err, std::to_string(verses) + " verses found\n") << name;
    EXPECT_EQ(FirstDifference(r.out, expected), "") << name;
  }
}

// The spans between `open` and `close` in `text` from `from` up to `to`.
std::vector<std::string> Quoted(const std::string& text, const std::string& from,
                                const std::string& to, char open, char close) {
  std::vector<std::string> spans;
  const std::size_t start = text.find(from);
  const std::size_t stop = text.find(to, start == std::string::npos ? 0 : start);
  if (start == std::string::npos || stop == std::string::npos) return spans;
  for (std::size_t at = text.find(open, start); at < stop; at = text.find(open, at)) {
    const std::size_t end = text.find(close, at + 1);
    if (end == std::string::npos || end > stop) break;
    spans.push_back(text.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return spans;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The references the help and the README give as examples open in both
// shipped modules, and the README's versana-cli commands succeed.
TEST(CliOnShippedModules, ExamplesOfTheHelpAndTheReadmeWork) {
  const std::string help = RunCli({"--help"}).out;
  const std::vector<std::string> helpReferences =
      Quoted(help, "  ref ", "with the shipped kjv and web", '\'', '\'');
  const std::string readme = ReadFile(VERSANA_SOURCE_DIR "/README.md");
  const std::vector<std::string> readmeReferences =
      Quoted(readme, "The address line takes references such as", "(Enter", '`', '`');
  EXPECT_GE(helpReferences.size(), 3u) << help;
  EXPECT_GE(readmeReferences.size(), 3u);
  for (const auto* references : {&helpReferences, &readmeReferences}) {
    for (const std::string& reference : *references) {
      for (const char* module : {"kjv", "web"}) {
        const Result r = RunCli({"--module", module, "ref", reference});
        EXPECT_EQ(r.code, 0) << module << " '" << reference << "': " << r.err;
        EXPECT_NE(r.out.find('\n'), std::string::npos) << module << " '" << reference << "'";
      }
    }
  }

  // Command lines of the README (indented, beginning with build/bin/versana-cli)
  // run on the program folder the tests use.
  int commands = 0;
  std::istringstream lines(readme);
  for (std::string line; std::getline(lines, line);) {
    const std::string prefix = "    build/bin/versana-cli ";
    if (line.rfind(prefix, 0) != 0) continue;
    ++commands;
    const Result r = RunCli(Words(line.substr(prefix.size())));
    EXPECT_EQ(r.code, 0) << line << ": " << r.err;
    EXPECT_FALSE(r.out.empty()) << line;
  }
  EXPECT_GE(commands, 2);
}

// kjv and web side by side: each verse of the first as `passage` gives it,
// then the same verse of the second.
TEST(CliOnShippedModules, ParallelPrintsEachVerseOfBothModules) {
  const auto verse = [](const char* module, int book, int chapter, int v) {
    TBible bible;
    bible.Open(ProgramDir() + "/" + module + "/versana.ini");
    std::string reference, text;
    bible.GetPassage(true, book, chapter, v, v, reference, text);
    return bible.FirstShortName[book] + std::to_string(chapter) + ":" + std::to_string(v) + "\t" +
           Cp1251ToUtf8(text) + "\n";
  };
  const struct {
    const char* book;
    int number, chapter, verses;
  } cases[] = {{"John", 43, 3, 36}, {"3John", 64, 1, 15}};
  for (const auto& c : cases) {
    const Result r = RunCli({"--module", "kjv", "parallel", "web", c.book,
                             std::to_string(c.chapter)});
    ASSERT_EQ(r.code, 0) << c.book << ": " << r.err;
    std::string expected;
    for (int v = 1; v <= c.verses; ++v) {
      // 3 John 15 is a verse of the web only: the kjv gives its reference
      // and nothing else.
      const bool kjvHasIt = !(c.number == 64 && v == 15);
      expected += kjvHasIt ? verse("kjv", c.number, c.chapter, v)
                           : "3John1:15\t\n";
      expected += verse("web", c.number, c.chapter, v);
    }
    EXPECT_EQ(FirstDifference(r.out, expected), "") << c.book;
  }
  const struct {
    std::vector<std::string> args;
    int code;
    const char* message;
  } failures[] = {
      {{"--module", "kjv", "parallel", "nothing", "John", "3"}, 1, "cannot load the module nothing"},
      {{"--module", "kjv", "parallel", "web", "Xyz", "3"}, 1, "no book is called Xyz"},
      {{"--module", "kjv", "parallel", "web", "John", "22"}, 1, ""},
      {{"--module", "web", "parallel", "kjv", "Tob", "1"}, 1, "has no book matching Tobit"},
      {{"--module", "kjv", "parallel", "web", "John"}, 2, "parallel takes MODULE2 BOOK CHAPTER"},
      {{"--module", "kjv", "parallel", "web", "John", "x"}, 2, "CHAPTER must be a number"},
  };
  for (const auto& f : failures) {
    const Result r = RunCli(f.args);
    EXPECT_EQ(r.code, f.code) << f.args[4];
    EXPECT_NE(r.err.find(f.message), std::string::npos) << r.err;
  }
  EXPECT_EQ(RunCli({"--module", "kjv", "parallel", "web", "John", "22"}).out, "John 22 ???\n");
}

}  // namespace
// The shipped commentaries answer as a reader at the verse would see them;
// Matthew Henry's, whose .conf names the wrong index layout, among them.
TEST(CliOnShippedModules, CommentariesPrintTheCommentOnAVerse) {
  const struct {
    const char* module;
    const char* reference;
    const char* heading;  // the first line: the verses the comment covers
    const char* words;    // words of its text
  } cases[] = {
      {"scofield", "John 3:16", "John 3:16\n", "perish"},
      {"tdavid", "Ps 23:1", "Psalms 23:1", "shepherd"},
      // The module holds nothing on John 3:9-21: the comment before them.
      {"mhcc", "John 3:16", "John 3:1-8\n", "Nicodemus"},
      {"mhcc", "Gen 1:1", "Genesis 1:1-2\n", "God"},
  };
  for (const auto& c : cases) {
    const Result r = RunCli({"--module", c.module, "ref", c.reference});
    ASSERT_EQ(r.code, 0) << c.module << " " << c.reference << ": " << r.err;
    EXPECT_EQ(r.out.rfind(c.heading, 0), 0u) << c.module << ": " << r.out.substr(0, 200);
    EXPECT_NE(r.out.find(c.words), std::string::npos) << c.module << ": " << r.out.substr(0, 400);
    // No hot-spot marker reaches the output.
    EXPECT_EQ(r.out.find_first_of("\x1e\x1f"), std::string::npos) << c.module;
  }
  // Treasury of David comments on the Psalms alone.
  const Result none = RunCli({"--module", "tdavid", "ref", "John 3:16"});
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.err.find("no comment on John 3:16"), std::string::npos) << none.err;

  // Listed apart from the texts, never the default text.
  const Result modules = RunCli({"modules", ProgramDir()});
  const std::size_t apart = modules.out.find("Commentaries:\n");
  ASSERT_NE(apart, std::string::npos) << modules.out;
  for (const char* folder : {"/scofield/", "/tdavid/", "/mhcc/"}) {
    EXPECT_GT(modules.out.find(folder), apart) << folder;
  }
  EXPECT_LT(modules.out.find("/kjv/"), apart);
  EXPECT_EQ(RunCli({"ref", "John 3:16"}).out.find("Commentar"), std::string::npos);
}

TEST(CliOnShippedModules, TopicsAreListedAndTheirVersesPrinted) {
  Result r = RunCli({"topics", "shepherd"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("SHEPHERD\n"), std::string::npos) << r.out;
  r = RunCli({"topics", "ShEpHeRd"});
  EXPECT_NE(r.out.find("SHEPHERD\n"), std::string::npos) << r.out;
  EXPECT_EQ(RunCli({"topics", "qqqqq"}).code, 1);

  r = RunCli({"topic", "Abaddon"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "Rev 9:11\n");
  r = RunCli({"--module", "kjv", "topic", "ABADDON"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Rev9:11\t11 And they had a king over them", 0), 0u) << r.out;
  r = RunCli({"topic", "no", "such", "topic"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("no topic is called no such topic"), std::string::npos) << r.err;
}

}  // namespace versana
