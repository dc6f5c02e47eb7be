// The search dialog: its request, its histories and its keys.
#include <QLineEdit>
#include <QTest>

#include "qt1251.h"
#include "reader_fixture.h"
#include "search.h"
#include "search_history.h"

namespace versana {
namespace {

// Cp turns each readable UTF-8 literal into the form that PushHistory and the dialog store, so the
// cases below can be written in plain text.
std::vector<std::string> Cps(const std::vector<std::string>& utf8) {
  std::vector<std::string> out;
  for (const std::string& text : utf8) out.push_back(Cp(text));
  return out;
}

// The brackets keep empty and space-ended entries visible in a failure message: {"", "тьма "}
// prints as "[][тьма ]", so neither entry can vanish into its neighbour.
std::string Joined(const std::vector<std::string>& entries) {
  std::string out;
  for (const std::string& entry : entries) out += "[" + Utf(entry) + "]";
  return out;
}

// Each case pushes `text` onto `before` and expects `after`. For example, {"свет","БОГ","тьма"}
// plus "бог" drops "БОГ" and puts "бог" first, while "свет" and "тьма" keep their order. Only case
// is ignored: "тьма " with a trailing space stays beside "тьма", an empty text is stored as an
// entry once, and ё pairs with Ё.
TEST(SearchHistory, NewestFirstWithoutEntriesDifferingOnlyInCase) {
  struct Case {
    std::vector<std::string> before;
    std::string text;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases = {
      {{}, "Бог", {"Бог"}},
      {{"Бог"}, "бог", {"бог"}},
      {{"свет", "БОГ", "тьма"}, "бог", {"бог", "свет", "тьма"}},
      {{"ёж", "свет"}, "ЁЖ", {"ЁЖ", "свет"}},
      {{"свет"}, "", {"", "свет"}},
      {{"", "свет"}, "", {"", "свет"}},
      {{"свет", "тьма"}, "тьма ", {"тьма ", "свет", "тьма"}},
  };
  // Every case starts from its own fresh history, so no case leans on what an earlier one left
  // behind.
  for (const Case& c : cases) {
    std::vector<std::string> history = Cps(c.before);
    PushHistory(history, Cp(c.text));
    EXPECT_EQ(Joined(history), Joined(Cps(c.after))) << Joined(Cps(c.before)) << " + " << c.text;
  }
}

class SearchDialogTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    bible_.Open(WriteDefaultModule());
    ASSERT_TRUE(bible_.IsLoaded);
    // Set before the dialog is built, so the first test can see that construction puts it back to
    // 0.
    LastBookIndex = 4;
    dialog_ = std::make_unique<TSearchForm>(bible_);
  }

  void Show() {
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
  }

  // Types into a text box as the reader does, replacing what it holds.
  void Type(QComboBox* box, const std::string& utf8) {
    // Selecting all and deleting clears the box, so the typed text replaces what a history entry
    // or an earlier call left there.
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    // Each character goes in as a key event carrying only its text, so it takes the same keyboard
    // path a reader's typing does, where a completer could act on it.
    for (const QChar character : QString::fromStdString(utf8))
      QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown, QString(character),
                          Qt::NoModifier);
  }

  void PressEnter(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }

  std::string Text(const QComboBox* box) const { return Utf(FromQt(box->currentText())); }

  TBible bible_;
  std::unique_ptr<TSearchForm> dialog_;
};

TEST_F(SearchDialogTest, CreationResetsTheLastBookAndOpensTheWordsTab) {
  EXPECT_EQ(LastBookIndex, 0);
  EXPECT_EQ(dialog_->PageControl1->currentWidget(), dialog_->ParamsTabSheet);
  EXPECT_TRUE(dialog_->PartWordsCheckBox->isChecked());
  EXPECT_TRUE(dialog_->SearchAll->isChecked());
  Show();
  // The box hands its focus to its text field.
  const QWidget* focus = dialog_->focusWidget();
  // The box may keep the focus itself or pass it to its line edit, so either counts.
  EXPECT_TRUE(focus == dialog_->WithEdit || focus == dialog_->WithEdit->lineEdit());
}

