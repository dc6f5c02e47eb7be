/*
 * Builds a main window and a dialog the way the program does, writes language files into a
 * temporary folder, and checks how TLanguage carries their Translations keys onto captions, hints,
 * geometry, integer properties and item lists. It also checks how GetMessage and Message read the
 * Messages section. A key is a dotted path of a window name, an optional control name and a
 * property. Each fixture test writes the file, fills Properties with ReadLanguageKeys or by hand,
 * then calls Translate, while GetMessage needs only LanguageFile. The hooks OnTranslate,
 * OnBeforeTranslation and OnAfterTranslation are watched around that walk.
 */
#include "Lang.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "Message.h"
#include "component_path.h"
#include "language_keys.h"
#include "cp1251_text.h"

namespace versana {
namespace {

// Every fixture calls this first, because no widget can be built before the application object
// exists. The static argc and argv outlive it, as QApplication requires.
QApplication& App() {
  static int argc = 1;
  static char name[] = "lang_test";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process: destroying it at exit would race Qt's
  // own global teardown.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Collects the combo box texts in order, so a whole list compares in one EXPECT_EQ.
QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// Two windows as the program builds them: a main window whose controls sit
// in panels, menus and tab pages, and a dialog held by the main window.
class LanguageTest : public ::testing::Test {
 protected:
  // Each widget's starting text equals its object name, so a test sees at once whether a
  // translation reached it. Keys are matched against objectName. The OK button sits inside
  // InnerPanel inside Panel, so lookups must go through nested widgets.
  void SetUp() override {
    App();
    ASSERT_TRUE(dir_.isValid());
    main_ = std::make_unique<QMainWindow>();
    main_->setObjectName("MainForm");
    main_->setWindowTitle("MainForm.Caption");
    main_->resize(500, 400);
    file_menu_ = main_->menuBar()->addMenu("FileMenu");
    file_menu_->setObjectName("FileMenu");
    exit_ = file_menu_->addAction("ExitMenu");
    exit_->setObjectName("ExitMenu");

    auto* central = new QWidget(main_.get());
    central->setObjectName("Panel");
    auto* layout = new QVBoxLayout(central);
    auto* inner = new QWidget(central);
    inner->setObjectName("InnerPanel");
    layout->addWidget(inner);
    ok_ = new QPushButton("OKButton", inner);
    ok_->setObjectName("OKButton");
    label_ = new QLabel("CHAPTER", central);
    label_->setObjectName("ChapterLabel");
    check_ = new QCheckBox("NewPageCheckBox", central);
    check_->setObjectName("NewPageCheckBox");
    group_ = new QGroupBox("GROUP", central);
    group_->setObjectName("OptionsBox");
    combo_ = new QComboBox(central);
    combo_->setObjectName("GroupComboBox");
    list_ = new QListWidget(central);
    list_->setObjectName("BooksListBox");
    memo_ = new QPlainTextEdit(central);
    memo_->setObjectName("MainMemo");
    spin_ = new QSpinBox(central);
    spin_->setObjectName("VerseSpinEdit");
    tabs_ = new QTabWidget(central);
    tabs_->setObjectName("MemoPages");
    page_ = new QWidget;
    page_->setObjectName("FirstPage");
    tabs_->addTab(new QWidget, "Other");
    // The translated page is the second tab: tabText(1) must change while tabText(0) stays
    // "Other".
    tabs_->addTab(page_, "FirstPage");
    main_->setCentralWidget(central);

    // The dialog is a Qt child of the main window, yet its controls are reached only through its
    // own name, as the test at 311 shows.
    config_ = new QDialog(main_.get());
    config_->setObjectName("ConfigForm");
    config_->setWindowTitle("ConfigForm.Caption");
    cancel_ = new QPushButton("CancelButton", config_);
    cancel_->setObjectName("CancelButton");
    // The dialog holds a second "OKButton", so one control name lives in two windows.
    config_ok_ = new QPushButton("OKButton", config_);
    config_ok_->setObjectName("OKButton");

    // Every test writes this path before Translate or GetMessage reads it.
    path_ = (dir_.path() + "/test.lng").toStdString();
    language_.LanguageFile = path_;
  }

  void WriteFile(const std::string& bytes) {
    // Truncates and writes raw bytes, so Cp1251 text reaches the file unconverted.
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  // Writes a language file and translates every key it holds.
  void Apply(const std::string& bytes) {
    WriteFile(bytes);
    // An ASSERT inside a helper returns only from the helper. Properties is replaced by the file's
    // keys in file order.
    ASSERT_TRUE(ReadLanguageKeys(DefaultFileSystem(), path_, language_.Properties));
    language_.Translate();
  }

  QTemporaryDir dir_;
  std::string path_;
  TLanguage language_;
  // Every other widget is a Qt child of this window and is deleted with it. The raw pointers below
  // only observe them.
  std::unique_ptr<QMainWindow> main_;
  QMenu* file_menu_ = nullptr;
  QAction* exit_ = nullptr;
  QPushButton* ok_ = nullptr;
  QLabel* label_ = nullptr;
  QCheckBox* check_ = nullptr;
  QGroupBox* group_ = nullptr;
  QComboBox* combo_ = nullptr;
  QListWidget* list_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QSpinBox* spin_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QWidget* page_ = nullptr;
  QDialog* config_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* config_ok_ = nullptr;
};

TEST_F(LanguageTest, CaptionsAndHintsReachEveryKindOfControl) {
  // The file is Cp1251 and the expected values are UTF-8 QStrings, so translation decodes 1251.
  // Caption maps to window title, menu title, action text, button, label, check box, group box
  // title or tab text. Hint maps to toolTip.
  Apply(Cp1251(
      "[Translations]\n"
      "ConfigForm.Caption=Настройки\n"
      "MainForm.Caption=Версана\n"
      "MainForm.FileMenu.Caption=&Файл\n"
      "MainForm.ExitMenu.Caption=Выход\n"
      "MainForm.ExitMenu.Hint=Закрыть программу\n"
      "MainForm.OKButton.Caption=Да\n"
      "MainForm.OKButton.Hint=Подтвердить\n"
      "MainForm.ChapterLabel.Caption=Глава\n"
      "MainForm.NewPageCheckBox.Caption=В новой вкладке\n"
      "MainForm.OptionsBox.Caption=Группа\n"
      "MainForm.FirstPage.Caption=Отрывок\n"
      "ConfigForm.CancelButton.Caption=Отмена\n"));
  EXPECT_EQ(config_->windowTitle(), QString::fromUtf8("Настройки"));
  EXPECT_EQ(main_->windowTitle(), QString::fromUtf8("Версана"));
  EXPECT_EQ(file_menu_->title(), QString::fromUtf8("&Файл"));
  EXPECT_EQ(exit_->text(), QString::fromUtf8("Выход"));
  EXPECT_EQ(exit_->toolTip(), QString::fromUtf8("Закрыть программу"));
  EXPECT_EQ(ok_->text(), QString::fromUtf8("Да"));
  EXPECT_EQ(ok_->toolTip(), QString::fromUtf8("Подтвердить"));
  EXPECT_EQ(label_->text(), QString::fromUtf8("Глава"));
  EXPECT_EQ(check_->text(), QString::fromUtf8("В новой вкладке"));
  EXPECT_EQ(group_->title(), QString::fromUtf8("Группа"));
  EXPECT_EQ(tabs_->tabText(1), QString::fromUtf8("Отрывок"));
  EXPECT_EQ(tabs_->tabText(0), "Other");
  EXPECT_EQ(cancel_->text(), QString::fromUtf8("Отмена"));
}

TEST_F(LanguageTest, PathsMatchWithoutRegardToCaseAndBlanks) {
  // Section, window, control and property names all match without regard to case. Blanks around
  // the dots and the "=" are dropped, and the quotes go while the blanks inside them stay.
  Apply("[translations]\n"
        "mainform.okbutton.CAPTION=Yes\n"
        "  MAINFORM . ChapterLabel . caption  =  \"  Chapter  \"  \n");
  EXPECT_EQ(ok_->text(), "Yes");
  EXPECT_EQ(label_->text(), "  Chapter  ");
}

TEST_F(LanguageTest, AWindowsControlsAreNotSearchedThroughItsParent) {
  // MainForm.CancelButton finds nothing, because that button belongs to the dialog.
  // ConfigForm.OKButton changes only the dialog's button, and the main window's stays "OKButton".
  Apply("[Translations]\n"
        "MainForm.CancelButton.Caption=Cancel\n"
        "ConfigForm.OKButton.Caption=Apply\n");
  EXPECT_EQ(cancel_->text(), "CancelButton");
  EXPECT_EQ(config_ok_->text(), "Apply");
  EXPECT_EQ(ok_->text(), "OKButton");
}

// A language applied finds its objects through an index of each owner's
// names: it answers as the walk does, also once an object is deleted or
// renamed after the owner was indexed.
TEST_F(LanguageTest, TheIndexOfNamesAnswersAsTheWalkDoes) {
  // Each lookup is compared with the FindOwnedObject walk, including an empty name and a window
  // name searched as a control.
  TOwnedObjectIndex index;
  const auto same = [&index](const QObject* owner, const char* name) {
    EXPECT_EQ(index.Find(owner, name), FindOwnedObject(owner, name)) << name;
  };
  for (const char* name : {"OKButton", "okbutton", "ExitMenu", "FirstPage", "CancelButton",
                           "ConfigForm", "NoSuchName", ""})
    same(main_.get(), name);
  same(config_, "OKButton");
  EXPECT_EQ(index.Find(main_.get(), "OKBUTTON"), ok_);
  EXPECT_EQ(index.Find(config_, "OKButton"), config_ok_);
  EXPECT_EQ(index.Find(main_.get(), "CancelButton"), nullptr) << "the dialog's own";
  EXPECT_EQ(index.FindWindow("configform"), config_);
  EXPECT_EQ(index.FindWindow("NoSuchForm"), nullptr);

  // After a delete or a rename, following the indexing, the index must still answer as the walk
  // does. The renamed label is then found under its new name.
  delete ok_;
  ok_ = nullptr;
  same(main_.get(), "OKButton");
  label_->setObjectName("Renamed");
  same(main_.get(), "ChapterLabel");
  same(main_.get(), "Renamed");
  EXPECT_EQ(index.Find(main_.get(), "Renamed"), label_);
}

TEST_F(LanguageTest, UnknownNamesAndEmptyValuesChangeNothing) {
  int calls = 0;
  language_.OnTranslate = [&](TLanguage*, QObject*, const std::string&, const std::string&, std::string&) {
    ++calls;
  };
  WriteFile("[Translations]\n"
            "MainForm.NoSuchButton.Caption=X\n"
            "NoSuchForm.OKButton.Caption=X\n"
            "MainForm.OKButton.Caption=\n"
            "MainForm.OKButton.Hint=\"\"\n"
            "MainForm.ChapterLabel.Caption=Chapter\n");
  // Set by hand, so it also holds a key absent from the file, an empty key and a blank key. An
  // empty value, a quoted empty value, or an unknown window or control reaches neither the control
  // nor OnTranslate. Only ChapterLabel does, giving calls == 1.
  language_.Properties = {"MainForm.NoSuchButton.Caption", "NoSuchForm.OKButton.Caption",
                          "MainForm.OKButton.Caption",     "MainForm.OKButton.Hint",
                          "MainForm.CheckBox.Caption",     "",
                          "   ",                           "MainForm.ChapterLabel.Caption"};
  language_.Translate();
  EXPECT_EQ(ok_->text(), "OKButton");
  EXPECT_EQ(ok_->toolTip(), "");
  EXPECT_EQ(label_->text(), "Chapter");
  EXPECT_EQ(calls, 1);
}

TEST_F(LanguageTest, MissingPropertyOrFileChangesNothing) {
  // An unknown property, and a path with no property, leave the button as it was.
  Apply("[Translations]\nMainForm.OKButton.NoSuchProperty=1\nMainForm.OKButton=2\n");
  EXPECT_EQ(ok_->text(), "OKButton");
  // With a missing file, Translate changes nothing, and GetMessage falls back to the key itself.
  language_.LanguageFile = (dir_.path() + "/missing.lng").toStdString();
  language_.Properties = {"MainForm.OKButton.Caption"};
  language_.Translate();
  EXPECT_EQ(ok_->text(), "OKButton");
  EXPECT_EQ(language_.GetMessage("ReachedEndOfModule"), "ReachedEndOfModule");
}

TEST_F(LanguageTest, OnTranslateSeesTheOldValueAndMayChangeTheNewOne) {
  std::vector<std::string> seen;
  language_.OnTranslate = [&](TLanguage* sender, QObject* component, const std::string& property,
                              const std::string& old_value, std::string& new_value) {
    EXPECT_EQ(sender, &language_);
    seen.push_back(component->objectName().toStdString() + "|" + property + "|" + old_value + "|" +
                   new_value);
    if (component == ok_) new_value = "Changed";
  };
  // The hook runs in file order for every key whose object is found, even an unknown property. The
  // old value is empty for Width and for Unknown, and whatever it leaves in new_value is what gets
  // set.
  Apply("[Translations]\n"
        "MainForm.OKButton.Caption=Yes\n"
        "MainForm.Width=640\n"
        "MainForm.OKButton.Unknown=u\n");
  EXPECT_EQ(ok_->text(), "Changed");
  const std::vector<std::string> expected = {"OKButton|Caption|OKButton|Yes", "MainForm|Width||640",
                                             "OKButton|Unknown||u"};
  EXPECT_EQ(seen, expected);
}

TEST_F(LanguageTest, IntegerValuesSetGeometryAndIntegerProperties) {
  // "$1E0" is read as hexadecimal 480. Maximum comes before Value: a QSpinBox's default maximum is
  // 99, so 120 set first would be clamped.
  Apply("[Translations]\n"
        "MainForm.Width=640\n"
        "MainForm.Height=$1E0\n"
        "MainForm.VerseSpinEdit.Maximum=150\n"
        "MainForm.VerseSpinEdit.Value=120\n");
  EXPECT_EQ(main_->width(), 640);
  EXPECT_EQ(main_->height(), 480);
  EXPECT_EQ(spin_->maximum(), 150);
  EXPECT_EQ(spin_->value(), 120);
}

TEST_F(LanguageTest, ABadIntegerEndsTheTranslation) {
  bool before = false;
  bool after = false;
  language_.OnBeforeTranslation = [&](TLanguage*) { before = true; };
  language_.OnAfterTranslation = [&](TLanguage*) { after = true; };
  try {
    // The error leaves Translate as std::runtime_error carrying InvalidIntegerMessage's text. The
    // caption before it is applied, the label after it is not, the width stays 500 from SetUp, and
    // OnAfterTranslation never runs.
    Apply("[Translations]\n"
          "MainForm.OKButton.Caption=Yes\n"
          "MainForm.Width=wide\n"
          "MainForm.ChapterLabel.Caption=Chapter\n");
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "'wide' is not a valid integer value");
  }
  EXPECT_TRUE(before);
  EXPECT_FALSE(after);
  EXPECT_EQ(ok_->text(), "Yes");
  EXPECT_EQ(main_->width(), 500);
  EXPECT_EQ(label_->text(), "CHAPTER");
}

TEST_F(LanguageTest, ListValuesAreCutAtTheSeparator) {
  const std::string file =
      "[Translations]\n"
      "MainForm.GroupComboBox.Items=a, b,,c,\n"
      "MainForm.BooksListBox.Items=a, b,,c,\n"
      "MainForm.MainMemo.Lines=one | two\n";
  // With no separator set, the whole value becomes one item.
  Apply(file);
  EXPECT_EQ(Items(combo_), QStringList{"a, b,,c,"});
  EXPECT_EQ(list_->count(), 1);

  language_.SetSeparator(",");
  Apply(file);
  // After the second Apply the combo holds exactly four items, so items are replaced rather than
  // appended. The memo keeps "one | two" because "," is the separator.
  EXPECT_EQ(Items(combo_), (QStringList{"a", "b", "", "c"}));
  ASSERT_EQ(list_->count(), 4);
  EXPECT_EQ(list_->item(2)->text(), "");
  EXPECT_EQ(memo_->toPlainText(), "one | two");

  language_.SetSeparator("|");
  Apply(file);
  EXPECT_EQ(memo_->toPlainText(), "one\ntwo");
}

// The separator starts empty. Blank input is stored as ",", while any other input is stored as
// given, surrounding blanks included.
TEST(SeparatorTest, BlankSeparatorsBecomeAComma) {
  TLanguage language;
  EXPECT_EQ(language.Separator(), "");
  const std::pair<const char*, const char*> cases[] = {
      {" ", ","}, {"", ","}, {"\t ", ","}, {" | ", " | "}, {";", ";"}, {"ab", "ab"}};
  for (const auto& [given, stored] : cases) {
    language.SetSeparator(given);
    EXPECT_EQ(language.Separator(), stored) << "'" << given << "'";
  }
}

TEST(SeparatorTest, CutLinesKeepsInnerEmptyLines) {
  // Pieces are trimmed, an inner empty piece stays, and one trailing empty piece goes. So "a,
  // b,,c," with "," gives a, b, "", c. The empty value gives no lines under "," but one empty line
  // with no separator.
  const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
      {",", "a, b,,c,", {"a", "b", "", "c"}},
      {",", " a ", {"a"}},
      {",", ",", {""}},
      {",", "", {}},
      {",", " , ", {""}},
      {" | ", "x | y|z | ", {"x", "y|z"}},
      {"", " a, b,,c, ", {"a, b,,c,"}},
      {"", "", {""}},
  };
  for (const auto& [separator, value, expected] : cases) {
    TLanguage language;
    // The empty separator case skips SetSeparator, since SetSeparator("") would store ",".
    if (*separator) language.SetSeparator(separator);
    EXPECT_EQ(language.CutLines(value), expected) << "'" << separator << "' '" << value << "'";
  }
}

TEST_F(LanguageTest, GetMessageReadsTheFileAnewOnEveryCall) {
  // No reload is called, yet each rewrite is seen. Keys match without regard to case, quotes are
  // stripped, a missing key returns itself, and the Translations section is never searched.
  WriteFile(Cp1251("[Messages]\nReachedEndOfModule=Конец модуля\nQuoted=\" a \"\n"));
  EXPECT_EQ(language_.GetMessage("ReachedEndOfModule"), Cp1251("Конец модуля"));
  EXPECT_EQ(language_.GetMessage("reachedendofmodule"), Cp1251("Конец модуля"));
  EXPECT_EQ(language_.GetMessage("Quoted"), " a ");
  EXPECT_EQ(language_.GetMessage("MissingKey"), "MissingKey");
  WriteFile("[Messages]\nReachedEndOfModule=End of module\n");
  EXPECT_EQ(language_.GetMessage("ReachedEndOfModule"), "End of module");
  WriteFile("[Translations]\nReachedEndOfModule=Wrong section\n");
  EXPECT_EQ(language_.GetMessage("ReachedEndOfModule"), "ReachedEndOfModule");
}

TEST_F(LanguageTest, MessageAsksTheLanguageSet) {
  WriteFile("[Messages]\nWrongAddressLine=Bad reference\n");
  // Message returns its key when no language is set. The reset at the end keeps later tests from
  // reaching language_, which dies with the fixture.
  SetMessageLanguage(nullptr);
  EXPECT_EQ(Message("WrongAddressLine"), "WrongAddressLine");
  SetMessageLanguage(&language_);
  EXPECT_EQ(Message("WrongAddressLine"), "Bad reference");
  EXPECT_EQ(Message("EmptySearchTerm"), "EmptySearchTerm");
  SetMessageLanguage(nullptr);
}

}  // namespace
}  // namespace versana
