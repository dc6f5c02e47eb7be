// The shipped language files against the program: every message key the
// program asks for has a text with the placeholder its use fills, and every
// translation reaches a control of the real windows, so that no designed
// placeholder is left for the reader to see.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "Message.h"
#include "close_reader_windows.h"
#include "component_path.h"
#include "ini_file.h"
#include "message_box.h"
#include "modal_dialog.h"
#include "property_access.h"
#include "qt1251.h"
#include "reader_fixture.h"
#include "text1251.h"
#include "text_file.h"

namespace versana {
namespace {

// Both files are checked by every test. The comparison of translated properties reads exactly
// these two, at indices 0 and 1.
const char* const kLanguageFiles[] = {"russian.lng", "english.lng"};

// The kind of value a message's text is filled with: nothing, one string, or one integer.
enum class Placeholder { None, Text, Integer };

// Every message key of the program and the value its text is filled with.
const std::map<std::string, Placeholder>& MessageKeys() {
  // Built once on first use. A key the program starts to use needs an entry here and a text in
  // each language file; otherwise the tests below fail.
  static const std::map<std::string, Placeholder> keys = {
      {"ApplicationTitle", Placeholder::None},
      {"LanguageCode", Placeholder::None},
      {"BookmarkName", Placeholder::None},
      {"BookmarkToRename", Placeholder::None},
      {"BookmarkToDelete", Placeholder::None},
      {"NoBookmarks", Placeholder::None},
      {"BookmarkNeedsPassage", Placeholder::None},
      {"CannotReadBookmarks", Placeholder::Text},
      {"CannotSaveBookmarks", Placeholder::Text},
      {"BookmarkModuleMissing", Placeholder::Text},
      {"BookmarkPlaceMissing", Placeholder::Text},
      {"ParallelNoBook", Placeholder::Text},
      {"ParallelNoChapter", Placeholder::Text},
      {"ParallelModuleMissing", Placeholder::Text},
      {"NotesPageCaption", Placeholder::None},
      {"NotesFilterHint", Placeholder::None},
      {"NotesShowBoth", Placeholder::None},
      {"NotesShowNotes", Placeholder::None},
      {"NotesShowHighlights", Placeholder::None},
      {"NotesVerseMissing", Placeholder::None},
      {"NotesHighlightOnly", Placeholder::None},
      {"NotePlaceMissing", Placeholder::Text},
      {"NoNotesToExport", Placeholder::None},
      {"NotesExportCaption", Placeholder::None},
      {"NotesExportWhich", Placeholder::None},
      {"NotesExportAll", Placeholder::None},
      {"NotesExportFormat", Placeholder::None},
      {"NotesExportMarkdown", Placeholder::None},
      {"NotesExportPlainText", Placeholder::None},
      {"NotesExportTitle", Placeholder::None},
      {"CannotExportNotes", Placeholder::Text},
      {"CommentaryNoneInstalled", Placeholder::None},
      {"CommentaryCannotOpen", Placeholder::Text},
      {"CommentaryNoPassage", Placeholder::None},
      {"CommentaryNoBook", Placeholder::None},
      {"CommentaryBookUnreadable", Placeholder::Text},
      {"CommentaryBookTooLarge", Placeholder::Text},
      {"CommentaryNoComments", Placeholder::None},
      {"CommentaryReferenceBookMissing", Placeholder::Text},
      {"KeptTabModuleMissing", Placeholder::Text},
      {"SettingsDamaged", Placeholder::Text},
      {"SettingsDamagedKept", Placeholder::Text},
      {"SettingsNotSaved", Placeholder::Text},
      {"DefaultTabPageCaption", Placeholder::None},
      {"DefaultNewTabPageCaption", Placeholder::None},
      {"NewPageNotice", Placeholder::Text},
      {"readme.txt", Placeholder::None},
      {"whatsnew.txt", Placeholder::None},
      {"hotkeys.txt", Placeholder::None},
      {"CannotFindFile", Placeholder::None},
      {"ErrorRequest", Placeholder::None},
      {"PassageDoesNotExist", Placeholder::Text},
      {"ReachedStartOfModule", Placeholder::None},
      {"ReachedEndOfModule", Placeholder::None},
      {"CannotCreateMoreWindows", Placeholder::Text},
      {"CannotCreateWindow", Placeholder::None},
      {"CannotDeleteLastWindow", Placeholder::None},
      {"CannotDeleteWindow", Placeholder::None},
      {"SearchingInBook", Placeholder::Text},
      {"EmptySearchRegion", Placeholder::None},
      {"EmptySearchTerm", Placeholder::None},
      {"TooManySearchWords", Placeholder::Integer},
      {"EmptySearchResults", Placeholder::None},
      {"SearchCompleted", Placeholder::Integer},
      {"SearchStopped", Placeholder::Integer},
      {"NumberOfVersesFound", Placeholder::Integer},
      {"PreparingResults", Placeholder::None},
      {"CannotShowVerses", Placeholder::None},
      {"WrongAddressLine", Placeholder::None},
      {"CrossReferences", Placeholder::None},
      {"NoXRefForCurrentPlace", Placeholder::Text},
      {"MustBeBibleToViewXRef", Placeholder::None},
      {"WrongBibleINIFile", Placeholder::Text},
      {"FileTooLarge", Placeholder::Text},
      {"ModuleFilesOutside", Placeholder::Text},
      {"CannotOpenModule", Placeholder::None},
      {"NoModuleOpen", Placeholder::None},
      {"PassageAllBooks", Placeholder::None},
      {"PassageOldTestament", Placeholder::None},
      {"PassageNewTestament", Placeholder::None},
      {"PassageApocrypha", Placeholder::None},
      {"ConfigDemoString", Placeholder::Text},
      {"ConfigDemoStringSelected", Placeholder::None},
      {"ChapterHeading", Placeholder::Integer},
      {"ColumnNone", Placeholder::None},
      {"NoteEditorTitle", Placeholder::Text},
      {"NoteEditorKeep", Placeholder::None},
      {"NoteEditorCancel", Placeholder::None},
      {"NoteDeleteAsk", Placeholder::None},
      {"NoteDropAsk", Placeholder::None},
      {"NoteNeedsPassage", Placeholder::None},
      {"NotesNotRead", Placeholder::Text},
      {"NotesNotSaved", Placeholder::Text},
      {"NotesFileTooLarge", Placeholder::None},
      {"NotesFileNotText", Placeholder::Integer},
      {"NotesFileNewer", Placeholder::None},
      {"NotesFileNotRead", Placeholder::None},
      {"TopicsUnreadable", Placeholder::Text},
      {"TopicsDamaged", Placeholder::Text},
      {"TopicMissing", Placeholder::Text},
      {"TopicNotInModule", Placeholder::Text},
      {"TopicPlacesLeftOut", Placeholder::Integer},
      {"TopicsSubmenu", Placeholder::None},
      {"TopicsMore", Placeholder::None},
  };
  return keys;
}

std::string ReadBytes(const std::string& path) {
  // Read in binary mode, so "\r\n" is kept. A file that cannot be opened gives an empty string,
  // and the message test asserts against that.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string BuiltFile(const std::string& name) {
  // The file as built beside the program, under VERSANA_TEST_PROGRAM_DIR.
  return std::string(VERSANA_TEST_PROGRAM_DIR) + "/" + name;
}

// The keys of `section` in file order, duplicates kept.
std::vector<std::string> SectionKeys(const std::string& bytes, const std::string& section) {
  // Blank lines and lines starting with ";" are skipped. A "[...]" line switches inside on or off
  // by comparing it with SameText1251. The key is the trimmed text before the first "=", so "
  // Caption = Hi" gives "Caption".
  std::vector<std::string> keys;
  bool inside = false;
  for (const std::string& line : SplitLines(bytes)) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == ';') continue;
    if (trimmed[0] == '[') {
      inside = SameText1251(trimmed, "[" + section + "]");
      continue;
    }
    if (inside) keys.push_back(Trim(trimmed.substr(0, trimmed.find('='))));
  }
  return keys;
}