TEST_F(SearchDialogTest, TypedWordsGoToTheTopOfTheHistoryOnce) {
  Show();
  Type(dialog_->WithEdit, "Бог");
  // Enter accepts and closes the dialog, and accepting pushes each box's text into that box's
  // history.
  PressEnter(dialog_->WithEdit->lineEdit());
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(Utf(dialog_->SearchText), "Бог");
  EXPECT_EQ(dialog_->ExcludeText, "");
  EXPECT_EQ(Joined(TSearchForm::History(dialog_->WithEdit)), Joined(Cps({"Бог"})));
  // The empty "without" text is still stored, as one empty entry.
  EXPECT_EQ(Joined(TSearchForm::History(dialog_->WithoutEdit)), Joined({""}));

  Show();
  EXPECT_EQ(Text(dialog_->WithEdit), "Бог");
  Type(dialog_->WithEdit, "свет");
  // Enter on a check box also accepts, which adds "свет". The later "бог" then replaces "Бог" at
  // the top, leaving {"бог", "свет"}.
  PressEnter(dialog_->PhraseSearchCheckBox);
  Show();
  Type(dialog_->WithEdit, "бог");
  PressEnter(dialog_->WithEdit->lineEdit());
  EXPECT_EQ(Joined(TSearchForm::History(dialog_->WithEdit)), Joined(Cps({"бог", "свет"})));
  EXPECT_EQ(Joined(TSearchForm::History(dialog_->WithoutEdit)), Joined({""}));
  EXPECT_EQ(Utf(dialog_->SearchText), "бог");
}

// "бог" is a case-blind prefix of the stored "Богатство", so any completion would turn it into
// that entry. The two differ in more than case, so both stay in the history.
TEST_F(SearchDialogTest, TheBoxKeepsTheTextAsTyped) {
  // A history entry that begins like the typed text must not complete it.
  Show();
  Type(dialog_->WithEdit, "Богатство");
  PressEnter(dialog_->WithEdit->lineEdit());
  Show();
  Type(dialog_->WithEdit, "бог");
  PressEnter(dialog_->WithEdit->lineEdit());
  EXPECT_EQ(Utf(dialog_->SearchText), "бог");
  EXPECT_EQ(Joined(TSearchForm::History(dialog_->WithEdit)), Joined(Cps({"бог", "Богатство"})));
}

TEST_F(SearchDialogTest, EnterFromAnyControlAccepts) {
  QWidget* const controls[] = {dialog_->WithEdit->lineEdit(), dialog_->WithoutEdit->lineEdit(),
                               dialog_->PartWordsCheckBox,    dialog_->PhraseSearchCheckBox,
                               dialog_->CaseSensitiveCheckBox, dialog_->CreateNewPageCheckBox,
                               dialog_->BookList,             dialog_->SearchAll,
                               dialog_->CancelButton,         dialog_->OKButton,
                               dialog_->PageControl1->tabBar()};
  for (QWidget* control : controls) {
    Show();
    // The result is reset on each round, so an Accepted left over from the previous control cannot
    // pass for this one.
    dialog_->setResult(QDialog::Rejected);
    // BookList is disabled while SearchAll is checked, so the box is cleared first for the key to
    // reach the list.
    if (control == dialog_->BookList) dialog_->SearchAll->setChecked(false);
    PressEnter(control);
    EXPECT_EQ(dialog_->result(), QDialog::Accepted) << control->objectName().toStdString();
    EXPECT_FALSE(dialog_->isVisible()) << control->objectName().toStdString();
  }
}

TEST_F(SearchDialogTest, CancelChangesNoRequestFieldAndNoHistory) {
  Show();
  Type(dialog_->WithEdit, "Бог");
  Type(dialog_->WithoutEdit, "свет");
  // This first acceptance sets the values that every cancel below must leave untouched.
  PressEnter(dialog_->WithEdit->lineEdit());
  const std::string ways[] = {"Esc", "close box", "CancelButton"};
  for (const std::string& way : ways) {
    Show();
    Type(dialog_->WithEdit, "тьма");
    Type(dialog_->WithoutEdit, "");
    dialog_->PartWordsCheckBox->setChecked(false);
    dialog_->PhraseSearchCheckBox->setChecked(true);
    dialog_->CaseSensitiveCheckBox->setChecked(true);
    dialog_->CreateNewPageCheckBox->setChecked(true);
    dialog_->SearchAll->setChecked(false);
    if (way == "Esc")
      QTest::keyClick(dialog_->PhraseSearchCheckBox, Qt::Key_Escape);
    else if (way == "close box")
      dialog_->close();
    else
      dialog_->CancelButton->click();
    EXPECT_EQ(dialog_->result(), QDialog::Rejected) << way;
    EXPECT_FALSE(dialog_->isVisible()) << way;
    EXPECT_EQ(Utf(dialog_->SearchText), "Бог") << way;
    EXPECT_EQ(Utf(dialog_->ExcludeText), "свет") << way;
    // All of these are false after the first acceptance. WholeWords is the opposite of
    // PartWordsCheckBox, which was checked then.
    EXPECT_FALSE(dialog_->SelectedBooksOnly || dialog_->PhraseSearch || dialog_->WholeWords ||
                 dialog_->CaseSensitive || dialog_->NewPage)
        << way;
    EXPECT_EQ(Joined(TSearchForm::History(dialog_->WithEdit)), Joined(Cps({"Бог"}))) << way;
    EXPECT_EQ(Joined(TSearchForm::History(dialog_->WithoutEdit)), Joined(Cps({"свет"}))) << way;
    // These put the boxes back to their creation states before the next round. SearchAll needs no
    // reset because each showing checks it again.
    dialog_->PartWordsCheckBox->setChecked(true);
    dialog_->PhraseSearchCheckBox->setChecked(false);
    dialog_->CaseSensitiveCheckBox->setChecked(false);
    dialog_->CreateNewPageCheckBox->setChecked(false);
  }
}

