// The widget over Qt's plain text edit, offscreen: positions counting CR LF,
// display lines, caret operations, repaint triggers and hot-spot clicks.
#include "ColMemo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringList>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <string>
#include <vector>

#include "text1251.h"

namespace versana {
namespace {

// Records each PaintColored call and its argument.
class CountingMemo : public TColorMemo {
 public:
  using TColorMemo::TColorMemo;
  void PaintColored(bool caretLineOnly) override {
    calls.push_back(caretLineOnly);
    TColorMemo::PaintColored(caretLineOnly);
  }
  std::vector<bool> calls;
};

class ColMemoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "versana_colmemo_tests";
      static char* argv[] = {name, nullptr};
      static QApplication* app = new QApplication(argc, argv);
      (void)app;
    }
  }

  // A shown memo inside a parent window.
  CountingMemo& Shown(int width = 400, int height = 300) {
    window_.resize(width, height);
    memo_ = new CountingMemo(&window_);
    memo_->setGeometry(0, 0, width, height);
    window_.show();
    QApplication::processEvents();
    return *memo_;
  }

  // Viewport point in the middle of the character at Qt position `qtPos`.
  QPoint PointAt(int qtPos) {
    QTextCursor cursor(memo_->document());
    cursor.setPosition(qtPos);
    const QRect left = memo_->cursorRect(cursor);
    cursor.setPosition(qtPos + 1);
    const QRect right = memo_->cursorRect(cursor);
    return QPoint((left.left() + right.left()) / 2, left.center().y());
  }

  void Mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), memo_->viewport()->mapToGlobal(QPointF(at)), button,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(memo_->viewport(), &event);
  }

  void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(memo_, &event);
  }

  QWidget window_;
  CountingMemo* memo_ = nullptr;
};

TEST_F(ColMemoTest, PositionsCountLineBreaksAsCrLf) {
  TColorMemo memo;
  memo.SetText("ab\r\ncd\nef\rgh");
  EXPECT_EQ(memo.Text(), "ab\r\ncd\r\nef\r\ngh");
  EXPECT_EQ(memo.LineCount(), 4);
  EXPECT_EQ(memo.LineText(1), "cd");
  EXPECT_EQ(memo.LineText(4), "");
  const struct {
    int start, length;
    const char* selected;
  } cases[] = {
      {4, 1, "c"}, {0, 2, "ab"}, {2, 2, "\r\n"}, {1, 5, "b\r\ncd"}, {12, 2, "gh"}, {13, 40, "h"},
  };
  for (const auto& c : cases) {
    memo.SetSel(c.start, c.length);
    EXPECT_EQ(memo.SelStart(), c.start) << c.start << "+" << c.length;
    EXPECT_EQ(memo.SelText(), c.selected) << c.start << "+" << c.length;
  }
}

// Each text after the one before in the same memo, so that what a longer
// text left in the memo's buffers shows up in a shorter one.
TEST_F(ColMemoTest, EveryKindOfLineBreakBecomesCrLfInTextAndLines) {
  const struct {
    const char* given;
    const char* text;  // Text(): every break CR LF
    std::vector<std::string> lines;
  } cases[] = {
      {"one\r\ntwo\r\nthree", "one\r\ntwo\r\nthree", {"one", "two", "three"}},
      {"", "", {""}},
      {"ab\r\n", "ab\r\n", {"ab", ""}},
      {"\r\n", "\r\n", {"", ""}},
      {"a\rb\nc", "a\r\nb\r\nc", {"a", "b", "c"}},
      {"a\r\r\nb", "a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", "a\r\n\r\nb", {"a", "", "b"}},
      {"x\r", "x\r\n", {"x", ""}},
      {"\n\nz", "\r\n\r\nz", {"", "", "z"}},
      {"last", "last", {"last"}},
  };
  TColorMemo memo;
  for (const auto& c : cases) {
    memo.SetText(c.given);
    EXPECT_EQ(memo.Text(), c.text) << "given " << testing::PrintToString(std::string(c.given));
    QStringList lines;
    for (const std::string& line : c.lines) lines << QString::fromStdString(line);
    EXPECT_EQ(memo.toPlainText(), lines.join('\n')) << testing::PrintToString(std::string(c.given));
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(memo.LineText(static_cast<int>(i)), c.lines[i])
          << testing::PrintToString(std::string(c.given)) << " line " << i;
  }
  // A long text handed over whole and a short one after it.
  std::string longText;
  for (int i = 0; i < 2000; ++i) longText += "verse " + std::to_string(i) + "\r\n";
  const std::string copy = longText;
  memo.SetText(std::move(longText));
  EXPECT_EQ(memo.Text(), copy);
  EXPECT_EQ(memo.LineText(1999), "verse 1999");
  memo.SetText("a\nb");
  EXPECT_EQ(memo.toPlainText(), "a\nb");
  EXPECT_EQ(memo.LineText(1), "b");
}