std::vector<std::string> Duplicates(std::vector<std::string> keys) {
  // The copy is lowercased and sorted, which puts equal keys side by side. A key present three
  // times therefore shows up twice in the result.
  for (std::string& key : keys) key = LowerAscii(key);
  std::sort(keys.begin(), keys.end());
  std::vector<std::string> twice;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (keys[i] == keys[i - 1]) twice.push_back(keys[i]);
  return twice;
}

// The message keys named in the program's sources: the literal first
// arguments of Message, GetMessage, ShowMessageKey and ShowFormattedMessage
// (both branches of a "?:" count).
std::set<std::string> KeysUsedInSources() {
  std::set<std::string> keys;
  // The \b means a longer name such as ShowMessage( is not taken as a call to Message.
  const std::regex call(R"(\b(?:Message|GetMessage|ShowMessageKey|ShowFormattedMessage)\s*\()");
  // A double-quoted literal with backslash escapes. Group 1 is its inner text as written, with the
  // escapes left as they are.
  const std::regex literal(R"xx("((?:[^"\\]|\\.)*)")xx");
  for (const char* folder : {"workspace", "dialogs", "app"}) {
    // The folder and every folder under it: the window's files are grouped.
    QDirIterator files(QString::fromUtf8(VERSANA_SOURCE_DIR) + "/" + folder, {"*.cpp", "*.h"},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const std::string text = ReadBytes(files.next().toStdString());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), call);
           it != std::sregex_iterator(); ++it) {
        // The first argument ends at a "," or ")" outside parentheses.
        std::size_t end = it->position() + it->length();
        int depth = 0;
        bool quoted = false;
        for (; end < text.size(); ++end) {
          const char c = text[end];
          // An escaped character inside a literal is skipped, so \" does not end the string.
          if (c == '\\' && quoted) {
            ++end;
            continue;
          }
          if (c == '"') quoted = !quoted;
          if (quoted) continue;
          if (c == '(') ++depth;
          // Only a "," or ")" found at depth zero ends the argument. For Message(ok ? "A" : "B",
          // n) the argument is ok ? "A" : "B", and both A and B are collected.
          if ((c == ')' || c == ',') && depth-- == 0) break;
        }
        // The argument runs from just after the call's "(" up to the ending character, which is
        // left out.
        const std::string argument =
            text.substr(it->position() + it->length(), end - it->position() - it->length());
        // Every literal found in the argument is added as a key, not only the first one.
        for (auto l = std::sregex_iterator(argument.begin(), argument.end(), literal);
             l != std::sregex_iterator(); ++l)
          keys.insert((*l)[1]);
      }
    }
  }
  return keys;
}

