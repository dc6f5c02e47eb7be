// The interface language at the main window: the language menu, switching
// languages, a file that cannot be read, the captions that follow the
// language and the language applied at the first show.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include "Message.h"
#include "config.h"
#include "parallel_view.h"
#include "qt1251.h"
#include "qt_translation.h"
#include "reader_fixture.h"
#include "settings_store.h"

namespace versana {
namespace {

// Fixture over ReaderTest that records the kind of every message box next to its text. It writes
// the language files each test needs before Start() builds the main window, since the language
// menu is filled from the folder at that point.
class LanguageTest : public ReaderTest {
 protected:
  // The base SetUp runs first so that Folder() and the hook machinery exist before a file is
  // written or the hook is set.
  void SetUp() override {
    ReaderTest::SetUp();
    // The plain help text that MainMemo shows when no language file names another readme; the
    // locale test expects "help" from it.
    WriteFile(Folder() + "readme.txt", "help\r\n");
    // Error boxes are told apart from the others here.
    SetMessageBoxHook([this](const std::string& text, BoxKind kind) {
      // Text and kind are pushed in the same step, so kinds_[i] always belongs to messages_[i].
      // That holds only while tests clear kinds_ whenever they throw earlier messages away.
      messages_.push_back(text);
      kinds_.push_back(kind);
    });
  }

  // The display name and the Qt translation belong to the whole application, not to the form. A
  // test that switched to English would otherwise leave "Reader" and its Qt texts for the tests
  // after it.
  void TearDown() override {
    ReaderTest::TearDown();
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
    UseQtTranslation("");
  }

  // Writes `Folder() + name` (1251) with these sections' lines (UTF-8).
  void WriteLanguageFile(const std::string& name, const std::vector<std::string>& translations,
                         const std::vector<std::string>& messages) {
    // Layout of a language file: a comment line, a [Translations] section, then a [Messages]
    // section, all with CRLF line ends.
    std::string text = "; test language\r\n[Translations]\r\n";
    // Only the entries pass through Cp; the section headers are ASCII and stay as they are.
    for (const std::string& line : translations) text += Cp(line) + "\r\n";
    text += "[Messages]\r\n";
    for (const std::string& line : messages) text += Cp(line) + "\r\n";
    WriteFile(Folder() + name, text);
  }

  // russian.lng is the file the defaults point LastLanguageFile at, so tests write it to start
  // without an error box.
  void WriteRussian() {
    WriteLanguageFile("russian.lng", {"MainForm.FileMenu.Caption=&Файл"},
                      {"ApplicationTitle=Версана", "DefaultTabPageCaption=О программе",
                       "DefaultNewTabPageCaption=Новое окно"});
  }

  // MainForm.Caption is set on purpose so that the first test can show ApplicationTitle overriding
  // it. The name parameter lets the same content stand under several file names.
  void WriteEnglish(const std::string& name) {
    WriteLanguageFile(name, {"MainForm.Caption=Not the title", "MainForm.FileMenu.Caption=&File"},
                      {"ApplicationTitle=Reader", "DefaultTabPageCaption=About",
                       "DefaultNewTabPageCaption=New window"});
  }

  // Captions in menu order, turned from Qt text into UTF-8 so they compare with the UTF-8 literals
  // here.
  std::vector<std::string> ItemCaptions() const {
    std::vector<std::string> captions;
    for (const QAction* item : form_->LangMenu->actions()) captions.push_back(Utf(FromQt(item->text())));
    return captions;
  }

  // Returns the first item whose caption matches. When none does, it records a non-fatal failure
  // naming the caption and returns nullptr; the first test checks that before triggering.
  QAction* Item(const std::string& captionUtf8) const {
    for (QAction* item : form_->LangMenu->actions())
      if (Utf(FromQt(item->text())) == captionUtf8) return item;
    ADD_FAILURE() << "no language item " << captionUtf8;
    return nullptr;
  }

  // Captions in tab order, in UTF-8.
  std::vector<std::string> TabCaptions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < form_->MemoPages->count(); ++i)
      captions.push_back(Utf(FromQt(form_->MemoPages->tabText(i))));
    return captions;
  }

