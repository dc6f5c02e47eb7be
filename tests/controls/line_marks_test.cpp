// Signs and backgrounds the owner puts on the memo's lines: drawn apart
// from the text, the band of the current verse still seen over a
// background, a click on a sign announced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "ColMemo.h"
#include "page_colors.h"
#include "page_look.h"

namespace versana {
namespace {

const char kChapter[] =
    "1 In the beginning was the Word\r\n2 The same was in the beginning with God.\r\n"
    "3 All things were made by him\r\n4 In him was life\r\n(John 1:1-4)";

class LineMarksTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "versana_line_marks_tests";
      static char* argv[] = {name, nullptr};
      static QApplication* app = new QApplication(argc, argv);
      (void)app;
    }
  }
  TColorMemo& Shown() {
    window_.resize(420, 300);
    memo_ = new TColorMemo(&window_);
    memo_->setGeometry(0, 0, 420, 300);
    TPageLook look;
    look.VerseNumbersApart = true;
    look.MarkCurrentVerse = true;
    memo_->SetLook(look);
    memo_->SetText(kChapter);
    window_.show();
    QApplication::processEvents();
    return *memo_;
  }
  QImage Grab() {
    QApplication::processEvents();
    return memo_->viewport()->grab().toImage();
  }
  // Where the caret stands before character `column` of text line `line`.
  static QRect At(const TColorMemo& memo, int line, int column) {
    QTextCursor cursor(memo.document()->findBlockByNumber(line));
    cursor.setPosition(cursor.position() + column);
    return memo.cursorRect(cursor);
  }
  static TColor Rgb(const QColor& c) {
    return RGBColor(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()),
                    static_cast<unsigned>(c.blue()));
  }
  // The colour under text line `line`: in the middle of the first blank
  // after its verse number, where no letter, sign or frame is drawn.
  static TColor Background(const TColorMemo& memo, const QImage& page, int line) {
    const int blank = static_cast<int>(memo.LineText(line).find(' ', 2));
    const QRect before = At(memo, line, blank);
    const QRect after = At(memo, line, blank + 1);
    return Rgb(page.pixelColor((before.left() + after.left()) / 2, before.center().y()));
  }
  static QColor ToQ(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
  }
  static int Distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
  }
  // The pixels of `rect` nearer to `ink` than to `background`: the letters'
  // strokes in that colour, not their edges.
  static int Ink(const QImage& page, const QRect& rect, TColor ink, TColor background) {
    const QColor letter = ToQ(ink), ground = ToQ(background);
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        if (2 * Distance(page.pixelColor(x, y), ground) > Distance(letter, ground)) ++count;
    return count;
  }
  QWidget window_;
  TColorMemo* memo_ = nullptr;
};

TEST_F(LineMarksTest, SignsAndBackgroundsAreDrawnApartFromTheText) {
  TColorMemo& memo = Shown();
  memo.SetSel(0, static_cast<int>(std::string(kChapter).size()));
  const std::string copied = memo.SelText();
  memo.SetSel(0, 0);
  const QImage plain = Grab();
  memo.SetLineMarks({{1, QStringLiteral("a note")}, {3, QString()}});
  memo.SetLineBackgrounds({{2, 3, HighlightRoleColor(1)}});
  EXPECT_NE(Grab(), plain);
  EXPECT_EQ(memo.Text(), kChapter);
  memo.SetSel(0, static_cast<int>(std::string(kChapter).size()));
  EXPECT_EQ(memo.SelText(), copied);
  // Signs stand where the lines are: marked lines only, one below the other.
  const QRect first = memo.LineMarkRect(1);
  const QRect second = memo.LineMarkRect(3);
  ASSERT_FALSE(first.isEmpty());
  ASSERT_FALSE(second.isEmpty());
  EXPECT_LT(first.bottom(), second.top());
  EXPECT_TRUE(memo.LineMarkRect(0).isEmpty());
  EXPECT_TRUE(memo.LineMarkRect(2).isEmpty());
  // The sign sits in the blank after the verse number, before the verse's
  // first letter.
  EXPECT_GE(first.center().x(), At(memo, 1, 1).left());
  EXPECT_LE(first.center().x(), At(memo, 1, 2).left());
  // A new text is without them.
  memo.SetText(kChapter);
  EXPECT_TRUE(memo.LineMarks().empty());
  EXPECT_TRUE(memo.LineBackgrounds().empty());
  EXPECT_EQ(Grab(), plain);
}

TEST_F(LineMarksTest, TheCurrentVerseIsStillSeenOnABackground) {
  TColorMemo& memo = Shown();
  memo.SetLineBackgrounds({{1, 1, HighlightRoleColor(3)}});
  memo.SetCurrentLines(0, 0);
  const QImage elsewhere = Grab();
  // The band on its line, the background on its own.
  EXPECT_EQ(Background(memo, elsewhere, 0), PageColor(TPageRole::CurrentVerse, false));
  EXPECT_EQ(Background(memo, elsewhere, 1), PageColor(TPageRole::Highlight3, false));
  memo.SetCurrentLines(1, 1);
  const QImage over = Grab();
  const QRect caret = At(memo, 1, 0);
  const QRect line(0, caret.top(), memo.viewport()->width(), caret.height());
  EXPECT_NE(over.copy(line), elsewhere.copy(line));
  // The background over the band, which frames the line.
  EXPECT_EQ(Background(memo, over, 1), PageColor(TPageRole::Highlight3, false));
  EXPECT_NE(Rgb(over.pixelColor(1, caret.center().y())), Rgb(elsewhere.pixelColor(1, caret.center().y())));
}