TEST(LanguageFilesTest, EveryKeyTheProgramAsksForIsKnown) {
  const std::set<std::string> used = KeysUsedInSources();
  // The scan must see the program, not an empty folder.
  EXPECT_GE(used.size(), 15u);
  for (const std::string& key : used)
    EXPECT_EQ(MessageKeys().count(key), 1u) << "message key used but not listed: " << key;
}

TEST(LanguageFilesTest, EveryMessageHasATextWithThePlaceholderItsUseFills) {
  // This default is what FindIniValue returns when a key is absent. It begins with a control byte,
  // so no language text is expected to equal it.
  const std::string missing = "\x01missing";
  for (const char* name : kLanguageFiles) {
    SCOPED_TRACE(name);
    const std::string bytes = ReadBytes(BuiltFile(name));
    ASSERT_FALSE(bytes.empty());
    for (const auto& [key, placeholder] : MessageKeys()) {
      const std::string text = FindIniValue(bytes, "Messages", key, missing);
      ASSERT_NE(text, missing) << "no text for " << key;
      EXPECT_FALSE(text.empty()) << key;
      switch (placeholder) {
        case Placeholder::None:
          // A text that takes no value must have no "%" at all.
          EXPECT_EQ(text.find('%'), std::string::npos) << key << "=" << Utf(text);
          break;
        case Placeholder::Text: {
          std::string filled;
          // Filled with a single "\x02" byte, the result must hold exactly one such byte, so the
          // placeholder is a text one and is used once.
          EXPECT_NO_THROW(filled = FormatMessage(text, std::string("\x02")))
              << key << "=" << Utf(text);
          EXPECT_EQ(std::count(filled.begin(), filled.end(), '\x02'), 1) << key << "=" << Utf(text);
          break;
        }
        case Placeholder::Integer: {
          std::string filled;
          // The number must appear in the result, so the text's placeholder takes an integer.
          EXPECT_NO_THROW(filled = FormatMessage(text, 918273)) << key << "=" << Utf(text);
          EXPECT_NE(filled.find("918273"), std::string::npos) << key << "=" << Utf(text);
          break;
        }
      }
    }
    // The reverse check: every key that the file's Messages section holds must be one the program
    // knows. map::count is exact, so a key in another case also fails here.
    for (const std::string& key : SectionKeys(bytes, "Messages"))
      EXPECT_EQ(MessageKeys().count(key), 1u) << "unknown message key " << key;
    EXPECT_TRUE(Duplicates(SectionKeys(bytes, "Messages")).empty());
    // The help texts the file names are shipped beside the program.
    for (const char* key : {"readme.txt", "whatsnew.txt", "hotkeys.txt"}) {
      const std::string file = FindIniValue(bytes, "Messages", key, "");
      EXPECT_TRUE(QFileInfo(QString::fromStdString(BuiltFile(file))).isFile()) << key << "=" << file;
    }
  }
  // The English file must name the English editions of the three help texts.
  const std::string english = ReadBytes(BuiltFile("english.lng"));
  EXPECT_EQ(FindIniValue(english, "Messages", "readme.txt", ""), "readme_en.txt");
  EXPECT_EQ(FindIniValue(english, "Messages", "whatsnew.txt", ""), "whatsnew_en.txt");
  EXPECT_EQ(FindIniValue(english, "Messages", "hotkeys.txt", ""), "hotkeys_en.txt");
}

