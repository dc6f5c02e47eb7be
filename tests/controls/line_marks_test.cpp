// Signs and backgrounds the owner puts on the memo's lines: drawn apart
// from the text, the band of the current verse still seen over a
// background, a click on a sign announced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <string>

#include "ColMemo.h"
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
  // The band first, the background over it.
  const QList<QTextEdit::ExtraSelection> drawn = memo.extraSelections();
  ASSERT_EQ(drawn.size(), 2);
  EXPECT_EQ(drawn[1].cursor.selectionStart(), memo.document()->findBlockByNumber(1).position());
  memo.SetCurrentLines(1, 1);
  const QImage over = Grab();
  const QRect caret = At(memo, 1, 0);
  const QRect line(0, caret.top(), memo.viewport()->width(), caret.height());
  EXPECT_NE(over.copy(line), elsewhere.copy(line));
}

// A background covers the lines it was given by number, also after the
// text changed under it and the band moved on.
TEST_F(LineMarksTest, ABackgroundKeepsToItsLinesWhenTheTextChanges) {
  TColorMemo& memo = Shown();
  memo.SetLineBackgrounds({{2, 3, HighlightRoleColor(2)}});
  memo.SetCurrentLines(0, 0);
  QTextCursor(memo.document()).insertText("0 A line before the others\n");
  memo.SetCurrentLines(1, 1);
  const QList<QTextEdit::ExtraSelection> drawn = memo.extraSelections();
  ASSERT_EQ(drawn.size(), 2);
  const QTextBlock first = memo.document()->findBlockByNumber(2);
  const QTextBlock last = memo.document()->findBlockByNumber(3);
  EXPECT_EQ(drawn[1].cursor.selectionStart(), first.position());
  EXPECT_EQ(drawn[1].cursor.selectionEnd(), last.position() + last.length() - 1);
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