// A background covers the lines it was given by number, also after the
// text changed under it and the band moved on.
TEST_F(LineMarksTest, ABackgroundKeepsToItsLinesWhenTheTextChanges) {
  TColorMemo& memo = Shown();
  memo.SetLineBackgrounds({{2, 3, HighlightRoleColor(2)}});
  memo.SetCurrentLines(0, 0);
  QTextCursor(memo.document()).insertText("0 A line before the others\n");
  memo.SetCurrentLines(1, 1);
  const QImage page = Grab();
  const TColor highlight = PageColor(TPageRole::Highlight2, false);
  EXPECT_NE(Background(memo, page, 0), highlight);
  EXPECT_EQ(Background(memo, page, 1), PageColor(TPageRole::CurrentVerse, false));
  EXPECT_EQ(Background(memo, page, 2), highlight);
  EXPECT_EQ(Background(memo, page, 3), highlight);
  EXPECT_NE(Background(memo, page, 4), highlight);
}

// The band and the backgrounds lie under the text on a light and on a dark
// page, packed or spaced; the selection, the found words and the text
// itself are drawn over them as over the page.
TEST_F(LineMarksTest, BackgroundsLieUnderTheSelectionAndTheText) {
  TColorMemo& memo = Shown();
  const TColor found = RGBColor(0, 0, 255);
  const struct {
    TColor page;
    TColor text;
    bool dark;
    int spacing;
  } cases[] = {{RGBColor(255, 255, 255), RGBColor(0, 0, 0), false, 100},
               {RGBColor(36, 36, 36), RGBColor(230, 230, 230), true, 100},
               {RGBColor(255, 255, 255), RGBColor(0, 0, 0), false, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "page " << c.page << std::dec << " spacing " << c.spacing);
    TPageLook look = memo.Look();
    look.LineSpacing = c.spacing;
    memo.SetLook(look);
    memo.SetBackgroundColor(c.page);
    memo.SetTextColor(c.text);
    memo.SetText(kChapter);
    TColorRule& rule = memo.ColorRules().Add();
    rule.KeyDrawingType = dtKeyShow;
    rule.DefKeyColor = found;
    rule.Keywords = {"beginning"};
    memo.ColorRules().NeedsPrepare = true;
    // The selection as it looks on the bare page, over the middle of line 1.
    const int from = static_cast<int>(std::string(kChapter).find("same"));
    memo.SetSel(from, 8);
    const QImage bare = Grab();
    memo.SetLineBackgrounds({{1, 1, HighlightRoleColor(4)}, {3, 3, HighlightRoleColor(1)}});
    memo.SetCurrentLines(3, 3);
    const QImage page = Grab();
    EXPECT_EQ(Background(memo, page, 1), PageColor(TPageRole::Highlight4, c.dark));
    EXPECT_EQ(Background(memo, page, 2), c.page);
    EXPECT_EQ(Background(memo, page, 3), PageColor(TPageRole::Highlight1, c.dark));
    const QRect selected = At(memo, 1, 6).united(At(memo, 1, 13));
    EXPECT_EQ(page.copy(selected), bare.copy(selected));
    // The letters are drawn over the background as over the page, the
    // found word's too.
    const QRect word = At(memo, 1, 32).united(At(memo, 1, 40));
    const QRect foundWord = At(memo, 1, 22).united(At(memo, 1, 30));
    const TColor highlight = PageColor(TPageRole::Highlight4, c.dark);
    for (const auto& [rect, ink] : {std::pair(word, c.text), std::pair(foundWord, found)}) {
      const int bareInk = Ink(bare, rect, ink, c.page);
      ASSERT_GT(bareInk, 20);
      EXPECT_NEAR(Ink(page, rect, ink, highlight), bareInk, bareInk / 10);
    }
    memo.ColorRules().Clear();
  }
}

TEST_F(LineMarksTest, AClickOnASignIsAnnouncedAndLeavesTheCaret) {
  TColorMemo& memo = Shown();
  memo.SetLineMarks({{2, QStringLiteral("note")}});
  QApplication::processEvents();
  QSignalSpy clicked(&memo, &TColorMemo::LineMarkClicked);
  memo.SetSel(0, 0);
  QTest::mouseClick(memo.viewport(), Qt::LeftButton, Qt::NoModifier, memo.LineMarkRect(2).center());
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked[0][0].toInt(), 2);
  EXPECT_EQ(memo.SelStart(), 0);
  // Elsewhere on the line the click is the text's.
  QTest::mouseClick(memo.viewport(), Qt::LeftButton, Qt::NoModifier, At(memo, 2, 12).center());
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(memo.textCursor().blockNumber(), 2);
}

}  // namespace
}  // namespace versana