TEST(LanguageFilesTest, BothFilesTranslateTheSameProperties) {
  std::vector<std::set<std::string>> paths;
  for (const char* name : kLanguageFiles) {
    const std::vector<std::string> keys = SectionKeys(ReadBytes(BuiltFile(name)), "Translations");
    // Duplicates are found without regard to ASCII case, and the key sets are compared in
    // lowercase as well.
    EXPECT_TRUE(Duplicates(keys).empty()) << name;
    std::set<std::string> lower;
    for (const std::string& key : keys) lower.insert(LowerAscii(key));
    paths.push_back(lower);
  }
  std::vector<std::string> onlyOne;
  // Keys that appear in one set only end up in onlyOne, and each is reported as a separate
  // failure.
  std::set_symmetric_difference(paths[0].begin(), paths[0].end(), paths[1].begin(),
                                paths[1].end(), std::back_inserter(onlyOne));
  for (const std::string& path : onlyOne) ADD_FAILURE() << "translated in one file only: " << path;
}

// Texts of the designed windows that are placeholders without being a
// control's own name.
bool IsDesignedPlaceholder(const QObject* object, const QString& text) {
  static const QStringList words = {"GROUP", "BOOK", "CHAPTER", "verses", "to",
                                    "Do you speak..."};
  // True when the text equals the control's own name, ends with ".Caption", or is one of the
  // listed words.
  return SameAsciiName(text, object->objectName()) || text.endsWith(".Caption") ||
         words.contains(text);
}

bool HasCyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    // The check covers the Unicode Cyrillic block, U+0400 to U+04FF.
    return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF;
  });
}

// The objects of a window: itself and what it holds, other windows apart.
void CollectOwned(QObject* object, std::vector<QObject*>& out) {
  out.push_back(object);
  for (QObject* child : object->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // A child widget that is its own top-level window is skipped, because it is checked as a
    // separate window. A QMenu is kept: its popup is a window, but its texts belong to this one.
    if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget)) continue;
    CollectOwned(child, out);
  }
}

// Each test gets a temporary folder holding a "russian" module and both language files, and real
// reader windows whose settings live in that folder.
class LanguageWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path().toStdString() + "/";
    WriteFixtureModule(folder_, "russian", ThreeBooks());
    for (const char* name : kLanguageFiles) WriteFile(folder_ + name, ReadBytes(BuiltFile(name)));
    // Every message box text is collected in messages_, so a test can assert that none appeared.
    SetMessageBoxHook([this](const std::string& text, BoxKind) { messages_.push_back(text); });
    ASSERT_TRUE(CreateReaderWindows(windows_, folder_,
                                    QString::fromStdString(folder_ + "settings/Versana.ini")));
  }

  void TearDown() override {
    CloseWindows();
    SetMessageBoxHook({});
    // The display name is set back to the Russian title, so a language applied here does not carry
    // over into later tests.
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
  }

  void CloseWindows() { CloseReaderWindows(windows_); }

  // Every property the language file `file` translates holds its text.
  static void ExpectEveryTranslationSet(const std::string& file) {
    const std::string bytes = ReadBytes(file);
    const std::vector<std::string> paths = SectionKeys(bytes, "Translations");
    // At least 50 paths, so that an unread or misnamed section cannot pass with nothing to check.
    EXPECT_GE(paths.size(), 50u);
    for (const std::string& path : paths) {
      std::string propertyName;
      QObject* object = WalkTranslationPath(path, propertyName);
      // An ASSERT here ends only this static helper and not the calling test. The paths after a
      // failing one are therefore not checked.
      ASSERT_NE(object, nullptr) << path << " names no control";
      const PropertyAccess property = PropertyAccess::Find(object, propertyName);
      ASSERT_EQ(property.Kind(), PropertyKind::kText) << path;
      // The window's caption is the application title, set after them all.
      if (SameText1251(path, "MainForm.Caption")) continue;
      // The property's current text is compared with the file's raw value for the same path.
      EXPECT_EQ(FromQt(property.Text()), FindIniValue(bytes, "Translations", path, ""))
          << path << " was not set";
    }
  }

  std::vector<QWidget*> Windows() const {
    // The six windows whose texts are checked for placeholders.
    return {windows_.MainForm.get(), windows_.SearchForm.get(), windows_.PassageForm.get(),
            windows_.PickBibleForm.get(), windows_.ConfigForm.get(), windows_.HelpForm.get()};
  }

  // dir_ comes before windows_, so the windows are destroyed before the temporary folder is
  // removed.
  QTemporaryDir dir_;
  std::string folder_;
  ReaderWindows windows_;
  std::vector<std::string> messages_;
};