  std::string Title() const { return Utf(FromQt(form_->windowTitle())); }

  // Filled by the hook in step with messages_; tests clear it themselves when they discard earlier
  // messages.
  std::vector<BoxKind> kinds_;
};

TEST_F(LanguageTest, ItemsFollowTheFilesInNameOrderAndApplyTheFileTheyCameFrom) {
  WriteRussian();
  WriteEnglish("ENGLISH.lng");
  WriteEnglish("de.v2.lng");
  WriteFile(Folder() + "notes.txt", "not a language\r\n");
  QDir().mkpath(QString::fromStdString(Folder() + "folder.lng"));
  Start();
  // The order is byte-wise by file name: 'E' (0x45) sorts before 'd' and 'r', so ENGLISH.lng leads
  // even though "de" would come first without case. Each caption is the part before the first dot
  // with only its first letter capital. notes.txt and the folder named folder.lng give no item.
  ASSERT_EQ(ItemCaptions(), (std::vector<std::string>{"English", "De", "Russian"}));
  EXPECT_TRUE(form_->LangMenu->isEnabled());
  // Before any item is chosen, LastLanguageFile already names russian.lng.
  EXPECT_EQ(form_->LastLanguageFile, Folder() + "russian.lng");

  struct Case {
    const char* item;
    const char* file;
    const char* title;
    const char* fileMenu;
  };
  // Each case switches to a language other than the one in force, so every step changes the title
  // and the File menu.
  const Case cases[] = {
      {"English", "ENGLISH.lng", "Reader", "&File"},
      {"Russian", "russian.lng", "Версана", "&Файл"},
      // Only the part before the first dot names the item; it still opens
      // its own file.
      {"De", "de.v2.lng", "Reader", "&File"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    QAction* item = Item(c.item);
    ASSERT_NE(item, nullptr);
    // trigger() stands in for a click on the item.
    item->trigger();
    EXPECT_EQ(form_->Lang->LanguageFile, Folder() + c.file);
    EXPECT_EQ(form_->LastLanguageFile, Folder() + c.file);
    // The title comes after the translations, so "MainForm.Caption" never
    // wins over ApplicationTitle.
    EXPECT_EQ(Title(), c.title);
    // The application display name follows the title, not just the window.
    EXPECT_EQ(Utf(FromQt(QGuiApplication::applicationDisplayName())), c.title);
    EXPECT_EQ(Utf(FromQt(form_->FileMenu->title())), c.fileMenu);
  }
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(LanguageTest, WithoutLanguageFilesTheMenuIsDisabledAndTheRussianFileIsReported) {
  Start();
  EXPECT_TRUE(form_->LangMenu->actions().empty());
  EXPECT_FALSE(form_->LangMenu->isEnabled());
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  // The failure text is "Cannot open file " followed by the full path.
  EXPECT_EQ(messages[0], "Cannot open file " + Folder() + "russian.lng");
  EXPECT_EQ(kinds_[0], BoxKind::Error);
  EXPECT_EQ(Title(), "Версана");
  EXPECT_EQ(form_->LastLanguageFile, Folder() + "russian.lng");  // from the defaults
  // With no file loaded, Message falls back to returning its key.
  EXPECT_EQ(Message("DefaultTabPageCaption"), "DefaultTabPageCaption");
}

TEST_F(LanguageTest, ClickingTheLanguageMenuItselfDoesNothing) {
  WriteRussian();
  WriteEnglish("english.lng");
  Start();
  // Both the submenu's own action and a null action must leave the language in force unchanged.
  form_->LangMenuClick(form_->LangMenu->menuAction());
  form_->LangMenuClick(nullptr);
  EXPECT_EQ(form_->Lang->LanguageFile, Folder() + "russian.lng");
  EXPECT_EQ(Title(), "Версана");
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(LanguageTest, AFileThatCannotBeReadIsReportedAndKeepsTheLanguageInForce) {
  WriteRussian();
  WriteEnglish("english.lng");
  WriteEnglish("gone.lng");
  Start();
  // A second tab is added so the tab check below covers the new-window caption as well.
  form_->AddWindowButtonClick();
  ASSERT_EQ(TabCaptions(), (std::vector<std::string>{"О программе", "Новое окно"}));
  // gone.lng exists at Start so it gets a menu item, then is removed so that reading it fails on
  // the click.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(Folder() + "gone.lng")));
  // Start-up messages are discarded, and kinds_ is cleared with them so kinds_[0] is the box
  // raised by the click.
  TakeMessages();
  kinds_.clear();

  Item("Gone")->trigger();
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Cannot open file " + Folder() + "gone.lng");
  EXPECT_EQ(kinds_[0], BoxKind::Error);
  // The language in force stays: its messages, not their keys.
  EXPECT_EQ(form_->Lang->LanguageFile, Folder() + "russian.lng");
  EXPECT_FALSE(form_->Lang->Properties.empty());
  // Message returns the 1251 text, hence Cp here, while the window texts are read back through
  // Utf(FromQt(...)).
  EXPECT_EQ(Message("DefaultNewTabPageCaption"), Cp("Новое окно"));
  EXPECT_EQ(Title(), "Версана");
  EXPECT_EQ(Utf(FromQt(form_->FileMenu->title())), "&Файл");
  EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"О программе", "Новое окно"}));
  // A failed read does not record the file as the last choice.
  EXPECT_EQ(form_->LastLanguageFile, Folder() + "russian.lng");

  // The next readable file switches as usual.
  Item("English")->trigger();
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(Title(), "Reader");
  EXPECT_EQ(Message("DefaultNewTabPageCaption"), "New window");
  EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"About", "New window"}));
  EXPECT_EQ(form_->LastLanguageFile, Folder() + "english.lng");
}

