// What each drawing type of a rule colours, read from the merged runs of
// one paint over the whole text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "color_rules.h"
#include "fake_edit.h"
#include "memo_core.h"
#include "run_text.h"

namespace versana {
namespace {

// `lines` goes into whichever list the drawing type reads. `expected` is the whole RunsText
// string, and the two flags are copied onto the rule.
struct RuleCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
  std::string expected;
  bool partWord = false;
  bool keyCase = false;
};

// Runs of one rule (ZOrder 1, default colour 255) over the whole text.
std::string RunsOf(TKeyDrawingType type, const RuleCase& c) {
  // Each call builds a fresh core, so compiled keys never carry over from one case to the next.
  TColorMemoCore core;
  TColorRule& rule = core.ColorRules.Add();
  rule.KeyDrawingType = type;
  rule.ZOrder = 1;
  rule.PartWord = c.partWord;
  rule.SetKeyCase(c.keyCase);
  // Only the list that belongs to `type` is filled; the others stay empty.
  if (type == dtKeyShow) rule.Keywords = c.lines;
  if (type == dtBeginEnd) rule.KeyBegEndLst = c.lines;
  if (type == dtBeginLineEnd) rule.KeyLineEndLst = c.lines;
  FakeEdit edit(c.text);
  core.ComputeRuns(edit, false, TPaintSettings());
  return RunsText(core);
}

TEST(CollectKeysTest, Keywords) {
  const std::string cyrKey = "\xE1\xEE\xE3";                 // бог
  const std::string cyrCapital = "\xC1\xEE\xE3 \xE1\xEE\xE3";  // Бог бог
  const std::string cyrLonger = "\xE1\xEE\xE3\xE0\xF2";       // богат
  const std::string longKey(40, 'q');
  const RuleCase cases[] = {
      {"small Latin key matches capitals", "Lord LORD lord", {"lord"},
       "0-3:255/1k 5-8:255/1k 10-13:255/1k"},
      {"exact case", "Lord LORD lord", {"lord"}, "10-13:255/1k", false, true},
      {"Cyrillic letters are not folded", cyrCapital, {cyrKey}, "4-6:255/1k"},
      {"whole Latin words only", "lords lord slord", {"lord"}, "6-9:255/1k"},
      {"at sign bounds nothing", "@lord lord", {"lord"}, "6-9:255/1k"},
      {"part words", "lords", {"lord"}, "0-3:255/1k", true},
      {"Cyrillic letters bound Latin words", "\xE0lord\xE0", {"lord"}, "1-4:255/1k"},
      {"Cyrillic key inside a Cyrillic word", cyrLonger, {cyrKey}, "0-2:255/1k"},
      {"blank before the separator belongs to the key", "lord. lord ,", {"lord ;"},
       "6-10:255/1k"},
      {"colour part", "ab cd", {"ab;blue", "cd;#00FF00"}, "0-1:16711680/1k 3-4:65280/1k"},
      {"later key wins an overlap", "abc", {"ab;blue", "bc;lime"}, "0-0:16711680/1k 1-2:65280/1k",
       true},
      {"adjacent matches of one colour merge", "abab", {"ab"}, "0-3:255/1k", true},
      {"occurrences of one key do not overlap", "aaa", {"aa"}, "0-1:255/1k", true},
      {"a key holding * matches literally", "a*b axb", {"a*b"}, "0-2:255/1k"},
      {"long keys match whole", "x " + longKey + " y", {longKey}, "2-41:255/1k"},
      {"key across a line break", "ab\r\ncd", {"b\r\nc"}, "1-4:255/1k", true},
      {"no keys", "abc", {}, ""},
  };
  // Every case runs as keywords, and its name is shown when it fails.
  for (const auto& c : cases) EXPECT_EQ(RunsOf(dtKeyShow, c), c.expected) << c.name;
}

TEST(CollectKeysTest, FortySecondColourReusesTheFortyFirst) {
  std::vector<std::string> lines;
  std::string text;
  // Each key is "k" plus two letters, so all 42 keys differ: for example, i = 27 gives "kbb". Each
  // key also gets its own colour.
  for (int i = 0; i < 42; ++i) {
    const std::string key = "k" + std::string(1, static_cast<char>('a' + i % 26)) +
                            std::string(1, static_cast<char>('a' + i / 26));
    lines.push_back(key + ";$" + std::to_string(100000 + i));
    // A blank between the keys keeps every key a separate whole word, which gives one run per key.
    text += key + " ";
  }
  TColorMemoCore core;
  TColorRule& rule = core.ColorRules.Add();
  rule.KeyDrawingType = dtKeyShow;
  rule.Keywords = lines;
  FakeEdit edit(text);
  core.ComputeRuns(edit, false, TPaintSettings());
  ASSERT_EQ(core.RunCount(), 42);
  // The 42nd key's run takes the 41st key's colour, while the 41st still differs from the 40th.
  EXPECT_EQ(core.KeyList()[41].Color, core.KeyList()[40].Color);
  EXPECT_NE(core.KeyList()[40].Color, core.KeyList()[39].Color);
}

TEST(CollectKeysTest, KeyCaseSetAfterCompilingKeepsFoldedKeys) {
  TColorMemoCore core;
  TColorRule& rule = core.ColorRules.Add();
  rule.KeyDrawingType = dtKeyShow;
  // Calling SetKeyCase after SetKeywords does not recompile the keys here.
  rule.SetKeywords({"lord"});
  rule.SetKeyCase(true);
  // The keys compiled by SetKeywords keep their folded form, so with exact case only the capitals
  // "LORD" at 5 to 8 match.
  core.ColorRules.NeedsPrepare = false;  // the next paint compiles nothing
  FakeEdit edit("lord LORD");
  core.ComputeRuns(edit, false, TPaintSettings());
  EXPECT_EQ(RunsText(core), "5-8:255/0k");
}

TEST(CollectKeysTest, DisabledRuleCollectsNothing) {
  TColorMemoCore core;
  TColorRule& rule = core.ColorRules.Add();
  rule.KeyDrawingType = dtKeyShow;
  rule.Enabled = false;
  rule.Keywords = {"ab"};
  FakeEdit edit("ab");
  core.ComputeRuns(edit, false, TPaintSettings());
  EXPECT_EQ(RunsText(core), "");
  // A disabled rule adds no runs but is still compiled.
  EXPECT_EQ(rule.KeyTable(), std::string("*AB*+\x01*")) << "still compiled";
}

TEST(CollectKeysTest, BeginEndPairs) {
  const RuleCase cases[] = {
      {"stretch includes both marks", "a <bc> d", {"<;>"}, "2-5:255/1"},
      {"several stretches", "<a> <b>", {"<;>;blue"}, "0-2:16711680/1 4-6:16711680/1"},
      {"unclosed begin mark stops the rule", "<a> <b", {"<;>"}, "0-2:255/1"},
      {"end mark searched after the begin mark's first character", "''a''", {"';'"},
       "0-1:255/1 3-4:255/1"},
      {"earlier pair wins a shared place", "<<a>>", {"<;>;blue", "<<;>>;lime"},
       "0-3:16711680/1"},
      {"second line starting with the separator ends the list", "<a> [b]", {"x;y", ";z", "[;]"},
       ""},
      {"first of several pairs by place", "[a] <b>", {"<;>;blue", "[;];lime"},
       "0-2:65280/1 4-6:16711680/1"},
      {"multi-character marks", "x/*c*/y", {"/*;*/"}, "1-5:255/1"},
      {"across lines", "a<\r\n>b", {"<;>"}, "1-4:255/1"},
  };
  // Every case runs as begin/end pairs.
  for (const auto& c : cases) EXPECT_EQ(RunsOf(dtBeginEnd, c), c.expected) << c.name;
}

TEST(CollectKeysTest, LineMarkers) {
  const RuleCase cases[] = {
      {"to the last character before the line break", "a # b\r\nc", {"#"}, "2-4:255/1"},
      {"to the end of the text without a line break", "a # b", {"#"}, "2-4:255/1"},
      {"marker at the very end", "ab#", {"#"}, "2-2:255/1"},
      {"one stretch per line", "#a\r\n#b", {"#"}, "0-1:255/1 4-5:255/1"},
      {"semicolon marker with colour", "x;y", {";;blue"}, "1-2:16711680/1"},
      {"empty line ends the list", "a#b%c", {"", "#"}, ""},
  };
  // Every case runs as line markers.
  for (const auto& c : cases) EXPECT_EQ(RunsOf(dtBeginLineEnd, c), c.expected) << c.name;
}

TEST(CollectKeysTest, EventDrawReadsAtMostTheBuffer) {
  TColorMemoCore core;
  TColorRule& rule = core.ColorRules.Add();
  rule.KeyDrawingType = dtEventDraw;
  rule.ZOrder = 3;
  int calls = 0;
  int seenFrom = -1;
  core.OnDraw = [&](TColorRule& sender, int fromPos, TKeyDescr* a, int& itemsCount) {
    ++calls;
    seenFrom = fromPos;
    EXPECT_EQ(&sender, &rule);
    EXPECT_EQ(itemsCount, 0);
    // The buffer entries are cleared before the call, so a StartPos of 0 shows the buffer is
    // fresh.
    EXPECT_EQ(a[0].StartPos, 0) << "the buffer is cleared";
    a[0] = TKeyDescr{0, 1, 100, 0, false};
    a[1] = TKeyDescr{3, 3, 200, 9, false};
    // Only the entries the buffer holds are read, whatever count the handler reports.
    itemsCount = 7;  // more than the buffer holds
  };
  FakeEdit edit("ab\r\ncdefgh");
  edit.SetTop(1);

  core.ComputeRuns(edit, false, TPaintSettings());
  // With no buffer set, the handler is never called.
  EXPECT_EQ(calls, 0) << "no buffer: no call";
  EXPECT_EQ(RunsText(core), "");

  core.SetColorLimMax(2);
  core.ComputeRuns(edit, false, TPaintSettings());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenFrom, 4);
  // Reports count from fromPos: {0,1} becomes 4-5 and {3,3} becomes 7-7.
  EXPECT_EQ(RunsText(core), "4-5:100/3 7-7:200/9");
}