TEST_F(LanguageWindowsTest, EveryTranslationReachesAPropertyOfTheRealWindows) {
  for (const char* name : kLanguageFiles) {
    SCOPED_TRACE(name);
    const std::string file = folder_ + name;
    windows_.MainForm->ApplyLanguage(file);
    // Applying a language must raise no message box, must record the file as the last one applied,
    // and must set every translated property.
    EXPECT_TRUE(messages_.empty()) << (messages_.empty() ? "" : messages_[0]);
    EXPECT_EQ(windows_.MainForm->LastLanguageFile, file);
    ExpectEveryTranslationSet(file);
  }
}

// The reader makes its dialogs after the main window's first paint, when
// the language has been applied already: they take it then.
TEST_F(LanguageWindowsTest, DialogsMadeAfterTheFirstPaintTakeTheLanguageInForce) {
  // The windows made in SetUp are closed, so that they can be made again with their dialogs
  // delayed until the first paint.
  CloseWindows();
  ASSERT_TRUE(CreateReaderWindows(windows_, folder_,
                                  QString::fromStdString(folder_ + "settings/Versana.ini"),
                                  DialogsMade::AfterFirstPaint));
  EXPECT_EQ(windows_.SearchForm, nullptr);
  // Before the main window is shown, neither the member nor the global SearchForm exists yet.
  EXPECT_EQ(SearchForm, nullptr);
  windows_.MainForm->show();
  // qWaitFor runs the event loop until the help window appears after the paint, or its default
  // timeout ends.
  ASSERT_TRUE(QTest::qWaitFor([this] { return windows_.HelpForm != nullptr; }));
  EXPECT_EQ(SearchForm, windows_.SearchForm.get());
  EXPECT_EQ(HelpForm, windows_.HelpForm.get());
  // The check uses the language file now in force, not one named by the test.
  ExpectEveryTranslationSet(windows_.MainForm->Lang->LanguageFile);
}

TEST_F(LanguageWindowsTest, NoPlaceholderShowsOnceALanguageIsApplied) {
  for (const char* name : kLanguageFiles) {
    SCOPED_TRACE(name);
    const std::string file = folder_ + name;
    windows_.MainForm->ApplyLanguage(file);
    // The help window runs its show handler, so texts it sets on showing are checked as well.
    windows_.HelpForm->FormShow();
    // A text the file itself sets is the language's choice, even when it
    // reads like the design ("to" stays "to" in English).
    std::set<std::pair<QObject*, std::string>> chosen;
    for (const std::string& path : SectionKeys(ReadBytes(file), "Translations")) {
      std::string propertyName;
      // The (object, lowercased property) pairs that the file sets itself. They are excused from
      // the placeholder check but, in English, not from the Cyrillic check.
      if (QObject* object = WalkTranslationPath(path, propertyName))
        chosen.insert({object, LowerAscii(propertyName)});
    }
    const bool english = std::string(name) == "english.lng";
    for (QWidget* window : Windows()) {
      std::vector<QObject*> objects;
      CollectOwned(window, objects);
      for (QObject* object : objects) {
        for (const char* kind : {"Caption", "Hint"}) {
          const QString text = PropertyAccess::Find(object, kind).Text();
          if (text.isEmpty()) continue;
          const std::string where = window->objectName().toStdString() + "." +
                                    object->objectName().toStdString() + "." + kind + " = " +
                                    text.toStdString();
          // Only a text that no translation set may still carry a designed placeholder.
          if (chosen.count({object, LowerAscii(kind)}) == 0) {
            EXPECT_FALSE(IsDesignedPlaceholder(object, text)) << where;
          }
          if (english) {
            EXPECT_FALSE(HasCyrillic(text)) << where;
          }
        }
      }
    }
    // Page tabs are checked separately, since their texts are not Caption or Hint properties.
    for (int i = 0; i < windows_.MainForm->MemoPages->count(); ++i) {
      const QString tab = windows_.MainForm->MemoPages->tabText(i);
      EXPECT_FALSE(tab.contains("Caption")) << tab.toStdString();
      if (english) {
        EXPECT_FALSE(HasCyrillic(tab)) << tab.toStdString();
      }
    }
  }
  // No message box may have appeared for either language.
  EXPECT_TRUE(messages_.empty());
}

