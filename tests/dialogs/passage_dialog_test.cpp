// The passage dialog: where it opens, how groups, books and the number
// fields answer the reader, and what it hands back.
#include <QTest>
#include <gtest/gtest.h>
#include <sstream>

#include "Message.h"
#include "modal_dialog.h"
#include "passage.h"
#include "qt1251.h"
#include "reader_fixture.h"

namespace versana {
namespace {

// The defaults describe a 66-book Bible with an Old Testament and no Apocrypha.
struct ModuleShape {
  int BookQty = 66;
  bool IsBible = true;
  bool OldTestament = true;
  bool Apocrypha = false;
};

// A module held in memory: book b is named "Book b" and has b + 2
// chapters, except book 1 with 50.
void Shape(TBible& bible, const ModuleShape& shape) {
  bible.BookQty = shape.BookQty;
  bible.IsBible = shape.IsBible;
  bible.OldTestament = shape.OldTestament;
  bible.Apocrypha = shape.Apocrypha;
  for (int b = 1; b <= shape.BookQty; ++b) {
    bible.FullName[b] = "Book " + std::to_string(b);
    // So book 40 has 42 chapters and book 42 has 44, figures the tests below rely on.
    bible.ChapterQty[b] = b == 1 ? 50 : b + 2;
  }
}

class PassageDialogTest : public ::testing::Test {
 protected:
  void Open(const ModuleShape& shape, int book, int curChapter = 1) {
    Shape(bible_, shape);
    bible_.CurChapter = curChapter;
    dialog_ = std::make_unique<TPassageForm>(bible_);
    // Book is set after construction and before show; the dialog takes it up when shown, as the
    // reshow test below also relies on.
    dialog_->Book = book;
    dialog_->show();
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
  }

  // The book numbers the book list carries, as "first..last".
  std::string Listed() const {
    // The entries carry book numbers as item data, so the range shows the group's books whatever
    // their text.
    const QComboBox* books = dialog_->BookComboBox;
    if (books->count() == 0) return "none";
    return std::to_string(books->itemData(0).toInt()) + ".." +
           std::to_string(books->itemData(books->count() - 1).toInt());
  }

