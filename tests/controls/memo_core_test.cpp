// The painter's pipeline (scan range, collectors, colour map, levels,
// merged runs), hot spots and the caret operations, on a simulated edit.
#include "memo_core.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_edit.h"
#include "hot_spot.h"
#include "run_text.h"

namespace versana {
namespace {

TColorRule& AddKeywordRule(TColorMemoCore& core, std::vector<std::string> keys, int zOrder = 1) {
  TColorRule& rule = core.ColorRules.Add();
  rule.KeyDrawingType = dtKeyShow;
  rule.ZOrder = static_cast<std::uint8_t>(zOrder);
  rule.Keywords = std::move(keys);
  return rule;
}

// Runs ComputeRuns on the edit and renders the runs that the core then holds through RunsText, so
// each case compares a single string. Settings default to a fresh TPaintSettings.
std::string Paint(TColorMemoCore& core, FakeEdit& edit, bool caretLineOnly = false,
                  TPaintSettings settings = TPaintSettings()) {
  core.ComputeRuns(edit, caretLineOnly, settings);
  return RunsText(core);
}

TEST(PainterTest, NothingWithoutRulesOrActiveHotSpots) {
  TColorMemoCore core;
  // The text holds a tab, the \x1E and \x1F marker characters and a selection; even so, a core
  // with no rules and inactive hot spots reports no work and yields no runs.
  FakeEdit edit("a\tb \x1E" "c\x1F");
  edit.SetSel(0, 3);
  EXPECT_FALSE(core.HasWork());
  EXPECT_EQ(Paint(core, edit), "");
}

// A selection over the whole keyword (4 to 7) replaces the keyword run. Selecting 2+4 splits the
// word: 4 to 5 lie under the selection and 6 to 7 keep the keyword run. A zero-length selection,
// whether at 0 or inside the word at 6, paints nothing.
TEST(PainterTest, SelectionCoversKeywordsUntilRemoved) {
  TColorMemoCore core;
  AddKeywordRule(core, {"lord"});
  FakeEdit edit("see lord here");
  const struct {
    int selStart, selLength;
    const char* expected;
  } cases[] = {
      {4, 4, "4-7:255/254"},
      {2, 4, "2-5:255/254 6-7:255/1k"},
      {0, 0, "4-7:255/1k"},
      {6, 0, "4-7:255/1k"},
  };
  for (const auto& c : cases) {
    edit.SetSel(c.selStart, c.selLength);
    EXPECT_EQ(Paint(core, edit), c.expected) << "selection " << c.selStart << "+" << c.selLength;
  }
}

// Both rules colour "ab", each with the colour after ';'. The number after the slash follows the
// winning rule's ZOrder. On equal ZOrders the second rule's colour wins, including when both are
// 0.
TEST(PainterTest, HigherLevelWinsAndLaterRuleWinsEqualLevels) {
  const struct {
    int firstZ, secondZ;
    const char* expected;
  } cases[] = {
      {1, 1, "0-1:65280/1k"},
      {2, 1, "0-1:16711680/2k"},
      {1, 2, "0-1:65280/2k"},
      {0, 0, "0-1:65280/0k"},
  };
  for (const auto& c : cases) {
    TColorMemoCore core;
    AddKeywordRule(core, {"ab;blue"}, c.firstZ);
    AddKeywordRule(core, {"ab;lime"}, c.secondZ);
    FakeEdit edit("ab");
    EXPECT_EQ(Paint(core, edit), c.expected) << "ZOrders " << c.firstZ << ", " << c.secondZ;
  }
}

TEST(PainterTest, KeyMaxHeightOfFirstRuleReachesAboveTheFirstVisibleLine) {
  const struct {
    int keyMaxHeight;
    const char* expected;
  } cases[] = {
      {1, ""},
      {2, "1-6:255/1"},
      {5, "1-6:255/1"},
  };
  for (const auto& c : cases) {
    TColorMemoCore core;
    TColorRule& rule = core.ColorRules.Add();
    rule.ZOrder = 1;
    rule.KeyBegEndLst = {"<;>"};
    rule.KeyMaxHeight = c.keyMaxHeight;
    FakeEdit edit("x<a\r\nb>y\r\nz");
    edit.SetTop(1);
    EXPECT_EQ(Paint(core, edit), c.expected) << "KeyMaxHeight " << c.keyMaxHeight;
  }
}

TEST(PainterTest, ScanCoversEveryLineInViewPartlyVisibleOnesToo) {
  TColorMemoCore core;
  AddKeywordRule(core, {"lord"});
  // Each line is "lord" plus a break, so the lines start at 0, 6, 12 and 18, and the text is 22
  // long.
  FakeEdit edit("lord\r\nlord\r\nlord\r\nlord");
  // Line n (from the top of the view) covers pixels n * 10 + 1 to n * 10 + 10.
  const struct {
    int top, bottom;
    const char* expected;
    int scanStart, scanEnd;
  } cases[] = {
      {0, 10000, "0-3:255/1k 6-9:255/1k 12-15:255/1k 18-21:255/1k", 0, 22},
      {0, 22, "0-3:255/1k 6-9:255/1k 12-15:255/1k", 0, 18},  // one pixel of line 2
      {0, 21, "0-3:255/1k 6-9:255/1k", 0, 12},                // line 1 whole
      {0, 15, "0-3:255/1k 6-9:255/1k", 0, 12},                // line 1 half
      {0, 11, "0-3:255/1k", 0, 6},
      {1, 22, "6-9:255/1k 12-15:255/1k 18-21:255/1k", 6, 22},
      {0, 5, "0-3:255/1k", 0, 6},
      {0, 1, "", 0, 0},
  };
  for (const auto& c : cases) {
    edit.SetTop(c.top);
    edit.SetBottom(c.bottom);
    EXPECT_EQ(Paint(core, edit), c.expected) << "top " << c.top << " bottom " << c.bottom;
    EXPECT_EQ(core.ScanStart(), c.scanStart) << "top " << c.top << " bottom " << c.bottom;
    EXPECT_EQ(core.ScanEnd(), c.scanEnd) << "top " << c.top << " bottom " << c.bottom;
  }
}

TEST(PainterTest, RecordsReachingBeyondTheScanAreCutToIt) {
  // Lines "l0" to "l9", 4 characters each with the line break; lines 3 and
  // 4 in view: the scan is [12, 20). One character more on either side
  // keeps runs that come from above or go on below spanning lines.
  std::string text;
  for (int i = 0; i < 10; ++i) text += (i > 0 ? "\r\n" : "") + std::string("l") + std::to_string(i);
  const struct {
    const char* name;
    int selStart, selLength;
    int reportFrom, reportTo;  // an OnDraw report, -1 for none
    const char* expected;
  } cases[] = {
      {"whole text selected", 0, 38, -1, -1, "11-20:255/254"},
      {"selection from above", 5, 10, -1, -1, "11-14:255/254 16-17:255/1k"},
      {"selection below", 25, 5, -1, -1, "12-13:255/1k 16-17:255/1k"},
      {"report over the whole text", 0, 0, 0, 37,
       "11-11:3/0 12-13:255/1k 14-15:3/0 16-17:255/1k 18-20:3/0"},
  };
  // The selection from above (5 to 14) is cut to 11-14. The selection at 25 lies wholly below the
  // scan and adds nothing. The report over 0 to 37 is kept only in the gaps between the keyword
  // runs, cut to 11-20.
  for (const auto& c : cases) {
    TColorMemoCore core;
    AddKeywordRule(core, {"l3", "l4"});
    if (c.reportFrom >= 0) {
      TColorRule& reports = core.ColorRules.Add();
      reports.KeyDrawingType = dtEventDraw;
      // The callback fills exactly one entry, matching the limit of one set here.
      core.SetColorLimMax(1);
      // OnDraw gets positions relative to fromPos, so the report subtracts it to keep the absolute
      // range 0 to 37. The lambda holds c by reference, and only this iteration's Paint calls it.
      core.OnDraw = [&c](TColorRule&, int fromPos, TKeyDescr* a, int& itemsCount) {
        a[0] = TKeyDescr{c.reportFrom - fromPos, c.reportTo - fromPos, 3, 0, false};
        itemsCount = 1;
      };
    }
    FakeEdit edit(text);
    edit.SetTop(3);
    edit.SetBottom(21);
    edit.SetSel(c.selStart, c.selLength);
    EXPECT_EQ(Paint(core, edit), c.expected) << c.name;
    EXPECT_EQ(core.ScanStart(), 12) << c.name;
    EXPECT_EQ(core.ScanEnd(), 20) << c.name;
  }
}

TEST(PainterTest, CaretLineOnlyScansTheCaretsLine) {
  TColorMemoCore core;
  AddKeywordRule(core, {"lord"});
  FakeEdit edit("lord\r\nlord\r\nlord");
  edit.SetSel(8, 0);
  EXPECT_EQ(Paint(core, edit, true), "6-9:255/1k");
  EXPECT_EQ(core.CurLine, 1);
}

TEST(PainterTest, TabsAndTheRedrawAlwaysRecord) {
  TPaintSettings settings;
  settings.FontColor = 7;
  settings.BackgroundColor = 9;
  const struct {
    bool wantTabs, redrawAlways;
    const char* expected;
  } cases[] = {
      {true, false, "4-4:9/255"},
      {false, false, ""},
      // The caret line's record runs from its first character to the caret.
      {true, true, "3-3:7/0 4-4:9/255 5-6:7/0"},
  };
  for (const auto& c : cases) {
    TColorMemoCore core;
    // A rule with no keywords still gives the core a rule, which the first test shows is needed
    // before anything is painted.
    AddKeywordRule(core, {});
    core.RedrawAlways = c.redrawAlways;
    settings.WantTabs = c.wantTabs;
    // The tab is at position 4. With WantTabs it gets its own record in the background colour.
    // With RedrawAlways, records in the font colour fill the rest of the caret line (3, and 5 to
    // 6).
    FakeEdit edit("x\r\na\tb");
    edit.SetSel(6, 0);  // after "a\tb": column 3
    EXPECT_EQ(Paint(core, edit, false, settings), c.expected)
        << "WantTabs " << c.wantTabs << " RedrawAlways " << c.redrawAlways;
  }
}

TEST(PainterTest, RunsAreReusedAcrossPaints) {
  TColorMemoCore core;
  AddKeywordRule(core, {"a"});
  FakeEdit edit("a a a a");
  EXPECT_EQ(Paint(core, edit), "0-0:255/1k 2-2:255/1k 4-4:255/1k 6-6:255/1k");
  // The second paint finds a single run. None of the four runs from the longer first paint may
  // remain in the output.
  edit.SetText("b a");
  EXPECT_EQ(Paint(core, edit), "2-2:255/1k") << "records of the longer paint are freed";
}

TEST(HotSpotPaintTest, MarkersAndHotText) {
  const struct {
    const char* name;
    const char* text;
    unsigned char beginChar;
    const char* expected;
  } cases[] = {
      {"one hot spot", "go \x1E" "abc\x1F now", 30, "3-3:5/253 4-6:6/252 7-7:5/253"},
      {"adjacent markers", "\x1E\x1F", 30, "0-1:5/253"},
      {"unclosed begin marker", "a\x1E" "b", 30, ""},
      {"closed then unclosed", "\x1E" "a\x1F\x1E" "b", 30, "0-0:5/253 1-1:6/252 2-2:5/253"},
      {"two begin markers", "\x1E" "a\x1E" "b\x1F", 30, "0-0:5/253 1-3:6/252 4-4:5/253"},
      {"begin char code 0", "\x1E" "a\x1F", 0, ""},
  };
  // A fresh core per case. Active must be set, or markers paint nothing, as the next test shows.
  // BeginChar 30 is the value of \x1E.
  for (const auto& c : cases) {
    TColorMemoCore core;
    core.HotSpot.Active = true;
    core.HotSpot.BeginChar = c.beginChar;
    core.HotSpot.MarkerColor = 5;
    core.HotSpot.Color = 6;
    FakeEdit edit(c.text);
    // Markers get MarkerColor 5 and the text between them Color 6. Adjacent markers merge into one
    // marker run. An unclosed begin paints nothing. With two begins, the second is painted as hot
    // text. A BeginChar of 0 paints no hot spot.
    EXPECT_EQ(Paint(core, edit), c.expected) << c.name;
  }
}

TEST(HotSpotPaintTest, InactiveHotSpotsPaintNothing) {
  TColorMemoCore core;
  // A rule exists, so the core has work, but inactive hot spots leave the markers unpainted.
  AddKeywordRule(core, {});
  FakeEdit edit("\x1E" "a\x1F");
  EXPECT_EQ(Paint(core, edit), "");
}

TEST(HotSpotPaintTest, HotSpotsCoverRulesAndSelectionCoversHotSpots) {
  TColorMemoCore core;
  AddKeywordRule(core, {"abc"});
  core.HotSpot.Active = true;
  core.HotSpot.MarkerColor = 5;
  core.HotSpot.Color = 6;
  FakeEdit edit("\x1E" "abc\x1F");
  // The hot spot's run replaces the keyword run on "abc". A one-character selection at 2 then
  // splits the hot text into 1-1 and 3-3.
  EXPECT_EQ(Paint(core, edit), "0-0:5/253 1-3:6/252 4-4:5/253");
  edit.SetSel(2, 1);
  EXPECT_EQ(Paint(core, edit), "0-0:5/253 1-1:6/252 2-2:255/254 3-3:6/252 4-4:5/253");
}

TEST(HotSpotTestTest, LooksRightWithinTheLine) {
  THotSpot markers;
  THotSpot bars;
  // The bars use one character for both begin and end. In "x|ab|y|", column 0 gives "x" (from the
  // line start), column 2 gives "ab", and column 6, the last bar, gives "y".
  bars.BeginChar = bars.EndChar = '|';
  THotSpot noBegin;
  noBegin.BeginChar = 0;
  const std::string line = "go \x1E" "abc\x1F now";
  const std::string twoBegins = "\x1E" "a\x1E" "b\x1F";
  const struct {
    const THotSpot* hotSpot;
    std::string line;
    int column;
    const char* src;  // nullptr: not over a hot spot
  } cases[] = {
      {&markers, line, 0, nullptr},
      {&markers, line, 3, nullptr},
      {&markers, line, 4, "abc"},
      {&markers, line, 5, "abc"},
      {&markers, line, 6, "abc"},
      {&markers, line, 7, "abc"},
      {&markers, line, 8, nullptr},
      {&markers, line, 99, nullptr},
      {&markers, "a\x1E" "b", 2, nullptr},
      {&markers, twoBegins, 1, nullptr},
      {&markers, twoBegins, 3, "b"},
      {&bars, "x|ab|y|", 0, "x"},
      {&bars, "x|ab|y|", 2, "ab"},
      {&bars, "x|ab|y|", 6, "y"},
      {&noBegin, "abc\x1F", 1, "abc"},
  };
  for (const auto& c : cases) {
    std::string src = "untouched";
    // HotSpotText and IsOverHotSpot must agree. src is written only on success, so it stays
    // "untouched" otherwise. Column 3 (the begin marker) is outside, while 7 (the end marker) is
    // inside. With twoBegins, column 1 lies before the second begin and is not hot.
    const bool over = HotSpotText(*c.hotSpot, c.line, c.column, src);
    EXPECT_EQ(IsOverHotSpot(*c.hotSpot, c.line, c.column), over) << c.line << " @" << c.column;
    EXPECT_EQ(over, c.src != nullptr) << c.line << " @" << c.column;
    EXPECT_EQ(src, c.src ? c.src : "untouched") << c.line << " @" << c.column;
  }
}

TEST(CaretTest, LineAndColumnAreClamped) {
  TColorMemoCore core;
  FakeEdit edit("line zero\r\nline one\r\nline 2 end");
  const struct {
    int line, column;
    int selStart;
  } cases[] = {
      {5, 0, 21}, {-4, 0, 0}, {1, 99, 19}, {1, -3, 11}, {2, 4, 25}, {0, 9, 9},
  };
  for (const auto& c : cases) {
    core.SetCaretLine(edit, c.line);
    core.SetCaretColumn(edit, c.column);
    EXPECT_EQ(edit.SelStart(), c.selStart) << "line " << c.line << " column " << c.column;
    EXPECT_EQ(edit.SelLength(), 0);
  }
  edit.SetSel(15, 3);
  EXPECT_EQ(core.GetCaretLine(edit), 1);
  EXPECT_EQ(core.GetCaretColumn(edit), 4);
  EXPECT_EQ(core.CurLine, 1);
  EXPECT_EQ(core.CurColumn, 4);
  edit.SetTop(2);
  EXPECT_EQ(core.GetFirstVisibleLine(edit), 2);
  EXPECT_EQ(core.TopLine, 2);
}

TEST(CaretTest, LineListCountsNoEmptyLastLine) {
  const struct {
    const char* text;
    int lines;
    int caretAfterSetCaretLine9;
  } cases[] = {
      {"", 0, 0},
      {"a", 1, 0},
      {"a\r\nb\r\n", 2, 3},
      {"a\r\n\r\nb", 3, 5},
  };
  // A trailing break adds no line, but an empty middle line counts. SetCaretLine(9) clamps to the
  // last line: 3 in "a\r\nb\r\n" and 5 in "a\r\n\r\nb". On empty text, CurLine becomes -1 and the
  // caret stays at 0.
  for (const auto& c : cases) {
    TColorMemoCore core;
    FakeEdit edit(c.text);
    EXPECT_EQ(core.LinesCount(edit), c.lines) << "'" << c.text << "'";
    core.SetCaretLine(edit, 9);
    EXPECT_EQ(core.CurLine, c.lines - 1) << "'" << c.text << "'";
    EXPECT_EQ(edit.SelStart(), c.caretAfterSetCaretLine9) << "'" << c.text << "'";
  }
}

TEST(TextChangeTest, OnlyOneCharacterTypedWithinALineRepaintsTheCaretLineOnly) {
  TColorMemoCore core;
  FakeEdit edit("abc");
  EXPECT_FALSE(core.CaretLineOnlyAfterChange(edit)) << "first change";
  const struct {
    const char* text;
    bool caretLineOnly;
  } steps[] = {
      {"abcd", true}, {"abcde", true}, {"abcde\r\n", false}, {"abcde\r\nf", true},
      {"abcde\r\nfgh", false}, {"abcde\r\nfg", false}, {"abcdefg", false},
  };
  // Only one character added without a break gives true. Adding a break, adding two characters, a
  // one-character deletion or joining lines all give false. RedrawAlways forces false even for one
  // typed character.
  for (const auto& s : steps) {
    edit.SetText(s.text);
    EXPECT_EQ(core.CaretLineOnlyAfterChange(edit), s.caretLineOnly) << "'" << s.text << "'";
  }
  core.RedrawAlways = true;
  edit.SetText("abcdefgh");
  EXPECT_FALSE(core.CaretLineOnlyAfterChange(edit));
}

}  // namespace
}  // namespace versana