// The chapter's heading is the program's text too: at start-up the kept
// passage is shown before the language is applied, and a later change of
// language must reach it as well.
TEST_F(LanguageWindowsTest, TheChapterHeadingFollowsTheLanguage) {
  TMainForm& form = *windows_.MainForm;
  // Book 1, chapter 2 is shown first, so a heading already in place must change when the language
  // is applied after it.
  form.ShowPassage(1, 2, 1, kWholeChapter);
  const struct {
    const char* file;
    const char* chapter;
  } cases[] = {{"english.lng", ", chapter 2"}, {"russian.lng", ", глава 2"}};
  for (const auto& c : cases) {
    form.ApplyLanguage(folder_ + c.file);
    EXPECT_TRUE(form.MainMemo->Heading().endsWith(QString::fromUtf8(c.chapter)))
        << c.file << ": " << form.MainMemo->Heading().toStdString();
  }
}

// Every dialog opens and closes twice in every state of the page, in each
// language: nothing one opening leaves behind breaks the next.
TEST_F(LanguageWindowsTest, EveryDialogOpensTwiceInEveryState) {
  // A second module is needed for the parallel view, and the help texts must be present for the
  // help dialog to open.
  WriteFixtureModule(folder_, "second", ThreeBooks());
  for (const char* name : {"hotkeys.txt", "hotkeys_en.txt", "readme.txt", "readme_en.txt"})
    WriteFile(folder_ + name, ReadBytes(BuiltFile(name)));
  TMainForm& form = *windows_.MainForm;
  const std::vector<std::pair<const char*, std::function<void()>>> states = {
      {"passage", [&] { form.ShowPassage(1, 1, 1, kWholeChapter); }},
      {"parallel view",
       [&] {
         form.ShowPassage(1, 1, 1, kWholeChapter);
         form.PickParallelModule(folder_ + "second/versana.ini");
       }},
      {"results", [&] { form.QuickSearch("verse"); }},
      {"cross-references",
       [&] {
         form.ShowPassage(2, 1, 1, kWholeChapter);
         form.CrossRefButtonClick();
       }},
      {"text page", [&] { form.HelpButtonClick(); }},
  };
  const std::vector<std::pair<QDialog*, std::function<void()>>> dialogs = {
      {windows_.SearchForm.get(), [&] { form.SearchButtonClick(); }},
      {windows_.PassageForm.get(), [&] { form.PassageButtonClick(); }},
      {windows_.PickBibleForm.get(), [&] { form.PickBibleButtonClick(); }},
      {windows_.ConfigForm.get(), [&] { form.ConfigButtonClick(); }},
      {windows_.HelpForm.get(), [&] { form.HotKeysMenuClick(); }},
  };
  for (const char* name : kLanguageFiles) {
    form.ApplyLanguage(folder_ + name);
    for (const auto& [state, enter] : states) {
      enter();
      // Messages raised while entering the state are dropped, so only those caused by the dialogs
      // count.
      messages_.clear();
      for (const auto& [dialog, open] : dialogs) {
        for (int time = 0; time < 2; ++time) {
          bool shown = false;
          // The dialog is rejected as soon as it shows, so open() returns. A structured binding
          // cannot be captured directly, hence the copy of dialog.
          WhenShown(dialog, [&shown, dialog = dialog] {
            shown = true;
            dialog->reject();
          });
          open();
          EXPECT_TRUE(shown) << name << ", " << state << ": " << dialog->objectName().toStdString()
                             << " opening " << time + 1;
          // After the rejection, the dialog must be hidden before the second opening.
          EXPECT_FALSE(dialog->isVisible());
        }
      }
      EXPECT_TRUE(messages_.empty()) << name << ", " << state << ": " << messages_.front();
    }
    // The parallel view is left, so the next language starts its states without it.
    form.LeaveParallelView();
  }
}

}  // namespace
}  // namespace versana