  TBible bible_;
  std::unique_ptr<TPassageForm> dialog_;
};

// Group indices are 0 all books, 1 Old Testament, 2 New Testament and 3 Apocrypha, the last
// present only in a module with Apocrypha. Without an Old Testament, or in a module that is not a
// Bible, the group list is disabled and shows all books. Book 67 in a module without Apocrypha
// lists 67..70 with no group chosen, a chapter past the book is cut to its last (10 becomes 4 in
// book 2), and a book past the module selects nothing.
TEST_F(PassageDialogTest, OpensOnTheGroupAndBookOfThePage) {
  struct Case {
    const char* name;
    ModuleShape shape;
    int book;
    int curChapter;
    bool groupsEnabled;
    int groups;
    int group;
    const char* listed;
    int selected;  // book number, -1: none
    int chapter;
  };
  const Case cases[] = {
      {"Matthew in a Bible", {}, 40, 3, true, 3, 2, "40..66", 40, 3},
      {"Genesis in a Bible", {}, 1, 7, true, 3, 1, "1..39", 1, 7},
      {"page without passage", {}, -1, 3, true, 3, 0, "1..66", 1, 3},
      {"not a Bible", {66, false, true, false}, 40, 1, false, 3, 0, "1..66", 40, 1},
      {"no Old Testament", {27, true, false, false}, 5, 1, false, 3, 0, "1..27", 5, 1},
      {"Apocrypha of 77 books", {77, true, true, true}, 70, 2, true, 4, 3, "67..77", 70, 2},
      {"book 67 without Apocrypha", {70, true, true, false}, 67, 1, true, 3, -1, "67..70", 67, 1},
      {"chapter kept within the book", {}, 2, 10, true, 3, 1, "1..39", 2, 4},
      {"book beyond the module", {20, false, false, false}, 30, 1, false, 3, 0, "1..20", -1, 1},
  };
  for (const Case& c : cases) {
    Open(c.shape, c.book, c.curChapter);
    EXPECT_EQ(dialog_->GroupComboBox->isEnabled(), c.groupsEnabled) << c.name;
    EXPECT_EQ(dialog_->GroupComboBox->count(), c.groups) << c.name;
    EXPECT_EQ(dialog_->GroupComboBox->currentIndex(), c.group) << c.name;
    EXPECT_EQ(Listed(), c.listed) << c.name;
    EXPECT_EQ(dialog_->SelectedBook(), c.selected) << c.name;
    EXPECT_EQ(dialog_->ChapterEdit->Value(), c.chapter) << c.name;
    EXPECT_EQ(dialog_->StartEdit->Value(), 1) << c.name;
    EXPECT_EQ(dialog_->FinishEdit->Value(), 1) << c.name;
  }
}

// The four entries appear in group order, each read from its message key.
TEST_F(PassageDialogTest, GroupEntriesComeFromTheMessages) {
  Open({77, true, true, true}, 1);
  for (int i = 0; i < 4; ++i) {
    const char* keys[] = {"PassageAllBooks", "PassageOldTestament", "PassageNewTestament",
                          "PassageApocrypha"};
    EXPECT_EQ(FromQt(dialog_->GroupComboBox->itemText(i)), Message(keys[i])) << keys[i];
  }
}

// Picking New Testament selects book 40 with its 42 chapters and resets both the chapter and the
// start verse to 1; going back to all books likewise selects book 1 with 50 chapters and returns
// chapter 30 to 1.
TEST_F(PassageDialogTest, ChoosingAGroupSelectsItsFirstBookAndLimitsTheChapter) {
  Open({}, 1, 9);
  dialog_->StartEdit->SetValue(8);
  dialog_->GroupComboBox->setCurrentIndex(2);
  EXPECT_EQ(Listed(), "40..66");
  EXPECT_EQ(dialog_->SelectedBook(), 40);
  EXPECT_EQ(dialog_->ChapterEdit->MaxValue(), 42);
  EXPECT_EQ(dialog_->ChapterEdit->Value(), 1);
  EXPECT_EQ(dialog_->StartEdit->Value(), 1);

  dialog_->BookComboBox->setCurrentIndex(2);  // book 42, 44 chapters
  EXPECT_EQ(dialog_->ChapterEdit->MaxValue(), 44);
  dialog_->ChapterEdit->SetValue(30);
  dialog_->GroupComboBox->setCurrentIndex(0);
  EXPECT_EQ(dialog_->SelectedBook(), 1);
  EXPECT_EQ(dialog_->ChapterEdit->MaxValue(), 50);
  EXPECT_EQ(dialog_->ChapterEdit->Value(), 1);
}

TEST_F(PassageDialogTest, ATypedChapterIsKeptWithinTheBook) {
  struct Case {
    const char* typed;
    int expected;
  };
  // Unlike a plain number field, the chapter is cut to 1..50 while typing, without leaving; an
  // empty field reads as 1.
  const Case cases[] = {{"60", 50}, {"0", 1}, {"50", 50}, {"7", 7}, {"999", 50}, {"", 1}};
  Open({}, 1);
  for (const Case& c : cases) {
    dialog_->ChapterEdit->setFocus();
    dialog_->ChapterEdit->selectAll();
    // Delete clears the selected text so each entry starts from an empty field.
    QTest::keyClick(dialog_->ChapterEdit, Qt::Key_Delete);
    QTest::keyClicks(dialog_->ChapterEdit, c.typed);
    EXPECT_EQ(dialog_->ChapterEdit->Value(), c.expected) << "'" << c.typed << "'";
  }
}

// Book 35 lies past the 30-book module, so typing 5 still leaves chapter 1 and OK hands back Book
// -1.
TEST_F(PassageDialogTest, ABookTheModuleLacksStillTakesChapterOne) {
  // Group 1 lists books 1 to 39 whatever the module holds.
  Open({30, true, true, false}, 35);
  EXPECT_EQ(dialog_->SelectedBook(), 35);
  dialog_->ChapterEdit->selectAll();
  QTest::keyClicks(dialog_->ChapterEdit, "5");
  EXPECT_EQ(dialog_->ChapterEdit->Value(), 1);
  dialog_->OKButtonClick();
  EXPECT_EQ(dialog_->Book, -1);
}

TEST_F(PassageDialogTest, OkHandsBackTheChoice) {
  struct Case {
    const char* name;
    bool wholeChapter;
    int start, finish;
    int expectedStart, expectedFinish;
  };
  // Whole chapter ignores the verse fields and hands back verse 1 to kWholeChapter; chosen verses
  // come back as typed, even start above finish.
  const Case cases[] = {
      {"whole chapter", true, 10, 5, 1, kWholeChapter},
      {"verses 10 to 5", false, 10, 5, 10, 5},
      {"verses 3 to 9", false, 3, 9, 3, 9},
  };
  for (const Case& c : cases) {
    Open({}, 42, 4);
    (c.wholeChapter ? dialog_->ChapterRadioButton : dialog_->VersesRadioButton)->setChecked(true);
    dialog_->StartEdit->SetValue(c.start);
    dialog_->FinishEdit->SetValue(c.finish);
    dialog_->OKButtonClick();
    EXPECT_EQ(dialog_->result(), QDialog::Accepted) << c.name;
    EXPECT_EQ(dialog_->Book, 42) << c.name;
    EXPECT_EQ(dialog_->Chapter, 4) << c.name;
    EXPECT_EQ(dialog_->StartVerse, c.expectedStart) << c.name;
    EXPECT_EQ(dialog_->FinishVerse, c.expectedFinish) << c.name;
  }
}

TEST_F(PassageDialogTest, OkWithoutABookHandsBackNone) {
  // The Apocrypha flag brings a fourth group, but with 66 books it lists nothing; OK still accepts
  // and hands back Book -1.
  Open({66, true, true, true}, 1);  // Apocrypha group, but no book 67
  dialog_->GroupComboBox->setCurrentIndex(3);
  EXPECT_EQ(Listed(), "none");
  dialog_->OKButtonClick();
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_EQ(dialog_->Book, -1);
}

TEST_F(PassageDialogTest, EnterInAnyFieldIsOkAndEscCancels) {
  const char* fields[] = {"GroupComboBox", "BookComboBox",       "ChapterEdit",
                          "StartEdit",     "FinishEdit",         "VersesRadioButton",
                          "ChapterRadioButton", "OKButton"};
  struct Key {
    Qt::Key key;
    QDialog::DialogCode result;
    int book;
  };
  // Book is reset to 0 after opening, so 40 shows that accepting wrote the choice back and 0 that
  // Escape left it alone.
  const Key keys[] = {{Qt::Key_Return, QDialog::Accepted, 40},
                      {Qt::Key_Enter, QDialog::Accepted, 40},
                      {Qt::Key_Escape, QDialog::Rejected, 0}};
  for (const Key& k : keys) {
    for (const char* name : fields) {
      Open({}, 40, 2);
      dialog_->Book = 0;
      QWidget* field = dialog_->findChild<QWidget*>(name);
      ASSERT_NE(field, nullptr) << name;
      field->setFocus();
      QTest::keyClick(field, k.key);
      EXPECT_FALSE(dialog_->isVisible()) << name << " key " << k.key;
      EXPECT_EQ(dialog_->result(), k.result) << name << " key " << k.key;
      EXPECT_EQ(dialog_->Book, k.book) << name << " key " << k.key;
    }
  }
}

// After OK and a new show, the verses choice stays checked, both verse fields return to 1 and the
// chapter reads 3 again.
TEST_F(PassageDialogTest, TheVerseChoiceSurvivesAndTheFieldsStartAtOneAgain) {
  Open({}, 2, 3);
  dialog_->VersesRadioButton->setChecked(true);
  dialog_->StartEdit->SetValue(4);
  dialog_->FinishEdit->SetValue(6);
  dialog_->OKButtonClick();
  dialog_->Book = 2;
  dialog_->show();
  EXPECT_TRUE(dialog_->VersesRadioButton->isChecked());
  EXPECT_EQ(dialog_->StartEdit->Value(), 1);
  EXPECT_EQ(dialog_->FinishEdit->Value(), 1);
  EXPECT_EQ(dialog_->ChapterEdit->Value(), 3);
}

// Through the main window: the page's book goes in, the choice comes out.
class PassageButtonTest : public ReaderTest {};

TEST_F(PassageButtonTest, TheChosenPlaceIsShownAndNoBookShowsNothing) {
  WriteDefaultModule();
  Start();
  TPassageForm dialog(form_->Bible, form_.get());
  form_->ShowPassage(2, 2, 1, kWholeChapter);
  // Messages from starting are taken here so the final check sees only those of the second pick.
  TakeMessages();

  // The actions given to WhenShown play the reader's part while PassageButtonClick has the dialog
  // open: book entry 2 is book 3, verses 2 to 3, and Return in a number field accepts.
  WhenShown(&dialog, [&dialog] {
    EXPECT_EQ(dialog.SelectedBook(), 2);
    dialog.BookComboBox->setCurrentIndex(2);
    dialog.VersesRadioButton->setChecked(true);
    dialog.StartEdit->SetValue(2);
    dialog.FinishEdit->SetValue(3);
    QTest::keyClick(dialog.StartEdit, Qt::Key_Return);
  });
  form_->PassageButtonClick();
  EXPECT_EQ(form_->Page().Book, 3);
  EXPECT_EQ(Utf(FromQt(form_->AddressEdit->text())), "Лев1:2,3");
  const std::string shown = form_->Page().Text;

  // The Old Testament group lists books 1 to 39 whatever the module holds;
  // a book outside the module never reaches the page.
  form_->Page().Book = 9;
  // The page's book 9 comes up selected, but OK hands back no book, so the page text stays, no
  // message appears and Busy is not left set.
  WhenShown(&dialog, [&dialog] {
    EXPECT_EQ(dialog.SelectedBook(), 9);
    dialog.OKButtonClick();
  });
  form_->PassageButtonClick();
  EXPECT_EQ(form_->Page().Text, shown);
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_FALSE(form_->Busy);
}

}  // namespace
}  // namespace versana