TEST_F(ColMemoTest, ANewTextStartsAtTheTopWithTheCaretAtTheStart) {
  CountingMemo& memo = Shown(300, 120);
  std::string first, second;
  for (int i = 0; i < 200; ++i) {
    first += "first " + std::to_string(i) + "\r\n";
    second += "second " + std::to_string(i) + "\r\n";
  }
  memo.SetText(first);
  memo.SetSel(100, 50);
  memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
  QApplication::processEvents();
  ASSERT_GT(memo.GetFirstVisibleLine(), 100);

  memo.SetText(second);
  QApplication::processEvents();
  EXPECT_EQ(memo.SelStart(), 0);
  EXPECT_EQ(memo.SelLength(), 0);
  EXPECT_EQ(memo.textCursor().position(), 0);
  EXPECT_EQ(memo.verticalScrollBar()->value(), 0);
  EXPECT_EQ(memo.GetFirstVisibleLine(), 0);
  EXPECT_EQ(memo.LineText(0), "second 0");
  EXPECT_FALSE(memo.document()->isModified());
  EXPECT_FALSE(memo.document()->isUndoAvailable());
}

TEST_F(ColMemoTest, CyrillicTextSurvivesTheRoundTrip) {
  std::string text;
  ASSERT_TRUE(Utf8ToCp1251("Бог есть любовь\r\nЁж", text));
  TColorMemo memo;
  memo.SetText(text);
  EXPECT_EQ(memo.Text(), text);
  memo.SetSel(17, 2);
  EXPECT_EQ(Cp1251ToUtf8(memo.SelText()), "Ёж");
}

TEST_F(ColMemoTest, CaretOperationsClampToTheText) {
  TColorMemo memo;
  memo.SetText("line zero\r\n0123456789\r\nline two");
  memo.SetCaretLine(5);
  EXPECT_EQ(memo.GetCaretLine(), 2);
  EXPECT_EQ(memo.SelStart(), 23);
  memo.SetCaretLine(-4);
  EXPECT_EQ(memo.GetCaretLine(), 0);
  EXPECT_EQ(memo.SelStart(), 0);
  memo.SetCaretLine(1);
  memo.SetCaretColumn(99);
  EXPECT_EQ(memo.SelStart(), 21) << "after the 10th character of line 1";
  EXPECT_EQ(memo.GetCaretColumn(), 10);

  TColorMemo empty;
  empty.SetCaretLine(3);
  EXPECT_EQ(empty.LineCount(), 0);
  EXPECT_EQ(empty.SelStart(), 0);
}

TEST_F(ColMemoTest, WrappedParagraphCountsAsSeveralLines) {
  CountingMemo& memo = Shown(160, 300);
  const std::string paragraph =
      "In the beginning was the Word, and the Word was with God, and the Word was God.";
  memo.SetText("title\r\n" + paragraph + "\r\nend");
  const int lines = memo.LineCount();
  ASSERT_GT(lines, 4) << "the paragraph wraps";
  std::string joined;
  for (int i = 1; i < lines - 1; ++i) joined += memo.LineText(i);
  EXPECT_EQ(joined, paragraph);
  memo.SetCaretLine(lines - 1);
  EXPECT_EQ(memo.LineText(memo.GetCaretLine()), "end");
  EXPECT_EQ(memo.SelStart(), static_cast<int>(7 + paragraph.size() + 2));
  memo.SetCaretLine(2);
  EXPECT_EQ(memo.GetCaretLine(), 2);
  EXPECT_GT(memo.SelStart(), 7) << "line 2 starts inside the paragraph";
}

