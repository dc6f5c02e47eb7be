// The reading page's presentation on the colour memo, offscreen: what it
// draws apart (verse numbers, the current verse, the heading, the column)
// leaves the characters, positions, lines and copied text as they are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <cmath>
#include <string>
#include <vector>

#include "ColMemo.h"
#include "page_colors.h"
#include "page_look.h"

namespace versana {
namespace {

class PageLookTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "versana_page_look_tests";
      static char* argv[] = {name, nullptr};
      static QApplication* app = new QApplication(argc, argv);
      (void)app;
    }
  }

  TColorMemo& Shown(int width = 420, int height = 300) {
    window_.resize(width, height);
    memo_ = new TColorMemo(&window_);
    memo_->setGeometry(0, 0, width, height);
    window_.show();
    QApplication::processEvents();
    return *memo_;
  }
  // Shown, marking the caret's verse, holding `text`.
  TColorMemo& ShownMarkingTheVerse(const std::string& text) {
    TColorMemo& memo = Shown();
    TPageLook look;
    look.MarkCurrentVerse = true;
    memo.SetLook(look);
    memo.SetText(text);
    return memo;
  }

  // What a reader of the memo's positions sees: every line with its first
  // position, and the text of a selection in each line.
  struct Reading {
    std::vector<std::string> lines;
    std::vector<int> starts;
    std::vector<std::string> selections;
    int caretLine = 0;
    bool operator==(const Reading& o) const {
      return lines == o.lines && starts == o.starts && selections == o.selections &&
             caretLine == o.caretLine;
    }
  };
  static Reading Read(TColorMemo& memo) {
    Reading r;
    for (int line = 0; line < memo.LineCount(); ++line) {
      r.lines.push_back(memo.LineText(line));
      memo.SetCaretLine(line);
      r.starts.push_back(memo.SelStart());
      memo.SetSel(memo.SelStart(), 7);
      r.selections.push_back(memo.SelText());
    }
    memo.SetSel(30, 0);
    r.caretLine = memo.GetCaretLine();
    return r;
  }

  // A point of the viewport in a blank of text block `block` (as Text()
  // breaks lines), where no letter is drawn: the first blank after its
  // start, or the last one of its wrapped line `wrapped`.
  static QPoint Blank(TColorMemo& memo, int block, int wrapped = 0) {
    const QTextBlock line = memo.document()->findBlockByNumber(block);
    const QTextLine part = line.layout()->lineAt(wrapped);
    const QString text = line.text().mid(part.textStart(), part.textLength()).trimmed();
    const int blank = part.textStart() + (wrapped == 0 ? static_cast<int>(text.indexOf(' ', 2))
                                                       : static_cast<int>(text.lastIndexOf(' ')));
    QTextCursor cursor(line);
    cursor.setPosition(line.position() + blank);
    const QRect before = memo.cursorRect(cursor);
    cursor.setPosition(line.position() + blank + 1);
    const QRect after = memo.cursorRect(cursor);
    return QPoint((before.left() + after.left()) / 2, before.center().y());
  }
  static TColor Rgb(const QColor& c) {
    return RGBColor(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()),
                    static_cast<unsigned>(c.blue()));
  }
  // The colour the memo shows there, drawn afresh.
  static TColor Under(TColorMemo& memo, int block, int wrapped = 0) {
    QApplication::processEvents();
    return Rgb(memo.viewport()->grab().toImage().pixelColor(Blank(memo, block, wrapped)));
  }

  QWidget window_;
  TColorMemo* memo_ = nullptr;
};

const char kChapter[] =
    "1 In the beginning was the Word, and the Word was with God, and the Word was God.\r\n"
    "2 He was in the beginning with God.\r\n"
    "10 All things were made through him, and without him was not any thing made.\r\n"
    "Not a verse line\r\n"
    "11 In him was life";

TEST(VerseNumberLengthTest, DigitsUpToABlankOrTheEnd) {
  const struct {
    const char* line;
    int length;
  } cases[] = {{"1 In", 1}, {"16 For", 2}, {"119", 3}, {"", 0}, {"In 1", 0}, {"1Cor 13", 0}, {" 1 x", 0}};
  for (const auto& c : cases) EXPECT_EQ(VerseNumberLength(std::string(c.line)), c.length) << c.line;
}

