// Keys reach the main window before the focused control: focus moves
// between the address line and the text, "+" and "-" size the font, Esc
// stops a search, Ctrl+Tab switches pages.
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "font_size.h"
#include "qt1251.h"
#include "reader_fixture.h"

namespace versana {
namespace {

// Each test starts with the default module written, the reader started and book 1, chapter 1 shown
// whole. The messages gathered so far are taken, so a later TakeMessages returns only what that
// test caused.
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
    // The key goes to the window and not to a widget. Any handling the main window does before the
    // focused control is therefore part of what each test checks.
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  }
  void Type(const char* text) {
    // Each character is a separate click with no modifier, so a capital needs its own Shift click,
    // as the test of typing in the text does.
    for (; *text != '\0'; ++text) QTest::keyClick(form_->windowHandle(), *text);
  }

  int FontSize() const {
    // The size is read through FontPointSize at the memo's own vertical DPI, so a value taken
    // before a key and one taken after it are in the same unit.
    return FontPointSize(form_->MainMemo->font(), form_->MainMemo->logicalDpiY());
  }
};

TEST_F(KeysTest, TypingElsewhereStartsAReferenceInTheAddressLine) {
  // "ab" must replace this text rather than follow it, giving "ab" and not "Gen 1ab".
  form_->AddressEdit->setText("Gen 1");  // what the line held is replaced
  // A hidden widget cannot hold the focus, so the list is shown before setFocus.
  form_->ResultsListBox->show();
  form_->ResultsListBox->setFocus();
  Type("ab");
  EXPECT_EQ(QApplication::focusWidget(), form_->AddressEdit);
  EXPECT_EQ(form_->AddressEdit->text(), "ab");
}

TEST_F(KeysTest, ShiftAndArrowsSelectInTheTextAndCtrlCCopiesTheSelection) {
  form_->MainMemo->setFocus();
  form_->MainMemo->moveCursor(QTextCursor::Start);
  // Eight Shift+Right presses from the start select the first eight characters; the focus must
  // stay in the text, so shifted arrows are not taken as typing.
  for (int i = 0; i < 8; ++i) Press(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form_->MainMemo);
  // The clipboard is cleared so that only Ctrl+C can have put the selection there.
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), form_->MainMemo);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), form_->MainMemo->toPlainText().left(8));
  // left(8) would be shorter on a short text; this check proves that all eight characters were
  // selected.
  EXPECT_EQ(QGuiApplication::clipboard()->text().size(), 8);
}

TEST_F(KeysTest, ShiftAndArrowsExtendTheSelectionInTheResultsList) {
  TBiblePage& page = form_->Page();
  page.ResultLines = {{"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}};
  form_->ResultsListBox->ShowEntries(&page.ResultLines);
  form_->ResultsListBox->show();
  form_->ResultsListBox->setFocus();
  // From row 0, Shift+Down selects rows 0 and 1 and Shift+End extends the selection to row 3, so
  // all 4 of the 4 entries end up selected.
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

// Home, End, Left and Right edit the typed text instead (see below).
TEST_F(KeysTest, NavigationKeysTakeTheFocusBackToTheText) {
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up}) {
    // The focus goes back to the address line before each key, because every key is meant to move
    // it away.
    form_->AddressEdit->setFocus();
    Press(key);
    EXPECT_EQ(QApplication::focusWidget(), form_->MainMemo) << key;
  }
}

TEST_F(KeysTest, PlusAlwaysEnlargesMinusOnlyInTheText) {
  form_->AddressEdit->clear();
  form_->AddressEdit->setFocus();
  const int size = FontSize();
  // On the keyboards tested, + needs Shift. It enlarges the font even from the address line and
  // types nothing there.
  Press(Qt::Key_Plus, Qt::ShiftModifier);
  EXPECT_EQ(FontSize(), size + 1);
  EXPECT_TRUE(form_->AddressEdit->text().isEmpty());
  // In the address line, minus is typed as a character and the size stays at size + 1; only in the
  // text does it shrink the font back.
  Press(Qt::Key_Minus);
  EXPECT_EQ(FontSize(), size + 1);
  EXPECT_EQ(form_->AddressEdit->text(), "-");
  form_->MainMemo->setFocus();
  Press(Qt::Key_Minus);
  EXPECT_EQ(FontSize(), size);
}

TEST_F(KeysTest, EscStopsASearchAndOtherwiseOnlyMovesTheFocus) {
  form_->MainMemo->setFocus();
  // With a search running, Esc only clears Searching; the focus checks below start from a state
  // with no search.
  form_->Bible.Searching = true;
  Press(Qt::Key_Escape);
  EXPECT_FALSE(form_->Bible.Searching);
  form_->AddressEdit->setText("abc");
  form_->MainMemo->setFocus();
  Press(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), form_->AddressEdit);
  EXPECT_EQ(form_->AddressEdit->text(), "abc");
  // A second Esc, now with the focus in the address line, empties the line.
  Press(Qt::Key_Escape);  // in the line itself: emptied
  EXPECT_TRUE(form_->AddressEdit->text().isEmpty());
}