TEST_F(ColMemoTest, ScrollingCountsWrappedLines) {
  CountingMemo& memo = Shown(160, 70);
  std::string text = "title\r\n";
  for (int i = 0; i < 4; ++i) text += "In the beginning was the Word, and the Word was with God.\r\n";
  memo.SetText(text);
  ASSERT_GT(memo.LineCount(), 8);
  memo.ScrollBy(0, 3);
  ASSERT_EQ(memo.GetFirstVisibleLine(), 3);
  memo.SetSel(0, 0);  // the caret's line is above the view: it comes into view
  EXPECT_EQ(memo.GetFirstVisibleLine(), 0);
  memo.ScrollBy(0, 3);
  // Line 3 is a wrapped line inside the first paragraph, now at the top.
  memo.SetCaretLine(3);
  EXPECT_EQ(memo.GetFirstVisibleLine(), 3);
  EXPECT_LT(memo.cursorRect().top(), memo.fontMetrics().lineSpacing());
}

TEST_F(ColMemoTest, KeywordRunsUseCrLfPositions) {
  CountingMemo& memo = Shown();
  memo.SetText("first line\r\nthe lord is\r\nlord");
  TColorRule& rule = memo.ColorRules().Add();
  rule.KeyDrawingType = dtKeyShow;
  rule.ZOrder = 1;
  rule.Keywords = {"lord"};
  memo.PaintColored(false);
  ASSERT_EQ(memo.RunCount(), 2);
  EXPECT_EQ(memo.Runs()[0], (TKeyDescr{16, 19, 255, 1, true}));
  EXPECT_EQ(memo.Runs()[1], (TKeyDescr{25, 28, 255, 1, true}));

  memo.SetSel(17, 5);
  memo.PaintColored(false);
  ASSERT_EQ(memo.RunCount(), 3);
  EXPECT_EQ(memo.Runs()[0], (TKeyDescr{16, 16, 255, 1, true}));
  EXPECT_EQ(memo.Runs()[1], (TKeyDescr{17, 21, 255, 254, false}));
  EXPECT_EQ(memo.Runs()[2], (TKeyDescr{25, 28, 255, 1, true}));
}