TEST(ColumnMarginTest, CentresTheColumnWhenTheWindowIsWider) {
  const struct {
    int width, chars;
    double charWidth;
    int margin;
  } cases[] = {{1000, 60, 10.0, 200}, {600, 60, 10.0, 0}, {500, 60, 10.0, 0},
               {1000, 0, 10.0, 0},    {1001, 60, 10.0, 200}, {1000, 60, 0.0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ColumnMargin(c.width, c.chars, c.charWidth), c.margin)
        << c.width << " " << c.chars << " " << c.charWidth;
}

// Drawn apart or marked, the text reads as before: the same lines at the
// same positions, the same copied text.
TEST_F(PageLookTest, PresentationLeavesPositionsLinesAndCopiesAlone) {
  TColorMemo& memo = Shown();
  memo.SetText(kChapter);
  const Reading plain = Read(memo);
  const QImage before = memo.viewport()->grab().toImage();

  TPageLook look;
  look.VerseNumbersApart = true;
  look.MarkCurrentVerse = true;
  memo.SetLook(look);
  memo.SetText(kChapter);
  memo.SetCurrentLines(1, 1);
  QApplication::processEvents();
  EXPECT_EQ(Read(memo), plain);
  EXPECT_EQ(memo.Text(), kChapter);
  // Drawn differently all the same.
  EXPECT_NE(memo.viewport()->grab().toImage(), before);
}

TEST_F(PageLookTest, TheCaretsVerseIsMarkedAndAnnounced) {
  TColorMemo& memo = ShownMarkingTheVerse(kChapter);
  EXPECT_EQ(memo.CurrentFirstLine(), 0);
  QSignalSpy moved(&memo, &TColorMemo::CurrentLineChanged);
  memo.SetSel(static_cast<int>(std::string(kChapter).find("All things")), 0);
  EXPECT_EQ(memo.CurrentFirstLine(), 2);
  EXPECT_EQ(memo.CurrentLastLine(), 2);
  ASSERT_EQ(moved.count(), 1);
  EXPECT_EQ(moved[0][0].toInt(), 2);
  // The band covers the verse's whole line, nothing more.
  const TColor band = PageColor(TPageRole::CurrentVerse, false);
  EXPECT_EQ(Under(memo, 2), band);
  EXPECT_EQ(Under(memo, 2, 1), band);
  EXPECT_NE(Under(memo, 1), band);
  EXPECT_NE(Under(memo, 3), band);
  // The owner may mark another range (the other text of the parallel view).
  memo.SetCurrentLines(3, 4);
  EXPECT_EQ(memo.CurrentFirstLine(), 3);
  EXPECT_EQ(memo.CurrentLastLine(), 4);
  memo.SetCurrentLines(-1, -1);
  for (int line = 0; line < memo.document()->blockCount(); ++line) EXPECT_NE(Under(memo, line), band) << line;
}

// On the screen, where only what changed is drawn again, the band goes
// with the caret and leaves nothing behind.
TEST_F(PageLookTest, TheBandLeavesNoTraceOnTheScreen) {
  TColorMemo& memo = ShownMarkingTheVerse(kChapter);
  QApplication::processEvents();
  const auto onScreen = [&](int block) {
    const QImage screen = window_.screen()->grabWindow(window_.winId()).toImage();
    return Rgb(screen.pixelColor(memo.viewport()->mapTo(&window_, Blank(memo, block))));
  };
  const TColor band = PageColor(TPageRole::CurrentVerse, false);
  ASSERT_EQ(onScreen(0), band);
  QTest::keyClick(memo.viewport(), Qt::Key_Down);
  QTest::keyClick(memo.viewport(), Qt::Key_Down);
  QTest::keyClick(memo.viewport(), Qt::Key_Down);
  QApplication::processEvents();
  ASSERT_EQ(memo.CurrentFirstLine(), 2);
  EXPECT_NE(onScreen(0), band);
  EXPECT_NE(onScreen(1), band);
  EXPECT_EQ(onScreen(2), band);
}

TEST_F(PageLookTest, WithoutMarkingTheCaretMovesNoBand) {
  TColorMemo& memo = Shown();
  memo.SetText(kChapter);
  memo.SetSel(90, 0);
  EXPECT_EQ(memo.CurrentFirstLine(), -1);
  for (int line = 0; line < memo.document()->blockCount(); ++line)
    EXPECT_NE(Under(memo, line), PageColor(TPageRole::CurrentVerse, false)) << line;
}

// The heading sits above the text: the text's first line is still at the
// viewport's top and position 0, and the heading is no text of the memo.
TEST_F(PageLookTest, TheHeadingIsNoPartOfTheText) {
  TColorMemo& memo = Shown();
  memo.SetText(kChapter);
  const int fullHeight = memo.viewport()->height();
  memo.SetHeading(QStringLiteral("The Gospel according to John, chapter 1"));
  QApplication::processEvents();
  EXPECT_EQ(memo.Text(), kChapter);
  EXPECT_LT(memo.viewport()->height(), fullHeight);
  EXPECT_GE(memo.viewport()->y(), memo.findChild<QWidget*>("PageHeading")->geometry().bottom());
  memo.ClickAtOrigin();
  EXPECT_EQ(memo.SelStart(), 0);
  memo.SetHeading(QString());
  QApplication::processEvents();
  EXPECT_EQ(memo.viewport()->height(), fullHeight);
}

TEST_F(PageLookTest, AColumnCentresTheTextAndWrapsItShorter) {
  TColorMemo& memo = Shown(900, 300);
  memo.SetText(kChapter);
  const int wide = memo.LineCount();
  TPageLook look;
  look.ColumnChars = 30;
  memo.SetLook(look);
  QApplication::processEvents();
  const int margin = memo.viewport()->x() - memo.frameWidth();
  EXPECT_GT(margin, 100);
  const int scrollBar = memo.verticalScrollBar()->isVisible() ? memo.verticalScrollBar()->width() : 0;
  const int right = memo.contentsRect().right() - scrollBar - memo.viewport()->geometry().right();
  EXPECT_NEAR(right, margin, 2);
  EXPECT_GT(memo.LineCount(), wide);
  EXPECT_EQ(memo.Text(), kChapter);
  // A window narrower than the column: the whole width.
  memo.resize(120, 300);
  QApplication::processEvents();
  EXPECT_EQ(memo.viewport()->x(), memo.frameWidth());
}

// Where each display line's top is drawn, from the caret's rectangle.
std::vector<int> LineTops(TColorMemo& memo) {
  std::vector<int> tops;
  for (int line = 0; line < memo.LineCount(); ++line) {
    memo.SetCaretLine(line);
    tops.push_back(memo.cursorRect().top());
  }
  memo.SetSel(0, 0);
  return tops;
}

// Line spacing moves the lines apart and nothing else: the same lines, at
// the same positions, copied alike, each line's top one spaced step below
// the last, and a click on a line's text reaches that line.
TEST_F(PageLookTest, LineSpacingMovesLinesApartAndNothingElse) {
  TColorMemo& memo = Shown(420, 600);
  memo.SetText(kChapter);
  const Reading plain = Read(memo);
  const std::vector<int> packed = LineTops(memo);
  ASSERT_GT(packed.size(), 5u);
  const int lineHeight = packed[1] - packed[0];
  for (const int spacing : {150, 200, 137}) {
    TPageLook look;
    look.LineSpacing = spacing;
    memo.SetLook(look);
    QApplication::processEvents();
    EXPECT_EQ(Read(memo), plain) << spacing;
    EXPECT_EQ(memo.Text(), kChapter) << spacing;
    const std::vector<int> tops = LineTops(memo);
    ASSERT_EQ(tops.size(), packed.size()) << spacing;
    const int step = static_cast<int>(std::lround(lineHeight * spacing / 100.0));
    for (std::size_t line = 1; line < tops.size(); ++line)
      EXPECT_NEAR(tops[line] - tops[line - 1], step, 1) << spacing << " line " << line;
    for (int line = 0; line < static_cast<int>(tops.size()); ++line) {
      QTest::mouseClick(memo.viewport(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(3, tops[static_cast<std::size_t>(line)] + lineHeight / 2));
      EXPECT_EQ(memo.GetCaretLine(), line) << spacing;
    }
  }
  // Back to single spacing: the lines sit where they first were.
  TPageLook single;
  memo.SetLook(single);
  QApplication::processEvents();
  EXPECT_EQ(LineTops(memo), packed);
}

// The current verse's band stays one band between spaced lines.
TEST_F(PageLookTest, TheBandFillsTheRoomBetweenSpacedLines) {
  TColorMemo& memo = Shown(420, 600);
  TPageLook look;
  look.MarkCurrentVerse = true;
  look.LineSpacing = 200;
  memo.SetLook(look);
  memo.SetText(kChapter);
  memo.SetCurrentLines(0, 0);
  const std::vector<int> tops = LineTops(memo);
  memo.SetCurrentLines(0, 0);
  QApplication::processEvents();
  // Verse 1 wraps at this width: the room above its second line is in
  // the verse, the page beyond the text's right end too.
  ASSERT_GT(memo.document()->firstBlock().layout()->lineCount(), 1);
  const int gapY = (tops[0] + tops[1]) / 2 + memo.fontMetrics().height() / 2 + 1;
  ASSERT_LT(gapY, tops[1]);
  const QImage page = memo.viewport()->grab().toImage();
  EXPECT_EQ(Rgb(page.pixelColor(memo.viewport()->width() - 3, gapY)), PageColor(TPageRole::CurrentVerse, false));
}

// Found words under "as the desktop" read on a light and on a dark page;
// a colour of the reader's own is drawn as it is.
TEST_F(PageLookTest, FoundWordsFollowThePageOnlyInTheDefaultColour) {
  TColorMemo& memo = Shown();
  const TColor green = RGBColor(0, 128, 0);
  const struct {
    bool follows;
    TColor page;
    TColor run;
    bool keyword;
    TColor drawn;
  } cases[] = {
      {true, RGBColor(255, 255, 255), kDefaultFoundColor, true, PageColor(TPageRole::Found, false)},
      {true, RGBColor(36, 36, 36), kDefaultFoundColor, true, PageColor(TPageRole::Found, true)},
      {true, RGBColor(20, 20, 60), kDefaultFoundColor, true, PageColor(TPageRole::Found, true)},
      {false, RGBColor(255, 255, 255), kDefaultFoundColor, true, kDefaultFoundColor},
      {true, RGBColor(255, 255, 255), green, true, green},
      {true, RGBColor(255, 255, 255), kDefaultFoundColor, false, kDefaultFoundColor},
  };
  for (const auto& c : cases) {
    TPageLook look;
    look.FoundFollowsPage = c.follows;
    memo.SetLook(look);
    memo.SetBackgroundColor(c.page);
    TKeyDescr run;
    run.Color = c.run;
    run.IsKeyword = c.keyword;
    const QColor drawn = memo.DrawnColor(run);
    const TColor rgb = RGBColor(static_cast<unsigned>(drawn.red()), static_cast<unsigned>(drawn.green()),
                                static_cast<unsigned>(drawn.blue()));
    EXPECT_EQ(rgb, c.drawn) << c.follows << std::hex << " page " << c.page << " run " << c.run;
    if (c.follows && c.run == kDefaultFoundColor && c.keyword) {
      EXPECT_GE(ContrastRatio(rgb, c.page), 4.5) << std::hex << c.page;
    }
  }
}

TEST_F(PageLookTest, CtrlWheelAsksTheOwnerToSizeTheFont) {
  TColorMemo& memo = Shown();
  memo.SetText(kChapter);
  const QFont font = memo.font();
  QSignalSpy zoom(&memo, &TColorMemo::ZoomWheel);
  for (const int delta : {120, -120}) {
    QWheelEvent wheel(QPointF(10, 10), memo.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo.viewport(), &wheel);
  }
  ASSERT_EQ(zoom.count(), 2);
  EXPECT_EQ(zoom[0][0].toInt(), 1);
  EXPECT_EQ(zoom[1][0].toInt(), -1);
  EXPECT_EQ(memo.font(), font);
}

}  // namespace
}  // namespace versana