TEST_F(LanguageTest, AValueATranslationCannotTakeStopsBeforeTheTitleAndTabs) {
  WriteRussian();
  // Translations are applied in order: FileMenu succeeds, Width fails on "wide", and HelpMenu is
  // never reached. The Messages section is not applied either.
  WriteLanguageFile("bad.lng", {"MainForm.FileMenu.Caption=&Bad", "MainForm.Width=wide",
                                "MainForm.HelpMenu.Caption=&Never"},
                    {"ApplicationTitle=Bad", "DefaultTabPageCaption=Bad about"});
  Start();
  // The Help menu title is captured before the switch so it can be shown unchanged after the
  // error.
  const QString helpMenu = form_->HelpMenu->title();
  TakeMessages();
  kinds_.clear();
  Item("Bad")->trigger();
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "'wide' is not a valid integer value");
  EXPECT_EQ(kinds_[0], BoxKind::Error);
  EXPECT_EQ(Utf(FromQt(form_->FileMenu->title())), "&Bad");  // applied before the error
  EXPECT_EQ(form_->HelpMenu->title(), helpMenu);
  EXPECT_EQ(Title(), "Версана");
  EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"О программе"}));
  EXPECT_EQ(form_->LastLanguageFile, Folder() + "russian.lng");
  // The language object already names bad.lng, while LastLanguageFile still names the file in
  // force before.
  EXPECT_EQ(form_->Lang->LanguageFile, Folder() + "bad.lng");
}

TEST_F(LanguageTest, SwitchingRenamesDefaultTabsAndKeepsPassageCaptions) {
  WriteDefaultModule();
  WriteRussian();
  WriteEnglish("english.lng");
  Start();
  form_->AddWindowButtonClick();
  form_->AddWindowButtonClick();
  form_->ShowPassage(1, 2, 1, kWholeChapter);
  // The passage caption is read from the tab rather than written out, so the test does not depend
  // on its wording.
  const std::string passage = TabCaptions()[2];
  ASSERT_EQ(TabCaptions(), (std::vector<std::string>{"О программе", "Новое окно", passage}));
  // Without this check, a passage tab that kept the default caption would make the rename check
  // below meaningless.
  ASSERT_NE(passage, "Новое окно");

  Item("English")->trigger();
  EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"About", "New window", passage}));
  Item("Russian")->trigger();
  EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"О программе", "Новое окно", passage}));
  EXPECT_TRUE(TakeMessages().empty());
}