TEST_F(SearchDialogTest, AcceptingStoresEveryOption) {
  Show();
  Type(dialog_->WithEdit, "свет тьма");
  Type(dialog_->WithoutEdit, "бог");
  dialog_->PartWordsCheckBox->setChecked(false);
  dialog_->PhraseSearchCheckBox->setChecked(true);
  dialog_->CaseSensitiveCheckBox->setChecked(true);
  dialog_->CreateNewPageCheckBox->setChecked(true);
  dialog_->SearchAll->setChecked(false);
  // Item 1 is selected while row 2 is made current without being selected. LastBookIndex follows
  // the current row, and BookSelected follows the selection.
  dialog_->BookList->item(1)->setSelected(true);
  dialog_->BookList->setCurrentRow(2, QItemSelectionModel::NoUpdate);
  dialog_->OKButton->click();
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_EQ(Utf(dialog_->SearchText), "свет тьма");
  EXPECT_EQ(Utf(dialog_->ExcludeText), "бог");
  EXPECT_TRUE(dialog_->WholeWords);
  EXPECT_TRUE(dialog_->PhraseSearch);
  EXPECT_TRUE(dialog_->CaseSensitive);
  EXPECT_TRUE(dialog_->NewPage);
  EXPECT_TRUE(dialog_->SelectedBooksOnly);
  EXPECT_EQ(LastBookIndex, 2);
  EXPECT_EQ(dialog_->SelectedBookCount(), 1);
  EXPECT_TRUE(dialog_->BookSelected(1));
  EXPECT_FALSE(dialog_->BookSelected(2));
  EXPECT_FALSE(dialog_->BookSelected(7));
}

TEST_F(SearchDialogTest, EveryShowingSearchesAllBooksAgainFromTheLastBook) {
  struct Case {
    int lastBookIndex;
    int current;
  };
  // The fixture module has three books.
  const Case cases[] = {{0, 0}, {2, 2}, {3, 0}, {250, 0}, {-1, 0}};
  for (const Case& c : cases) {
    LastBookIndex = c.lastBookIndex;
    Show();
    EXPECT_EQ(dialog_->BookList->count(), 3) << c.lastBookIndex;
    EXPECT_EQ(Utf(FromQt(dialog_->BookList->item(1)->text())), "Исход");
    EXPECT_EQ(dialog_->BookList->currentRow(), c.current) << c.lastBookIndex;
    EXPECT_EQ(dialog_->SelectedBookCount(), 0) << c.lastBookIndex;
    EXPECT_TRUE(dialog_->SearchAll->isChecked()) << c.lastBookIndex;
    EXPECT_FALSE(dialog_->BookList->isEnabled()) << c.lastBookIndex;
    // Choosing books needs the box cleared, and the choice lasts one use.
    dialog_->SearchAll->setChecked(false);
    EXPECT_TRUE(dialog_->BookList->isEnabled());
    dialog_->BookList->item(0)->setSelected(true);
    // Rejecting throws away the cleared box and the chosen book, and the next round expects a
    // checked box and no selection.
    dialog_->reject();
  }
}

TEST_F(SearchDialogTest, AModuleWithFewerBooksFallsBackToTheFirstBook) {
  Show();
  dialog_->BookList->setCurrentRow(2, QItemSelectionModel::NoUpdate);
  dialog_->OKButton->click();
  ASSERT_EQ(LastBookIndex, 2);
  // The same bible_ the dialog was built with is reopened with a single book, while LastBookIndex
  // still says 2.
  bible_.Open(WriteFixtureModule(Folder(), "small", {{"Руфь", "Руф", {2}}}));
  ASSERT_EQ(bible_.BookQty, 1);
  Show();
  EXPECT_EQ(dialog_->BookList->count(), 1);
  EXPECT_EQ(dialog_->BookList->currentRow(), 0);
}

}  // namespace
}  // namespace versana
