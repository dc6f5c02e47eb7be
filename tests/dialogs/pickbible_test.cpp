// The module picker: which folders it lists, what it selects and hands
// back, and how the main window switches modules with it.
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Message.h"
#include "modal_dialog.h"
#include "pickbible.h"
#include "qt1251.h"
#include "reader_fixture.h"

namespace versana {
namespace {

// A description file that holds only a module name (UTF-8).
std::string WriteNamedModule(const std::string& folder, const std::string& name,
                             const std::string& title) {
  // mkpath makes the folder with any missing parents; the returned path is the form ModuleFiles
  // holds, so the tests compare against it.
  QDir().mkpath(QString::fromStdString(folder + name));
  const std::string path = folder + name + "/versana.ini";
  WriteFile(path, "BibleName=" + Cp(title) + "\r\n");
  return path;
}

std::vector<std::string> ListedNames(const TPickBibleForm& dialog) {
  std::vector<std::string> names;
  // Names come back to UTF-8 through FromQt and Utf so they compare with UTF-8 literals.
  for (int i = 0; i < dialog.BookListBox->count(); ++i)
    names.push_back(Utf(FromQt(dialog.BookListBox->item(i)->text())));
  return names;
}

class PickBibleDialogTest : public ReaderTest {
 protected:
  // A dialog over `bible_`, shown and active.
  TPickBibleForm& Show(const std::string& openModule) {
    // The open module is set before the dialog is built and shown; the line selected on opening
    // follows from its name.
    bible_.ModuleFile = openModule;
    dialog_ = std::make_unique<TPickBibleForm>(bible_, Folder());
    dialog_->show();
    dialog_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    return *dialog_;
  }

  TBible bible_;
  std::unique_ptr<TPickBibleForm> dialog_;
};

// Only folders holding a versana.ini are listed: the empty folder, the hidden one, the description
// in Folder() itself and the plain file are not. Первая comes first, as its folder a_first does,
// and ModuleFiles keeps the same order as the lines.
TEST_F(PickBibleDialogTest, ListsTheModuleFoldersByTheirNamesInNameOrder) {
  const std::string b = WriteNamedModule(Folder(), "b_second", "Вторая");
  const std::string a = WriteNamedModule(Folder(), "a_first", "Первая");
  QDir().mkpath(QString::fromStdString(Folder() + "c_nothing"));
  WriteNamedModule(Folder(), ".hidden", "Скрытая");
  WriteFile(Folder() + "versana.ini", "BibleName=x\r\n");
  WriteFile(Folder() + "plain.txt", "text");
  TPickBibleForm& dialog = Show(a);
  EXPECT_EQ(ListedNames(dialog), (std::vector<std::string>{"Первая", "Вторая"}));
  EXPECT_EQ(dialog.ModuleFiles, (std::vector<std::string>{a, b}));

  // The scan ran once: a folder added later is not offered.
  WriteNamedModule(Folder(), "d_late", "Поздняя");
  dialog.hide();
  dialog.show();
  EXPECT_EQ(dialog.BookListBox->count(), 2);
}

// The open module is matched to lines by name with case ignored, in Cyrillic as in Latin; with two
// matches the first line wins, and no match leaves nothing selected.
TEST_F(PickBibleDialogTest, SelectsTheFirstLineNamingTheOpenModuleCaseAside) {
  struct Case {
    const char* name;
    std::string openTitle;  // "" : no module file at all
    int selected;
  };
  const std::string first = WriteNamedModule(Folder(), "m1", "Синодальный");
  WriteNamedModule(Folder(), "m2", "King James");
  WriteNamedModule(Folder(), "m3", "СИНОДАЛЬНЫЙ");
  const Case cases[] = {
      {"same name twice", "синодальный", 0},
      {"other case", "KING JAMES", 1},
      {"not listed", "Другой", -1},
  };
  for (const Case& c : cases) {
    // The open module lies one level deeper, in a folder with no versana.ini of its own, so it is
    // not among the lines.
    const std::string open = WriteNamedModule(Folder() + "elsewhere/", "open", c.openTitle);
    TPickBibleForm& dialog = Show(open);
    EXPECT_EQ(dialog.SelectedLine(), c.selected) << c.name;
    EXPECT_EQ(dialog.BookListBox->selectedItems().size(), c.selected < 0 ? 0 : 1) << c.name;
  }
}

TEST_F(PickBibleDialogTest, EnterAndDoubleClickTakeOnlyASelectedLine) {
  const std::string first = WriteNamedModule(Folder(), "m1", "Один");
  const std::string second = WriteNamedModule(Folder(), "m2", "Два");
  TPickBibleForm& dialog = Show(Folder() + "none/versana.ini");
  ASSERT_EQ(dialog.SelectedLine(), -1);

  // With no line selected, Return and a double-click both leave the dialog open and nothing
  // chosen.
  QTest::keyClick(dialog.BookListBox, Qt::Key_Return);
  dialog.BookListBoxDblClick();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.ChosenModuleFile, "");