// What the program itself writes into a page follows the language: the
// notice of a new window (in every page showing it) and the parallel view's
// note about a book the second module lacks. The menu marks the language
// in force.
TEST_F(LanguageTest, PageTextsOfTheProgramAndTheMenuMarkFollowTheLanguage) {
  WriteDefaultModule();
  WriteFixtureModule(Folder(), "second", {{"Бытие", "Быт", {4, 3, 5}}});
  // Each %s in NewPageNotice becomes a line break plus four spaces, and the notice starts with
  // one. So "Окно открыто.%sЗагрузите отрывок." shows as "\r\n    Окно открыто.\r\n    Загрузите
  // отрывок.".
  WriteLanguageFile("russian.lng", {},
                    {"ApplicationTitle=Версана", "DefaultNewTabPageCaption=Новое окно",
                     "NewPageNotice=Окно открыто.%sЗагрузите отрывок.",
                     "ParallelNoBook=В модуле %s нет такой книги."});
  WriteLanguageFile("english.lng", {},
                    {"ApplicationTitle=Reader", "DefaultNewTabPageCaption=New window",
                     "NewPageNotice=A window is open.%sOpen a passage.",
                     "ParallelNoBook=%s has no such book."});
  Start();
  // Collects the captions of the checked items; exactly one is expected at every step.
  const auto marked = [this] {
    std::vector<std::string> captions;
    for (const QAction* item : form_->LangMenu->actions())
      if (item->isChecked()) captions.push_back(Utf(FromQt(item->text())));
    return captions;
  };
  const std::string russian = "\r\n    Окно открыто.\r\n    Загрузите отрывок.";
  const std::string english = "\r\n    A window is open.\r\n    Open a passage.";
  EXPECT_EQ(marked(), std::vector<std::string>{"Russian"});
  form_->AddWindowButtonClick();
  EXPECT_EQ(Utf(form_->MainMemo->Text()), russian);
  form_->AddWindowButtonClick();
  // The second new window shows a passage from a book the second module lacks, so the parallel
  // view shows its note.
  form_->ShowPassage(2, 1, 1, kWholeChapter);
  form_->PickParallelModule(Folder() + "second/versana.ini");
  ASSERT_TRUE(form_->findChild<TParallelView*>()->Shown());
  const TColorMemo* parallelMemo = form_->findChild<TColorMemo*>("ParallelMemo");
  // %s is filled with the second module's name, "Пример second".
  EXPECT_EQ(Utf(parallelMemo->Text()), "В модуле Пример second нет такой книги.");

  Item("English")->trigger();
  // The parallel note is rewritten on the switch without showing the passage again.
  EXPECT_EQ(Utf(parallelMemo->Text()), "Пример second has no such book.");
  EXPECT_EQ(marked(), std::vector<std::string>{"English"});
  // Page 1 is the first new window, which was not current during the switch; its notice must have
  // been rewritten too.
  form_->SwitchToPage(1);
  EXPECT_EQ(Utf(form_->MainMemo->Text()), english);
  Item("Russian")->trigger();
  EXPECT_EQ(Utf(form_->MainMemo->Text()), russian);
  EXPECT_EQ(marked(), std::vector<std::string>{"Russian"});
  // Chosen again, the item in force stays marked.
  Item("Russian")->trigger();
  EXPECT_EQ(marked(), std::vector<std::string>{"Russian"});
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(LanguageTest, TheFirstShowAppliesTheLastFileOrFallsBackToRussian) {
  WriteRussian();
  WriteEnglish("english.lng");
  struct Case {
    const char* last;
    const char* applied;
  };
  const Case cases[] = {{"english.lng", "english.lng"}, {"deleted.lng", "russian.lng"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    {
      // The block ends the store's lifetime before Start reads the settings.
      TSettingsStore store(SettingsPath());
      ASSERT_TRUE(store.OpenForWriting());
      store.WriteString("LastLanguageFile", Folder() + c.last);
    }
    // Start(false) leaves the form unshown, so the language is not yet applied when the title is
    // checked.
    Start(false);
    EXPECT_EQ(form_->LastLanguageFile, Folder() + c.last);
    EXPECT_EQ(Title(), "Версана");  // placeholders until the first show
    ShowAndActivate();
    EXPECT_EQ(form_->Lang->LanguageFile, Folder() + c.applied);
    // A last file that no longer exists falls back to russian.lng, and the fallback is what gets
    // recorded.
    EXPECT_EQ(form_->LastLanguageFile, Folder() + c.applied);
    EXPECT_TRUE(TakeMessages().empty());
    form_.reset();
    // The next case checks the placeholder title again, so the display name set by English is
    // restored.
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
  }
}

TEST_F(LanguageTest, AFirstStartFollowsTheLocaleAndTheSavedChoiceWinsAfterwards) {
  WriteRussian();
  WriteLanguageFile("english.lng", {"MainForm.FileMenu.Caption=&File"},
                    {"ApplicationTitle=Reader", "DefaultTabPageCaption=About",
                     "readme.txt=readme_en.txt"});
  WriteFile(Folder() + "readme_en.txt", "english help\r\n");
  struct Case {
    const char* lcAll;  // nullptr: unset
    const char* lcMessages;
    const char* lang;
    const char* applied;
    const char* help;
  };
  // The precedence is LC_ALL, then LC_MESSAGES, then LANG. Belarusian and Ukrainian give Russian,
  // German gives English, and with nothing set English is chosen. In the fourth case de_DE in
  // LC_ALL outranks ru_RU in both others and gives English.
  const Case cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", "english.lng", "english help"},
      {nullptr, nullptr, "be_BY.UTF-8", "russian.lng", "help"},
      {nullptr, "uk_UA.UTF-8", "en_US.UTF-8", "russian.lng", "help"},
      {"de_DE.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", "english.lng", "english help"},
      {nullptr, nullptr, nullptr, "english.lng", "english help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") +
                 " " + (c.lang ? c.lang : "-"));
    // With no settings file, each case counts as a first start.
    QFile::remove(SettingsPath());
    SetLocaleVariables(c.lcAll, c.lcMessages, c.lang);
    Start();
    EXPECT_EQ(form_->Lang->LanguageFile, Folder() + c.applied);
    // english.lng maps readme.txt to readme_en.txt, so the help text shows which language was
    // applied.
    EXPECT_EQ(Utf(form_->MainMemo->Text()), c.help);
    form_.reset();
  }

  // Chosen once, the language stays whatever the locale says.
  QFile::remove(SettingsPath());
  SetLocaleVariables(nullptr, nullptr, "en_US.UTF-8");
  Start();
  ASSERT_EQ(form_->Lang->LanguageFile, Folder() + "english.lng");
  Item("Russian")->trigger();
  // Unlike in the loop, the form is closed before the next Start, which then expects Russian with
  // LANG still en_US.
  form_->close();
  form_.reset();
  Start();
  EXPECT_EQ(form_->Lang->LanguageFile, Folder() + "russian.lng");
  EXPECT_EQ(Utf(form_->MainMemo->Text()), "help");
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(LanguageTest, QtsOwnTextsFollowTheLanguageCodeOfTheFile) {
  WriteLanguageFile("russian.lng", {}, {"LanguageCode=ru", "ApplicationTitle=Версана"});
  WriteLanguageFile("english.lng", {}, {"LanguageCode=en", "ApplicationTitle=Versana"});
  WriteLanguageFile("nocode.lng", {}, {"ApplicationTitle=Versana"});
  // A code holding a path part is expected to leave Qt's texts untranslated.
  WriteLanguageFile("wrong.lng", {}, {"LanguageCode=../ru"});
  // Texts of the font and colour choosers, the text's context menu and the
  // message boxes' buttons.
  auto texts = [] {
    return std::vector<std::string>{
        QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(),
        QCoreApplication::translate("QFontDialog", "&Font").toStdString(),
        QCoreApplication::translate("QColorDialog", "&Basic colors").toStdString(),
        QCoreApplication::translate("QWidgetTextControl", "&Copy").toStdString()};
  };
  const std::vector<std::string> english{"Cancel", "&Font", "&Basic colors", "&Copy"};
  Start();
  const std::vector<std::string> russian = texts();
  EXPECT_EQ(russian[0], "Отмена");
  // Each text must differ from English, proving Qt's own translation was loaded rather than just
  // the first string.
  for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(russian[i], english[i]) << english[i];
  const struct {
    const char* item;
    const std::vector<std::string>& expected;
  } cases[] = {{"English", english}, {"Russian", russian}, {"Nocode", english},
               {"Russian", russian}, {"Wrong", english}};
  for (const auto& c : cases) {
    Item(c.item)->trigger();
    EXPECT_EQ(texts(), c.expected) << c.item;
  }
}

TEST_F(LanguageTest, MissingMessagesShowTheirKeys) {
  WriteDefaultModule();
  WriteLanguageFile("russian.lng", {}, {"DefaultTabPageCaption=О программе"});
  Start();
  // With no ApplicationTitle message, the title shows the key.
  EXPECT_EQ(Title(), "ApplicationTitle");
  // A key used as a format shows itself: it holds no placeholder.
  ShowFormattedMessage("SearchCompleted", 12);
  ShowFormattedMessage("NoXRefForCurrentPlace", std::string("Бытие, 1"));
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{"SearchCompleted", "NoXRefForCurrentPlace"}));
}