TEST_F(KeysTest, CtrlTabSwitchesPagesBothWays) {
  // With a single page, Ctrl+Tab stays on page 0.
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form_->CurrentPage, 0);  // one page: nothing
  form_->AddWindowButtonClick();
  form_->AddWindowButtonClick();
  // There are three pages now, indices 0 to 2. Backwards from 0 wraps to 2, and forwards from 2
  // wraps back to 0.
  form_->MemoPages->setCurrentIndex(0);
  // Qt reports Shift+Tab as Key_Backtab with Shift still held, so both modifiers are given.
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
  // Book 2, chapter 2, verses 3 and 4 come one per line with "\r\n" endings. They are followed by
  // the reference, where the range 3-4 is written as "3,4".
  EXPECT_EQ(Utf(form_->Page().Text), "3 Book 2 chapter 2 verse 3\r\n4 Book 2 chapter 2 verse 4\r\n(Исх2:3,4)");
  form_->AddressEdit->setFocus();
  // Even with the focus in the address line, Ctrl+X is the window's shortcut and not a cut: the
  // page moves from book 2, chapter 2 to book 3, chapter 1.
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(form_->Page().Book, 3);
  EXPECT_EQ(form_->Page().Chapter, 1);
  form_->AddressEdit->setText(QString::fromUtf8("Нет 1"));
  form_->AddressEdit->setFocus();
  Press(Qt::Key_Return);
  // An unknown book name raises exactly one WrongAddressLine message and no other.
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"WrongAddressLine"});
}

// The address line edits what is typed with the keys of any text field,
// while Up, Down, Page Up and Page Down still go to the text.
TEST_F(KeysTest, TheAddressLineEditsTheTypedText) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Each row gives the text and cursor after its key. The line starts as "Gen 12" with the cursor
  // at 6. Delete at 1 removes "e", Backspace at 5 removes "2", and pasting ":5" at 3 gives "Gn
  // :51" with the cursor at 5. Ctrl+A puts the cursor at the end, 6, and Ctrl+V replaces the whole
  // line with ":5", leaving the cursor at 2.
  struct Step {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // the line afterwards
    int cursor;        // its cursor afterwards
  } steps[] = {
      {"Home", Qt::Key_Home, Qt::NoModifier, "Gen 12", 0},
      {"Right", Qt::Key_Right, Qt::NoModifier, "Gen 12", 1},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, "Gn 12", 1},
      {"End", Qt::Key_End, Qt::NoModifier, "Gn 12", 5},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "Gn 1", 4},
      {"Left", Qt::Key_Left, Qt::NoModifier, "Gn 1", 3},
      {"Shift+Insert pastes", Qt::Key_Insert, Qt::ShiftModifier, "Gn :51", 5},
      {"Ctrl+A selects all", Qt::Key_A, Qt::ControlModifier, "Gn :51", 6},
      {"Ctrl+V replaces the selection", Qt::Key_V, Qt::ControlModifier, ":5", 2},
  };
  form_->AddressEdit->setFocus();
  form_->AddressEdit->setText("Gen 12");
  // The Shift+Insert and Ctrl+V steps both paste this text.
  clipboard->setText(":5");
  for (const Step& step : steps) {
    Press(step.key, step.modifiers);
    EXPECT_EQ(QApplication::focusWidget(), form_->AddressEdit) << step.what;
    EXPECT_EQ(form_->AddressEdit->text().toStdString(), step.text) << step.what;
    EXPECT_EQ(form_->AddressEdit->cursorPosition(), step.cursor) << step.what;
  }
  form_->AddressEdit->setText("Gen 3:4");
  // In the line, Ctrl+A and Ctrl+C work as in any text field and copy the line's whole text.
  Press(Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "Gen 3:4");
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}) {
    form_->AddressEdit->setFocus();
    Press(key);
    EXPECT_EQ(QApplication::focusWidget(), form_->MainMemo) << key;
  }
}