TEST(CollectKeysTest, EventDrawReportsOutsideTheTextAreCut) {
  TColorMemoCore core;
  core.ColorRules.Add().KeyDrawingType = dtEventDraw;
  // A three-entry buffer takes all three reports.
  core.SetColorLimMax(3);
  core.OnDraw = [](TColorRule&, int, TKeyDescr* a, int& itemsCount) {
    a[0] = TKeyDescr{-5, 1, 100, 1, false};
    a[1] = TKeyDescr{2, 2000000000, 200, 1, false};
    a[2] = TKeyDescr{50, 60, 300, 1, false};
    itemsCount = 3;
  };
  FakeEdit edit("abcd");
  core.ComputeRuns(edit, false, TPaintSettings());
  // In the 4-byte text, {-5,1} is cut to 0-1 and {2,2000000000} is cut to 2-3. {50,60} lies wholly
  // past the text and is dropped.
  EXPECT_EQ(RunsText(core), "0-1:100/1 2-3:200/1");
}

// Found by fuzzing: on an empty text every report was cut to the stretch
// 0 to -1, one start past the text.
TEST(CollectKeysTest, EventDrawOnAnEmptyTextAddsNothing) {
  // Each report starts before the text, at its start, or spans it. The empty text leaves no
  // stretch for any of them.
  const TKeyDescr reports[] = {{-5, 5, 1, 0, false}, {0, 0, 1, 0, false}, {-1, 0, 1, 0, false}};
  for (const TKeyDescr& report : reports) {
    TColorRule rule;
    rule.KeyDrawingType = dtEventDraw;
    std::vector<TKeyDescr> buffer(4);
    // The handler writes one report into the buffer.
    const TDrawEvent onDraw = [&report](TColorRule&, int, TKeyDescr* a, int& itemsCount) {
      a[0] = report;
      itemsCount = 1;
    };
    TKeyDescrList list;
    // CollectKeys is called directly. Both its count and the list must show that nothing was
    // added.
    EXPECT_EQ(CollectKeys(rule, 0, "", 0, 0, list, onDraw, buffer), 0)
        << "report " << report.StartPos << ".." << report.EndPos;
    EXPECT_EQ(list.Count(), 0) << "report " << report.StartPos << ".." << report.EndPos;
  }
}

}  // namespace
}  // namespace versana