// A language file never stops the reader: a text that cannot be filled is
// shown as it stands.
TEST_F(LanguageTest, AMessageThatDoesNotFitItsValueShowsAsItStands) {
  WriteLanguageFile("russian.lng", {},
                    {"SearchCompleted=Найдено: %s", "CannotCreateMoreWindows=%s из %s",
                     "PassageDoesNotExist=%n%s", "WrongBibleINIFile=Нет файла: %s"});
  Start();
  TakeMessages();
  kinds_.clear();
  // The number 3 does not fit %s, so the text shows unfilled.
  ShowFormattedMessage("SearchCompleted", 3);
  // One value for two placeholders leaves "%s из %s" as it stands.
  ShowFormattedMessage("CannotCreateMoreWindows", std::string("20"));
  // %n is never filled, so "%n%s" shows unfilled.
  ShowFormattedMessage("PassageDoesNotExist", std::string("x"));
  // This one is filled: the value "%d" is inserted as plain text and not read as a format again.
  ShowFormattedMessage("WrongBibleINIFile", std::string("%d"));
  EXPECT_EQ(TakeMessages(),
            (std::vector<std::string>{Cp("Найдено: %s"), Cp("%s из %s"), "%n%s",
                                      Cp("Нет файла: %d")}));
  // Each box keeps its Information kind; a text that does not fit adds no error box.
  EXPECT_EQ(kinds_, (std::vector<BoxKind>{BoxKind::Information, BoxKind::Information,
                                          BoxKind::Information, BoxKind::Information}));
}

TEST_F(LanguageTest, APreviewTextThatDoesNotFitShowsAsItStandsAndTheDialogWorks) {
  WriteDefaultModule();
  WriteLanguageFile("russian.lng", {}, {"ConfigDemoString=Стих %d"});
  Start();
  // The dialog is parented to the form and kept here, so its result and preview can be read after
  // the click returns.
  TConfigForm config(form_.get());
  TakeMessages();
  std::string preview;
  // Were the dialog closed at once, nothing would be seen in it below.
  QTimer::singleShot(0, &config, [&config, &preview] {
    preview = config.CMemo->Text();
    config.Values.TextColor = 0x123456;  // what the reader chose
    config.accept();
  });
  form_->ConfigButtonClick();
  EXPECT_EQ(config.result(), QDialog::Accepted);
  // The preview stays as the raw 1251 text, since %d finds no fitting value.
  EXPECT_EQ(preview, Cp("Стих %d"));
  // The colour chosen inside the dialog reaches the form after it is accepted.
  EXPECT_EQ(form_->TextColor, TColor{0x123456});
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace versana