TEST_F(KeysTest, CtrlCCopiesTheSelectionAndCtrlLGoesToTheAddressLine) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  form_->MainMemo->setFocus();
  // With nothing selected, Ctrl+C must leave the clipboard as it was.
  Press(Qt::Key_C, Qt::ControlModifier);  // nothing selected: nothing copied
  EXPECT_EQ(clipboard->text(), "before");
  QTextCursor cursor = form_->MainMemo->textCursor();
  // The anchor is set at 2 and the position at 6, which selects the four characters that mid(2, 4)
  // returns.
  cursor.setPosition(2);
  cursor.setPosition(6, QTextCursor::KeepAnchor);
  form_->MainMemo->setTextCursor(cursor);
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), form_->MainMemo->toPlainText().mid(2, 4));
  EXPECT_EQ(QApplication::focusWidget(), form_->MainMemo);

  form_->AddressEdit->setText("Gen 1");
  // Ctrl+L from the text moves the focus to the address line and selects all of its text, so the
  // next key typed replaces it.
  Press(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), form_->AddressEdit);
  EXPECT_EQ(form_->AddressEdit->selectedText(), "Gen 1");
}

// The usual desktop keys reach their commands from the text and from the
// address line alike.
TEST_F(KeysTest, TheUsualDesktopKeysReachTheirCommands) {
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QAction* action;
  } cases[] = {
      {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, form_->ExitMenu},
      {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, form_->ClosePageMenu},
      {"Ctrl+T", Qt::Key_T, Qt::ControlModifier, form_->NewPageMenu},
      {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, form_->SearchMenu},
      {"F11", Qt::Key_F11, Qt::NoModifier, form_->FullScreenMenu},
  };
  for (const Case& c : cases) {
    // Only whether the key arrives: quitting or a modal dialog would end
    // the test.
    QObject::disconnect(c.action, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(c.action, &QAction::triggered);
    // Each key is pressed once from the text and once from the address line, so a count of 2 shows
    // that both routes reach the action.
    for (QWidget* focus : {static_cast<QWidget*>(form_->MainMemo),
                           static_cast<QWidget*>(form_->AddressEdit)}) {
      focus->setFocus();
      Press(c.key, c.modifiers);
    }
    EXPECT_EQ(triggered.count(), 2) << c.what;
  }
}

TEST_F(KeysTest, TabsOpenAndCloseAndFullScreenTurnsOnAndOff) {
  // Starting from the single page of SetUp, two Ctrl+T give 3 pages, and Ctrl+W closes one,
  // leaving 2.
  Press(Qt::Key_T, Qt::ControlModifier);
  Press(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(form_->MemoPages->count(), 3);
  Press(Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(form_->MemoPages->count(), 2);
  // F11 toggles the window state, and the menu item's check mark follows it both ways.
  Press(Qt::Key_F11);
  EXPECT_TRUE(form_->windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(form_->FullScreenMenu->isChecked());
  Press(Qt::Key_F11);
  EXPECT_FALSE(form_->windowState() & Qt::WindowFullScreen);
  EXPECT_FALSE(form_->FullScreenMenu->isChecked());
}

// The desktop's zoom keys, wherever the focus is, and Ctrl with the wheel
// over either text; the size reached is the main text's font, kept as the
// + and - keys keep it.
TEST_F(KeysTest, CtrlPlusMinusZeroAndTheWheelSizeTheText) {
  // Ctrl+0 is checked against this pixel size through QFontInfo, not against FontSize's point
  // value.
  const int designed = 19;
  // Ctrl+0 ends each round, so the second round, with the focus in the address line, starts again
  // from the designed size.
  for (QWidget* focus : {static_cast<QWidget*>(form_->MainMemo), static_cast<QWidget*>(form_->AddressEdit)}) {
    focus->setFocus();
    const int size = FontSize();
    // From size, Ctrl+= gives +1, Ctrl++ gives +2 and Ctrl+- gives +1 again.
    Press(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(FontSize(), size + 1) << focus->objectName().toStdString();
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(FontSize(), size + 2) << focus->objectName().toStdString();
    Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(FontSize(), size + 1) << focus->objectName().toStdString();
    Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(QFontInfo(form_->MainMemo->font()).pixelSize(), designed)
        << focus->objectName().toStdString();
  }
  const int size = FontSize();
  // Each 120 is one wheel notch in Qt's units, so two steps up and one down leave the font one
  // step larger.
  for (const int delta : {120, 120, -120}) {
    QWheelEvent wheel(QPointF(5, 5), form_->MainMemo->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // The event goes to the viewport, which is where a scroll area receives wheel events, with
    // Ctrl held in the event itself.
    QApplication::sendEvent(form_->MainMemo->viewport(), &wheel);
  }
  EXPECT_EQ(FontSize(), size + 1);
}

}  // namespace
}  // namespace versana
