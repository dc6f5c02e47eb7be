/*
 * Tests the colour-rule core: ParseColor's reading of colour names and hex text, how a TColorRule
 * compiles its keyword list and its begin/end and line-end lists into a key table and a pair
 * table, and how TDrawRules prepares and copies rules. Each test builds its rules from scratch and
 * checks the compiled tables, not any drawing.
 */
#include "color_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versana {
namespace {

// Names are read case-blind after trimming blanks. Bare digits count as hex RRGGBB, so "255" is
// 0x000255, giving green 2 and blue 85. Of eight digits only the low six count: "$80FF8000" reads
// as FF8000.
TEST(ParseColorTest, ReadsNamesAndHexadecimalForms) {
  const struct {
    const char* text;
    TColor expected;
  } cases[] = {
      {"RED", RGBColor(255, 0, 0)},
      {"red", RGBColor(255, 0, 0)},
      {"  Red \t", RGBColor(255, 0, 0)},
      {"#FF0000", RGBColor(255, 0, 0)},
      {"$FF0000", RGBColor(255, 0, 0)},
      {"FF0000", RGBColor(255, 0, 0)},
      {"#00ff00", RGBColor(0, 255, 0)},
      {"255", RGBColor(0, 2, 85)},
      {"FF", RGBColor(0, 0, 255)},
      {"navy", RGBColor(0, 0, 128)},
      {"Fuchsia", RGBColor(255, 0, 255)},
      {"silver", RGBColor(192, 192, 192)},
      {"-$1", RGBColor(255, 255, 255)},
      {"$80FF8000", RGBColor(255, 128, 0)},
      // Unreadable: white.
      {"purpleish", RGBColor(255, 255, 255)},
      {"FUCHSIAXYZW", RGBColor(255, 255, 255)},
      {"12$34", RGBColor(255, 255, 255)},
      {"$", RGBColor(255, 255, 255)},
      {"", RGBColor(255, 255, 255)},
      {"123456789", RGBColor(255, 255, 255)},
      {"#", RGBColor(255, 255, 255)},
  };
  // The text is streamed after a failure so the failing case can be told apart.
  for (const auto& c : cases) EXPECT_EQ(ParseColor(c.text), c.expected) << "'" << c.text << "'";
}

TEST(ColorRuleCompileTest, KeyTableHoldsKeysWithColourIndexes) {
  TColorRule rule;
  rule.SetKeywords({"lord;red", "god", "  ", " ;blue", "Sea;BLUE", "x y ;"});
  // Keys are upper-cased and each is followed by the 1-based index of its colour in the colour
  // table. Blank lines, and " ;blue" with no key before the separator, add no key. "Sea;BLUE" is
  // the one line that adds a second colour, hence \x02.
  EXPECT_EQ(rule.KeyTable(), std::string("*LORD*+\x01*GOD*+\x01*SEA*+\x02*X Y *+\x01*"));
  ASSERT_EQ(rule.ColorCount(), 2);
  // Entry 0 is the colour that keys without their own colour share.
  EXPECT_EQ(rule.ColorTableEntry(0), 255u);
  EXPECT_EQ(rule.ColorTableEntry(1), RGBColor(0, 0, 255));
  EXPECT_EQ(rule.Keywords.size(), 6u) << "the list keeps every line given";
}

TEST(ColorRuleCompileTest, KeyCaseKeepsKeysAsWritten) {
  TColorRule rule;
  rule.SetKeyCase(true);
  rule.SetKeywords({"Lord"});
  // With KeyCase on, the key keeps its letters as written instead of being upper-cased.
  EXPECT_EQ(rule.KeyTable(), std::string("*Lord*+\x01*"));
}

TEST(ColorRuleCompileTest, PairListsFillThePairTable) {
  TColorRule rule;
  rule.SetKeyBegEndLst({"<;>", "[[[[[[[[;]]]]]]]];green", ";x;red", "{;}"});
  const auto& pairs = rule.Pairs();
  // The pair table always holds 40 entries, however few lines were given.
  ASSERT_EQ(pairs.size(), 40u);
  EXPECT_EQ(pairs[0].BeginMark, "<");
  EXPECT_EQ(pairs[0].EndMark, ">");
  EXPECT_EQ(pairs[0].Color, 255u);
  EXPECT_EQ(pairs[1].BeginMark, "[[[[[[") << "marks are cut to 6 characters";
  EXPECT_EQ(pairs[1].EndMark, "]]]]]]");
  EXPECT_EQ(pairs[1].Color, RGBColor(0, 128, 0));
  EXPECT_EQ(pairs[2].BeginMark, "") << "a line starting with the separator gives no pair";
  EXPECT_EQ(pairs[3].BeginMark, "{");

  // The line-end list overwrites the same pair table from entry 0. A leading ';' is part of the
  // begin mark here: ";;red" splits after the first character, and ";x" stays whole with the
  // default colour.
  rule.SetKeyLineEndLst({";;red", ";x", "--;blue", "#"});
  EXPECT_EQ(pairs[0].BeginMark, ";");
  EXPECT_EQ(pairs[0].Color, RGBColor(255, 0, 0));
  EXPECT_EQ(pairs[1].BeginMark, ";x");
  EXPECT_EQ(pairs[1].Color, 255u);
  EXPECT_EQ(pairs[2].BeginMark, "--");
  EXPECT_EQ(pairs[2].Color, RGBColor(0, 0, 255));
  EXPECT_EQ(pairs[3].BeginMark, "#");
  // Line-end pairs have no end mark.
  EXPECT_EQ(pairs[3].EndMark, "");
}

TEST(ColorRuleCompileTest, PairLinesBeyondTheFortiethAreIgnored) {
  std::vector<std::string> lines(45, "a;b");
  TColorRule rule;
  rule.SetKeyBegEndLst(lines);
  EXPECT_EQ(rule.Pairs().size(), 40u);
}

// Prepare returns true only when the list belonging to the rule's drawing type has entries. Lists
// of other types count for nothing, and dtEventDraw never has keys.
TEST(ColorRuleTest, PrepareCompilesTheListsOfTheDrawingType) {
  const struct {
    TKeyDrawingType type;
    bool keywords, begEnd, lineEnd;
    bool hasKeys;
  } cases[] = {
      {dtKeyShow, true, false, false, true},
      {dtKeyShow, false, false, true, false},
      {dtBeginEnd, true, false, false, false},
      {dtBeginEnd, false, true, false, true},
      {dtBeginLineEnd, false, false, true, true},
      {dtEventDraw, true, false, true, false},
  };
  for (const auto& c : cases) {
    TColorRule rule;
    rule.KeyDrawingType = c.type;
    if (c.keywords) rule.Keywords.push_back("a");
    if (c.begEnd) rule.KeyBegEndLst.push_back("<;>");
    if (c.lineEnd) rule.KeyLineEndLst.push_back("#");
    EXPECT_EQ(rule.Prepare(), c.hasKeys) << "type " << c.type << " keywords " << c.keywords
                                         << " begEnd " << c.begEnd << " lineEnd " << c.lineEnd;
  }
}

// While some rule has keys, NeedsPrepare flips at each call, so only every second call compiles.
// Changes made in between stay unseen until the next compiling call.
TEST(DrawRulesTest, PrepareRulesCompilesEverySecondCallWhileSomeRuleHasKeys) {
  TDrawRules rules;
  TColorRule& rule = rules.Add();
  rule.KeyDrawingType = dtKeyShow;
  rules.PrepareRules();
  EXPECT_TRUE(rules.NeedsPrepare) << "no keys: compile at every call";

  rule.Keywords.push_back("abc");
  rules.PrepareRules();
  EXPECT_EQ(rule.KeyTable(), std::string("*ABC*+\x01*"));
  EXPECT_FALSE(rules.NeedsPrepare);

  rule.Keywords.push_back("def");
  rules.PrepareRules();
  EXPECT_EQ(rule.KeyTable(), std::string("*ABC*+\x01*")) << "this call compiles nothing";
  EXPECT_TRUE(rules.NeedsPrepare);
  rules.PrepareRules();
  EXPECT_EQ(rule.KeyTable(), std::string("*ABC*+\x01*DEF*+\x01*"));
}

TEST(DrawRulesTest, AssignCopiesRulesButNotSelectionColourOrIntChar) {
  TDrawRules source;
  TColorRule& rule = source.Add();
  rule.KeyDrawingType = dtKeyShow;
  rule.ZOrder = 7;
  rule.KeyMaxHeight = 3;
  rule.SetKeyCase(true);
  rule.Enabled = false;
  rule.PartWord = true;
  rule.DefKeyColor = 42;
  rule.KeyBrushColor = 43;
  rule.KeySelColor = 44;
  rule.IntChar = "x";
  rule.Keywords = {"Abc"};
  rule.KeyBegEndLst = {"<;>"};
  rule.KeyLineEndLst = {"#"};

  TDrawRules copy;
  copy.Add();
  copy.Add();
  // Assign drops the two rules already in copy before taking source's one.
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 1);
  const TColorRule& c = copy.Items(0);
  EXPECT_EQ(c.KeyDrawingType, dtKeyShow);
  EXPECT_EQ(c.ZOrder, 7);
  EXPECT_EQ(c.KeyMaxHeight, 3);
  EXPECT_TRUE(c.KeyCase());
  EXPECT_FALSE(c.Enabled);
  EXPECT_TRUE(c.PartWord);
  EXPECT_EQ(c.DefKeyColor, 42u);
  EXPECT_EQ(c.KeyBrushColor, 43u);
  // KeySelColor comes back as 65535 and IntChar as empty, whatever the source held.
  EXPECT_EQ(c.KeySelColor, 65535u);
  EXPECT_EQ(c.IntChar, "");
  EXPECT_EQ(c.KeyTable(), std::string("*Abc*+\x01*")) << "the keywords are compiled on copy";
  EXPECT_EQ(c.KeyBegEndLst, rule.KeyBegEndLst);
  EXPECT_EQ(c.Pairs()[0].BeginMark, "<") << "KeyBegEndLst is compiled last";
}

}  // namespace
}  // namespace versana