  dialog.BookListBox->setCurrentRow(1);
  // Return in the check box accepts once a line is selected.
  QTest::keyClick(dialog.NewPageCheckBox, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.ChosenModuleFile, second);

  // The choice is kept: OK with no line selected closes as accepted and
  // hands back the module chosen before.
  dialog.show();
  dialog.BookListBox->clearSelection();
  ASSERT_EQ(dialog.SelectedLine(), -1);
  QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.ChosenModuleFile, second);

  dialog.show();
  dialog.BookListBox->setCurrentRow(0);
  // Escape rejects even with a line selected and leaves the earlier choice in place.
  QTest::keyClick(dialog.BookListBox, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(dialog.ChosenModuleFile, second);
}

// Books of `count` books; book b has `chapters` chapters of 2 verses.
std::vector<FixtureBook> Books(int count, int chapters) {
  std::vector<FixtureBook> books;
  for (int b = 1; b <= count; ++b)
    books.push_back({"Книга " + std::to_string(b), "К" + std::to_string(b),
                     std::vector<int>(chapters, 2)});
  return books;
}

class ModuleSwitchTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    // The reading error message takes the path through %s, as the failure checks below show.
    WriteLanguage({"WrongBibleINIFile=Нельзя прочитать %s", "CannotOpenModule=Нельзя открыть",
                   "readme.txt=help.txt"});
    WriteFile(Folder() + "help.txt", "help\r\n");
  }

  // Starts the reader on the default module and creates the picker.
  void StartReader() {
    Start();
    // The picker is built once over the form's module and program folder, with the form as its Qt
    // parent; start-up messages are taken so each test sees only its own.
    picker_ = std::make_unique<TPickBibleForm>(form_->Bible, form_->ProgramFolder, form_.get());
    TakeMessages();
  }

  // Picks the listed module whose folder is `folder` (none: OK with no
  // line selected), with the new-page box as given.
  void Pick(const std::string& folder, bool newPage = false) {
    // The selection is cleared before searching, so a folder not among the lines leaves none
    // selected and OK hands back the earlier choice, or an empty path if none was made.
    WhenShown(picker_.get(), [this, folder, newPage] {
      picker_->NewPageCheckBox->setChecked(newPage);
      picker_->BookListBox->clearSelection();
      for (std::size_t i = 0; i < picker_->ModuleFiles.size(); ++i)
        if (picker_->ModuleFiles[i] == Folder() + folder + "/versana.ini")
          picker_->BookListBox->setCurrentRow(static_cast<int>(i));
      picker_->OKButtonClick();
    });
    form_->PickBibleButtonClick();
  }

  std::string Address() const { return Utf(FromQt(form_->AddressEdit->text())); }

  void TearDown() override {
    // The picker is released before the base tear-down, while its parent form still exists.
    picker_.reset();
    ReaderTest::TearDown();
  }

  std::unique_ptr<TPickBibleForm> picker_;
};

// Book 66 chapter 3 exists in the four-chapter module and is kept, the tab showing its short name
// and the address; the 27-book module lacks book 66, so the page moves to book 1 chapter 1.
// Neither pick opens a page.
TEST_F(ModuleSwitchTest, TheSameBookAndChapterWhenTheNewModuleHasThem) {
  WriteFixtureModule(Folder(), "russian", Books(66, 3));
  WriteFixtureModule(Folder(), "nt", Books(27, 3), {"BibleShortName=NT"});
  WriteFixtureModule(Folder(), "other", Books(66, 4), {"BibleShortName=OT"});
  StartReader();
  form_->ShowPassage(66, 3, 1, kWholeChapter);

  Pick("other");
  EXPECT_EQ(form_->Bible.ModuleFile, Folder() + "other/versana.ini");
  EXPECT_EQ(form_->Page().Book, 66);
  EXPECT_EQ(form_->Page().Chapter, 3);
  EXPECT_EQ(Utf(FromQt(form_->MemoPages->tabText(form_->CurrentPage))), "OT К663:1,2");

  Pick("nt");
  EXPECT_EQ(form_->Page().Book, 1);
  EXPECT_EQ(form_->Page().Chapter, 1);
  EXPECT_EQ(Address(), "К11:1,2");
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(form_->MemoPages->count(), 1);
}