TEST_F(ColMemoTest, CaretKeysCollapseTheSelectionAndRepaint) {
  CountingMemo& memo = Shown();
  memo.SetText("abcdef\r\nghij");
  memo.ColorRules().Add();
  memo.SetSel(0, 3);
  memo.calls.clear();
  Key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  EXPECT_EQ(memo.calls, std::vector<bool>{false});
  EXPECT_EQ(memo.SelLength(), 0);
  EXPECT_EQ(memo.SelStart(), 4) << "moved on from the selection's end";

  memo.SetSel(0, 3);
  memo.calls.clear();
  Key(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_TRUE(memo.calls.empty());
  EXPECT_EQ(memo.SelLength(), 4) << "Shift extends the selection";
  Key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  EXPECT_EQ(memo.calls, std::vector<bool>{false}) << "releasing Shift repaints";
}

TEST_F(ColMemoTest, TypingOneCharacterRepaintsTheCaretLineOnly) {
  CountingMemo& memo = Shown();
  memo.SetText("abc");
  memo.ColorRules().Add();
  memo.SetSel(3, 0);
  memo.insertPlainText("d");  // counts the text once
  memo.calls.clear();
  memo.insertPlainText("e");
  EXPECT_EQ(memo.calls, std::vector<bool>{true});
  memo.calls.clear();
  memo.insertPlainText("\n");
  EXPECT_EQ(memo.calls, std::vector<bool>{false});
  memo.RedrawAlways = true;
  memo.calls.clear();
  memo.insertPlainText("x");
  EXPECT_EQ(memo.calls, std::vector<bool>{false});
}

TEST_F(ColMemoTest, ClickAtOriginRepaintsAndMovesTheCaretToTheStart) {
  CountingMemo& memo = Shown();
  memo.SetText("abc\r\ndef");
  memo.SetSel(6, 1);
  memo.calls.clear();
  memo.ClickAtOrigin();
  EXPECT_EQ(memo.calls, (std::vector<bool>{false, false}));
  EXPECT_EQ(memo.SelStart(), 0);
  EXPECT_EQ(memo.SelLength(), 0);
}

TEST_F(ColMemoTest, HotSpotHoverAndClick) {
  CountingMemo& memo = Shown();
  memo.SetText("go \x1E" "abc\x1F now\r\nnext");
  std::vector<std::string> clicked;
  QObject::connect(&memo, &TColorMemo::HotSpotClick,
                   [&clicked](const std::string& src) { clicked.push_back(src); });
  const Qt::CursorShape normal = memo.viewport()->cursor().shape();

  // Inactive: no hand, no click.
  Mouse(QEvent::MouseMove, PointAt(5), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(memo.viewport()->cursor().shape(), normal);
  Mouse(QEvent::MouseButtonRelease, PointAt(5), Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(clicked.empty());

  memo.HotSpot().Active = true;
  for (int qtPos : {4, 5, 6, 7}) {
    Mouse(QEvent::MouseMove, PointAt(qtPos), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(memo.viewport()->cursor().shape(), Qt::PointingHandCursor) << qtPos;
    Mouse(QEvent::MouseButtonPress, PointAt(qtPos), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, PointAt(qtPos), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(clicked.size(), 1u) << qtPos;
    EXPECT_EQ(clicked[0], "abc") << qtPos;
    clicked.clear();
  }
  // The begin marker and the text after the hot spot are not hot.
  for (int qtPos : {3, 9}) {
    Mouse(QEvent::MouseMove, PointAt(qtPos), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(memo.viewport()->cursor().shape(), normal) << qtPos;
    Mouse(QEvent::MouseButtonRelease, PointAt(qtPos), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(clicked.empty()) << qtPos;
  }
  // The right button over a hot spot reports it too, without a repaint.
  Mouse(QEvent::MouseMove, PointAt(5), Qt::NoButton, Qt::NoButton);
  memo.calls.clear();
  Mouse(QEvent::MouseButtonRelease, PointAt(5), Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(clicked, std::vector<std::string>{"abc"});
  EXPECT_TRUE(memo.calls.empty());

  memo.PaintColored(false);
  ASSERT_EQ(memo.RunCount(), 3);
  EXPECT_EQ(memo.Runs()[1], (TKeyDescr{4, 6, 16711680, 252, false}));
}

// Control-character markers of an active hot spot take no room: the
// reference reads as the words around it, stays hot, and the text's bytes
// keep the markers.
TEST_F(ColMemoTest, ControlCharacterMarkersTakeNoRoom) {
  CountingMemo& memo = Shown();
  memo.HotSpot().Active = true;
  const std::string text = "see \x1E" "John 3:16\x1F, and";
  memo.SetText(text);
  const auto x = [&memo](int qtPos) {
    QTextCursor cursor(memo.document());
    cursor.setPosition(qtPos);
    return memo.cursorRect(cursor).left();
  };
  const QFontMetricsF metrics(memo.font());
  const struct {
    int qtPos;
    const char* before;
  } cases[] = {{5, "see "}, {15, "see John 3:16"}, {17, "see John 3:16, "}};
  for (const auto& c : cases)
    EXPECT_NEAR(x(c.qtPos) - x(0), metrics.horizontalAdvance(QString::fromLatin1(c.before)), 1.0)
        << c.before;
  EXPECT_EQ(memo.Text(), text);
  // Read back from the document, the bytes are the same.
  memo.SetTextCodePage(memo.TextCodePage());
  EXPECT_EQ(memo.Text(), text);
  memo.SetSel(0, 15);
  EXPECT_EQ(memo.SelText(), "see \x1E" "John 3:16\x1F");

  std::vector<std::string> clicked;
  QObject::connect(&memo, &TColorMemo::HotSpotClick,
                   [&clicked](const std::string& src) { clicked.push_back(src); });
  Mouse(QEvent::MouseMove, PointAt(6), Qt::NoButton, Qt::NoButton);
  Mouse(QEvent::MouseButtonPress, PointAt(6), Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, PointAt(6), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(clicked, std::vector<std::string>{"John 3:16"});
}

TEST_F(ColMemoTest, CaretStaysVisibleInsideAColouredWord) {
  // A caret that does not blink is always drawn while the memo has the focus.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  CountingMemo& memo = Shown();
  memo.SetTextColor(RGBColor(0, 0, 0));
  memo.SetBackgroundColor(RGBColor(255, 255, 255));
  memo.setReadOnly(true);
  memo.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo.SetText("and the LORD said");
  TColorRule& rule = memo.ColorRules().Add();
  rule.KeyDrawingType = dtKeyShow;
  rule.ZOrder = 1;
  rule.DefKeyColor = RGBColor(255, 0, 0);
  rule.Keywords = {"lord"};
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  const struct {
    int caret;
    const char* where;
  } cases[] = {{10, "inside the keyword"}, {8, "at its start"}, {3, "outside it"}};
  const auto render = [&memo] {
    QImage image(memo.viewport()->size(), QImage::Format_RGB32);
    memo.viewport()->render(&image);
    return image;
  };
  for (const auto& c : cases) {
    memo.SetSel(c.caret, 0);
    memo.setFocus();
    const QImage withCaret = render();
    ASSERT_EQ(memo.RunCount(), 1) << c.where;
    memo.clearFocus();
    const QImage withoutCaret = render();
    // The caret's column: every pixel over the height of the line differs
    // between the two images.
    const QRect caret = memo.cursorRect();
    std::vector<int> columns;
    for (int x = 0; x < withCaret.width(); ++x) {
      int changed = 0;
      for (int y = caret.top(); y <= caret.bottom(); ++y)
        if (withCaret.pixel(x, y) != withoutCaret.pixel(x, y)) ++changed;
      if (changed == caret.height()) columns.push_back(x);
    }
    EXPECT_EQ(columns, std::vector<int>{caret.left()}) << c.where;
  }
}

TEST_F(ColMemoTest, RightClickOnAHotSpotReachesTheHandlerWithoutAMenu) {
  CountingMemo& memo = Shown();
  memo.SetText("go \x1E" "abc\x1F now");
  memo.HotSpot().Active = true;
  std::vector<std::string> clicked;
  QObject::connect(&memo, &TColorMemo::HotSpotClick,
                   [&clicked](const std::string& src) { clicked.push_back(src); });
  QWindow* window = window_.windowHandle();
  ASSERT_NE(window, nullptr);
  const auto inWindow = [&](int qtPos) { return memo.viewport()->mapTo(&window_, PointAt(qtPos)); };

  // Presses and releases go through the window as the display sends them,
  // so the platform's context menu trigger runs. The release comes while
  // a menu opened by the press would still be up; a menu left open is
  // closed so the test goes on either way.
  const struct {
    int qtPos;
    bool menuExpected;
    const char* expectedClick;
  } cases[] = {{5, false, "abc"}, {9, true, nullptr}};
  for (const auto& c : cases) {
    clicked.clear();
    QTest::mouseMove(window, inWindow(c.qtPos));
    QApplication::processEvents();
    bool menuShown = false;
    QTimer::singleShot(0, [&] { QTest::mouseRelease(window, Qt::RightButton, {}, inWindow(c.qtPos)); });
    QTimer::singleShot(50, [&] {
      if (QWidget* popup = QApplication::activePopupWidget()) {
        menuShown = true;
        popup->close();
      }
    });
    QTest::mousePress(window, Qt::RightButton, {}, inWindow(c.qtPos));
    QTest::qWait(100);
    EXPECT_EQ(menuShown, c.menuExpected) << c.qtPos;
    if (c.expectedClick == nullptr)
      EXPECT_TRUE(clicked.empty()) << c.qtPos;
    else
      EXPECT_EQ(clicked, std::vector<std::string>{c.expectedClick}) << c.qtPos;
  }
}

// Blocks Qt has wrapped into display lines so far.
int LaidOutBlocks(const TColorMemo& memo) {
  int count = 0;
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
    if (block.layout()->lineCount() > 0) ++count;
  return count;
}

TEST_F(ColMemoTest, LongTextIsLaidOutOnlyWhereNeededWithExactLineNumbers) {
  CountingMemo& memo = Shown(300, 200);
  std::string text;
  const int paragraphs = 3000;
  for (int i = 0; i < paragraphs; ++i) {
    // One, two or three sentences: two to six display lines.
    text += std::to_string(i);
    for (int j = 0; j <= i % 3; ++j) text += " In the beginning was the Word, and the Word was with God.";
    text += "\r\n";
  }
  memo.SetText(text);
  TColorRule& rule = memo.ColorRules().Add();
  rule.KeyDrawingType = dtKeyShow;
  rule.ZOrder = 1;
  rule.Keywords = {"word", "god"};
  QApplication::processEvents();
  EXPECT_LT(LaidOutBlocks(memo), 50) << "after the text is set and painted";
  memo.setGeometry(0, 0, 250, 200);
  QApplication::processEvents();
  EXPECT_LT(LaidOutBlocks(memo), 50) << "after a resize";

  // Far into the text by the scroll bar, as a drag would.
  memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum() / 2);
  QApplication::processEvents();
  memo.PaintColored(false);
  std::vector<TKeyDescr> runs(&memo.Runs()[0], &memo.Runs()[0] + memo.RunCount());
  ASSERT_FALSE(runs.empty());
  const int top = memo.GetFirstVisibleLine();
  memo.SetCaretLine(top + 5);
  const int caret = memo.SelStart();
  EXPECT_EQ(memo.GetCaretLine(), top + 5);
  EXPECT_LT(LaidOutBlocks(memo), paragraphs) << "only the text above the view and the view";

  // Laid out whole, the text gives the same lines and the same runs.
  EXPECT_GE(memo.LineCount(), 4 * paragraphs) << "each paragraph wraps";
  EXPECT_EQ(LaidOutBlocks(memo), paragraphs + 1);
  EXPECT_EQ(memo.GetFirstVisibleLine(), top);
  EXPECT_EQ(memo.GetCaretLine(), top + 5);
  memo.SetCaretLine(top + 5);
  EXPECT_EQ(memo.SelStart(), caret);
  memo.PaintColored(false);
  ASSERT_EQ(memo.RunCount(), static_cast<int>(runs.size()));
  for (int i = 0; i < memo.RunCount(); ++i) EXPECT_EQ(memo.Runs()[i], runs[static_cast<std::size_t>(i)]) << i;
}

// A text of a chapter's size keeps its lines' shaped glyphs for the paints
// and caret positions that follow its layout; a longer one leaves them to
// Qt, which drops them after each layout, so that its memory stays bounded.
TEST_F(ColMemoTest, OnlyATextOfAChaptersSizeKeepsItsShapedLines) {
  CountingMemo& memo = Shown();
  struct Case {
    int lines;
    bool kept;
  };
  for (const Case c : {Case{40, true}, Case{2000, false}, Case{40, true}}) {
    std::string text;
    for (int i = 0; i < c.lines; ++i) text += "In the beginning was the Word, and the Word was with God.\r\n";
    memo.SetText(text);
    QApplication::processEvents();
    int blocks = 0;
    int keeping = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next(), ++blocks)
      keeping += block.layout()->cacheEnabled() ? 1 : 0;
    EXPECT_EQ(keeping, c.kept ? blocks : 0) << c.lines << " lines";
  }
}

// A resize lays out what comes into view, so the paint that follows does not
// move the scroll range, which would have the scroll bar painted again.
TEST_F(ColMemoTest, APaintAfterAResizeFindsTheScrollRangeSettled) {
  CountingMemo& memo = Shown(300, 200);
  std::string text;
  for (int i = 0; i < 60; ++i) text += "In the beginning was the Word, and the Word was with God.\r\n";
  memo.SetText(text);
  QApplication::processEvents();
  for (const int width : {220, 380, 160}) {
    memo.setGeometry(0, 0, width, 200);
    const int maximum = memo.verticalScrollBar()->maximum();
    QImage image(memo.size(), QImage::Format_ARGB32);
    memo.render(&image);
    EXPECT_EQ(memo.verticalScrollBar()->maximum(), maximum) << "width " << width;
  }
}

// Before its first show the text has no width, and Qt lays each paragraph
// out as one line, as it counts one not laid out: the caret is put there
// without shaping text that the show lays out again at the real width.
TEST_F(ColMemoTest, BeforeTheFirstShowTheCaretIsPutWithoutLayingTheTextOut) {
  window_.resize(300, 200);
  memo_ = new CountingMemo(&window_);
  memo_->setGeometry(0, 0, 300, 200);
  std::string text;
  for (int i = 0; i < 200; ++i)
    text += std::to_string(i) + " In the beginning was the Word, and the Word was with God.\r\n";
  memo_->SetText(text);
  memo_->SetCaretLine(150);
  memo_->SetCaretColumn(2);
  EXPECT_EQ(memo_->GetCaretLine(), 150);
  EXPECT_EQ(memo_->GetCaretColumn(), 2);
  EXPECT_EQ(memo_->LineText(150).substr(0, 4), "150 ");
  EXPECT_EQ(memo_->LineCount(), 200);
  EXPECT_LT(LaidOutBlocks(*memo_), 20);

  window_.show();
  QApplication::processEvents();
  EXPECT_GT(memo_->LineCount(), 200) << "the paragraphs wrap once shown";
  memo_->SetCaretLine(150);
  EXPECT_EQ(memo_->GetCaretLine(), 150);
}

TEST_F(ColMemoTest, VisibleLineCount) {
  TColorMemo hidden;
  hidden.SetText("a\r\nb");
  EXPECT_EQ(hidden.VisibleLineCount(), 0);

  CountingMemo& memo = Shown(400, 200);
  const int count = memo.VisibleLineCount();
  EXPECT_GT(count, 3);
  EXPECT_LE(count * memo.fontMetrics().lineSpacing(), memo.viewport()->height());
  EXPECT_GT((count + 1) * memo.fontMetrics().lineSpacing(),
            memo.viewport()->height() - 2 * static_cast<int>(memo.document()->documentMargin()));
}

TEST_F(ColMemoTest, ScrollingMovesTheFirstVisibleLineAndNotifies) {
  CountingMemo& memo = Shown(300, 120);
  std::string text;
  for (int i = 0; i < 60; ++i) text += std::to_string(i) + "\r\n";
  memo.SetText(text);
  memo.ColorRules().Add();
  int vscrolls = 0;
  QObject::connect(&memo, &TColorMemo::VScroll, [&vscrolls] { ++vscrolls; });
  memo.calls.clear();
  memo.ScrollBy(0, 7);
  EXPECT_EQ(memo.GetFirstVisibleLine(), 7);
  EXPECT_EQ(vscrolls, 1);
  EXPECT_EQ(memo.calls, std::vector<bool>{false});
  memo.PaintColored(false);
  // The scan starts at the first visible line.
  memo.ColorRules().Items(0).KeyDrawingType = dtKeyShow;
  memo.ColorRules().Items(0).Keywords = {"3", "8"};
  memo.ColorRules().NeedsPrepare = true;
  memo.PaintColored(false);
  ASSERT_GE(memo.RunCount(), 1);
  EXPECT_EQ(memo.Runs()[0].StartPos, 8 * 3) << "the line \"8\"; line \"3\" is above the view";
}

TEST_F(ColMemoTest, ColoursKeepTheirForm) {
  TColorMemo memo;
  memo.SetTextColor(255);
  EXPECT_EQ(memo.TextColor(), 255u);
  EXPECT_EQ(memo.palette().color(QPalette::Text), QColor(255, 0, 0));
  memo.SetBackgroundColor(clWindow);
  EXPECT_EQ(memo.BackgroundColor(), clWindow);
  EXPECT_EQ(memo.palette().color(QPalette::Base), QApplication::palette(&memo).color(QPalette::Base));
}

}  // namespace
}  // namespace versana
