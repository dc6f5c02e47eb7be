// Keys reach the main window before the focused control: focus moves
// between the address line and the text, "+" and "-" size the font, Esc
// stops a search, Ctrl+Tab switches pages.
#include <QClipboard>
#include <QTest>

#include "font_size.h"
#include "qt1251.h"
#include "reader_fixture.h"

namespace versana {
namespace {

class KeysTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule();
    Start();
    form_->ShowPassage(1, 1, 1, kWholeChapter);
    TakeMessages();
  }

  // Keys as the window system delivers them: to whichever control has the
  // focus at that moment, modifiers pressed first.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  }
  void Type(const char* text) {
    for (; *text != '\0'; ++text) QTest::keyClick(form_->windowHandle(), *text);
  }

  int FontSize() const {
    return FontPointSize(form_->MainMemo->font(), form_->MainMemo->logicalDpiY());
  }
};

TEST_F(KeysTest, TypingElsewhereStartsAReferenceInTheAddressLine) {
  form_->AddressEdit->setText("Gen 1");  // what the line held is replaced
  form_->ResultsListBox->show();
  form_->ResultsListBox->setFocus();
  Type("ab");
  EXPECT_EQ(QApplication::focusWidget(), form_->AddressEdit);
  EXPECT_EQ(form_->AddressEdit->text(), "ab");
}

TEST_F(KeysTest, ShiftAndArrowsSelectInTheTextAndCtrlCCopiesTheSelection) {
  form_->MainMemo->setFocus();
  form_->MainMemo->moveCursor(QTextCursor::Start);
  for (int i = 0; i < 8; ++i) Press(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form_->MainMemo);
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), form_->MainMemo);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), form_->MainMemo->toPlainText().left(8));
  EXPECT_EQ(QGuiApplication::clipboard()->text().size(), 8);
}

TEST_F(KeysTest, ShiftAndArrowsExtendTheSelectionInTheResultsList) {
  TBiblePage& page = form_->Page();
  page.ResultLines = {{"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}};
  form_->ResultsListBox->ShowEntries(&page.ResultLines);
  form_->ResultsListBox->show();
  form_->ResultsListBox->setFocus();
  form_->ResultsListBox->setCurrentRow(0);
  Press(Qt::Key_Down, Qt::ShiftModifier);
  Press(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form_->ResultsListBox);
  EXPECT_EQ(form_->ResultsListBox->SelectedRows().size(), 4u);
}

TEST_F(KeysTest, TypingInTheTextArrivesWholeInTheAddressLine) {
  form_->AddressEdit->setText("Exo 2");
  form_->MainMemo->setFocus();
  // As a keyboard types it: Shift held down for the capital.
  QTest::keyClick(form_->windowHandle(), 'G', Qt::ShiftModifier);
  Type("en 1");
  EXPECT_EQ(QApplication::focusWidget(), form_->AddressEdit);
  EXPECT_EQ(form_->AddressEdit->text(), "Gen 1");
}

TEST_F(KeysTest, NavigationKeysTakeTheFocusBackToTheText) {
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Home}) {
    form_->AddressEdit->setFocus();
    Press(key);
    EXPECT_EQ(QApplication::focusWidget(), form_->MainMemo) << key;
  }
}

TEST_F(KeysTest, PlusAlwaysEnlargesMinusOnlyInTheText) {
  form_->AddressEdit->clear();
  form_->AddressEdit->setFocus();
  const int size = FontSize();
  Press(Qt::Key_Plus, Qt::ShiftModifier);
  EXPECT_EQ(FontSize(), size + 1);
  EXPECT_TRUE(form_->AddressEdit->text().isEmpty());
  Press(Qt::Key_Minus);
  EXPECT_EQ(FontSize(), size + 1);
  EXPECT_EQ(form_->AddressEdit->text(), "-");
  form_->MainMemo->setFocus();
  Press(Qt::Key_Minus);
  EXPECT_EQ(FontSize(), size);
}

TEST_F(KeysTest, EscStopsASearchAndOtherwiseOnlyMovesTheFocus) {
  form_->MainMemo->setFocus();
  form_->Bible.Searching = true;
  Press(Qt::Key_Escape);
  EXPECT_FALSE(form_->Bible.Searching);
  form_->AddressEdit->setText("abc");
  form_->MainMemo->setFocus();
  Press(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), form_->AddressEdit);
  EXPECT_EQ(form_->AddressEdit->text(), "abc");
  Press(Qt::Key_Escape);  // in the line itself: emptied
  EXPECT_TRUE(form_->AddressEdit->text().isEmpty());
}

TEST_F(KeysTest, CtrlTabSwitchesPagesBothWays) {
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form_->CurrentPage, 0);  // one page: nothing
  form_->AddWindowButtonClick();
  form_->AddWindowButtonClick();
  form_->MemoPages->setCurrentIndex(0);
  Press(Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form_->CurrentPage, 2);
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form_->CurrentPage, 0);
}

TEST_F(KeysTest, TheAddressLineOpensAReferenceAndItsShortcutsStayTheWindows) {
  form_->AddressEdit->setFocus();
  form_->AddressEdit->setText(QString::fromUtf8("Исх 2:3-4"));
  Press(Qt::Key_Return);
  EXPECT_EQ(Utf(form_->Page().Text), "3 Book 2 chapter 2 verse 3\r\n4 Book 2 chapter 2 verse 4\r\n(Исх2:3,4)");
  form_->AddressEdit->setFocus();
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(form_->Page().Book, 3);
  EXPECT_EQ(form_->Page().Chapter, 1);
  form_->AddressEdit->setText(QString::fromUtf8("Нет 1"));
  form_->AddressEdit->setFocus();
  Press(Qt::Key_Return);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"WrongAddressLine"});
}

}  // namespace
}  // namespace versana