// With the desired font always wanted, a module naming a font brings its family and charset and
// marks the page as using it; without a name the memo falls back to MemoFontName. When not wanted,
// the font and charset stay as they were.
TEST_F(ModuleSwitchTest, TheDesiredFontFollowsTheModuleWhenAlwaysWanted) {
  struct Case {
    const char* name;
    bool always;
    std::vector<std::string> lines;
    std::string family;
    int charset;
    bool useDesired;
  };
  const Case cases[] = {
      {"desired font", true, {"DesiredFontName=Serif Test", "DesiredFontCharset=161"},
       "Serif Test", 161, true},
      {"charset only", true, {"DesiredFontCharset=417"}, "Memo Font", 161, false},
      {"neither", true, {}, "Memo Font", 0, false},
      {"not wanted", false, {"DesiredFontName=Serif Test", "DesiredFontCharset=161"},
       "Start Font", 7, false},
  };
  WriteDefaultModule();
  StartReader();
  form_->MemoFontName = "Memo Font";
  for (const Case& c : cases) {
    // The row's index names a fresh folder for each case.
    const std::string folder = std::string("font_") + std::to_string(&c - cases);
    WriteFixtureModule(Folder(), folder, ThreeBooks(), c.lines);
    // A new picker per row, since a picker reads the folders only when built and would not list
    // the module just written.
    picker_ = std::make_unique<TPickBibleForm>(form_->Bible, form_->ProgramFolder, form_.get());
    form_->AlwaysUseDesiredFont = c.always;
    // Font, charset and the page flag are set to the same start before each pick.
    QFont font = form_->MainMemo->font();
    font.setFamily("Start Font");
    form_->MainMemo->setFont(font);
    form_->MainMemo->FontCharset = 7;
    form_->Page().UseDesiredFont = false;
    Pick(folder);
    EXPECT_EQ(form_->Bible.ModuleFile, Folder() + folder + "/versana.ini") << c.name;
    EXPECT_EQ(form_->MainMemo->font().family().toStdString(), c.family) << c.name;
    EXPECT_EQ(form_->MainMemo->FontCharset, c.charset) << c.name;
    EXPECT_EQ(form_->Page().UseDesiredFont, c.useDesired) << c.name;
  }
}

TEST_F(ModuleSwitchTest, AnUnreadableDescriptionLeavesTheModuleAndNamesThePath) {
  WriteDefaultModule();
  WriteFixtureModule(Folder(), "gone", ThreeBooks());
  WriteFixtureModule(Folder(), "broken", ThreeBooks(), {"ParagraphSkips=много"});
  StartReader();
  form_->ShowPassage(2, 1, 1, kWholeChapter);
  const std::string text = form_->Page().Text;
  const std::string russian = Folder() + "russian/versana.ini";
  QFile::remove(QString::fromStdString(Folder() + "gone/versana.ini"));

  // With the new-page box checked a second page opens and becomes current even though the
  // description cannot be read; the module stays and stays loaded.
  Pick("gone", true);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Нельзя прочитать ") + Folder() +
                                                     "gone/versana.ini"});
  EXPECT_EQ(form_->MemoPages->count(), 2);
  EXPECT_EQ(form_->CurrentPage, 1);
  EXPECT_EQ(form_->Bible.ModuleFile, russian);
  EXPECT_TRUE(form_->Bible.IsLoaded);

  // A value that is no number: the reason is named, nothing escapes.
  Pick("broken");
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  // The reason follows the path after ": ", taken from the error the integer read raises.
  EXPECT_EQ(messages[0], Cp("Нельзя прочитать ") + Folder() + "broken/versana.ini: " +
                             IntegerValueError(Cp("много")).what());
  EXPECT_EQ(form_->Bible.ModuleFile, russian);
  EXPECT_EQ(form_->MemoPages->count(), 2);

  // The first page still shows the text it had before both failed picks.
  form_->SwitchToPage(0);
  EXPECT_EQ(form_->Page().Text, text);
}

TEST_F(ModuleSwitchTest, OkBeforeAnyChoiceReportsAnEmptyPathAndCancelDoesNothing) {
  WriteDefaultModule();
  StartReader();
  form_->ShowPassage(1, 2, 1, kWholeChapter);
  // No line matches and nothing was chosen before, so OK hands back an empty path and the message
  // names nothing; the page stays on chapter 2.
  Pick("no such folder");
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Нельзя прочитать ")});
  EXPECT_EQ(form_->Page().Chapter, 2);

  WhenShown(picker_.get(), [this] {
    picker_->BookListBox->setCurrentRow(0);
    QTest::keyClick(picker_->BookListBox, Qt::Key_Escape);
  });
  // Escape with a line selected neither reports anything nor opens a page.
  form_->PickBibleButtonClick();
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(form_->MemoPages->count(), 1);
}

}  // namespace
}  // namespace versana
