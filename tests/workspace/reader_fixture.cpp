/*
 * Builds the world a reader test runs in: 1251 conversion helpers, a writer of module folders with
 * versana.ini and one book file per book, and ReaderTest. SetUp saves the locale variables and
 * sets a Russian one, checks the temporary program folder and routes every message box into
 * messages_. A test then writes its module, language and settings files into Folder() before Start
 * creates the TMainForm over that folder. TearDown destroys the form first, then drops the hook
 * and restores the saved locale.
 */
#include "reader_fixture.h"

#include <QDir>
#include <QTest>
#include <cstdlib>
#include <fstream>

#include "ColMemo.h"
#include "settings_store.h"
#include "text1251.h"

namespace versana {

std::string Cp(const std::string& utf8) {
  std::string out;
  // A text that does not convert fails the test and names the UTF-8 input, yet out is still
  // returned as it stands.
  EXPECT_TRUE(Utf8ToCp1251(utf8, out)) << utf8;
  return out;
}

std::string Utf(const std::string& text1251) { return Cp1251ToUtf8(text1251); }

void WriteFile(const std::string& path, const std::string& bytes) {
  // Binary mode writes the bytes as given, "\r\n" included.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::vector<FixtureBook> ThreeBooks() {
  return {{"Бытие", "Быт Бт", {4, 3, 5}}, {"Исход", "Исх", {2, 6}}, {"Левит", "Лев", {3}}};
}

std::string WriteFixtureModule(const std::string& folder, const std::string& name,
                               const std::vector<FixtureBook>& books,
                               const std::vector<std::string>& extraLines) {
  const std::string moduleFolder = folder + name + "/";
  QDir().mkpath(QString::fromStdString(moduleFolder));
  // ChapterSign and VerseSign name the "<h4>" and "<p>" tags that the book files below put before
  // each chapter and verse.
  std::string ini = "BibleName=" + Cp("Пример ") + name + "\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n";
  for (const std::string& line : extraLines) ini += Cp(line) + "\r\n";
  ini += "BookQty=" + std::to_string(books.size()) + "\r\n";
  for (std::size_t b = 0; b < books.size(); ++b) {
    const std::string file = "book" + std::to_string(b + 1) + ".txt";
    ini += "PathName=" + file + "\r\nFullName=" + Cp(books[b].FullName) +
           "\r\nShortName=" + Cp(books[b].ShortName) +
           "\r\nChapterQty=" + std::to_string(books[b].Verses.size()) + "\r\n";
    // Verse v of chapter c of book b becomes "<p>v Book b chapter c verse v". For example, Exodus
    // chapter 2 verse 3 reads "<p>3 Book 2 chapter 2 verse 3", the text the passage tests expect
    // after the tag.
    std::string text = "<h2>" + Cp(books[b].FullName) + "\r\n";
    for (std::size_t c = 0; c < books[b].Verses.size(); ++c) {
      text += "<h4>" + std::to_string(c + 1) + "\r\n";
      for (int v = 1; v <= books[b].Verses[c]; ++v)
        text += "<p>" + std::to_string(v) + " Book " + std::to_string(b + 1) + " chapter " +
                std::to_string(c + 1) + " verse " + std::to_string(v) + "\r\n";
    }
    WriteFile(moduleFolder + file, text);
  }
  WriteFile(moduleFolder + "versana.ini", ini);
  return moduleFolder + "versana.ini";
}

void ReaderTest::SetUp() {
  // A first start takes its language from the locale: the fixture's reader
  // is a Russian-speaking user's, whatever the machine running the tests.
  // The C library read its locale when the application started; these
  // variables matter only to the reader's own choice.
  savedLocale_.clear();
  // Each variable is saved as its value or as nullopt, so TearDown can unset a variable that was
  // unset rather than set it empty.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    savedLocale_.emplace_back(name, value != nullptr ? std::optional<std::string>(value)
                                                     : std::nullopt);
  }
  // LC_ALL and LANG are unset so that only LC_MESSAGES speaks for the language.
  SetLocaleVariables(nullptr, "ru_RU.UTF-8", nullptr);
  ASSERT_TRUE(dir_.isValid());
  folder_ = dir_.path().toStdString() + "/";
  // Message boxes go into messages_ instead of being shown; the kind of box is ignored.
  SetMessageBoxHook([this](const std::string& text, BoxKind) { messages_.push_back(text); });
}

void ReaderTest::TearDown() {
  // The form goes first, while the hook still captures any box shown during its destruction.
  form_.reset();
  SetMessageBoxHook({});
  for (const auto& [name, value] : savedLocale_) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
}

void ReaderTest::SetLocaleVariables(const char* lcAll, const char* lcMessages, const char* lang) {
  const std::pair<const char*, const char*> values[] = {
      {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
  for (const auto& [name, value] : values) {
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
}

QString ReaderTest::SettingsPath() const {
  return QString::fromStdString(folder_ + "settings/Versana.ini");
}

void ReaderTest::RememberPlace(const std::string& moduleFile, int book, int chapter, int verse,
                               int windowSize) {
  TSettingsStore store(SettingsPath());
  ASSERT_TRUE(store.OpenForWriting());
  // One size serves for width, height, left and top: with the default 600 the window is 600 pixels
  // square at 600,600.
  for (const char* name : {"FormWidth", "FormHeight", "FormLeft", "FormTop"})
    store.WriteInteger(name, windowSize);
  store.WriteInteger("TextColor", 0);
  store.WriteInteger("TextBGColor", 0xFFFFFF);
  store.WriteInteger("TextSelColor", 0xFF);
  for (const char* name : {"FontCharSet", "FontHeight", "FontPitch", "FontSize", "isBold",
                           "isItalic", "isUnderline", "isStrikeout", "AlwaysUseDesiredFont",
                           "Maximized"})
    store.WriteInteger(name, 0);
  store.WriteBool("RememberLastPlace", true);
  store.WriteString("LastBible", moduleFile);
  store.WriteInteger("LastBook", book);
  store.WriteInteger("LastChapter", chapter);
  store.WriteInteger("LastStartVerse", verse);
  store.WriteInteger("LastFinishVerse", verse);
  ASSERT_TRUE(store.Close());
}

TMainForm& ReaderTest::Start(bool show) {
  form_ = std::make_unique<TMainForm>(folder_);
  // The settings path is set before FormCreate, so the start reads the fixture's file.
  form_->SettingsFile = SettingsPath();
  form_->FormCreate();
  if (show) ShowAndActivate();
  return *form_;
}

void ReaderTest::ShowAndActivate() {
  form_->show();
  form_->activateWindow();
  // Keyboard shortcuts sent by the tests need an active window.
  EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

TColorMemo* ReaderTest::ShowBeside(int book, int chapter, const std::string& secondModule) {
  form_->ShowPassage(book, chapter, 1, kWholeChapter);
  form_->PickParallelModule(secondModule);
  // Events are processed before the lookup so the parallel view is in place; the second text
  // counts only when found and visible.
  QCoreApplication::processEvents();
  auto* second = form_->findChild<TColorMemo*>("ParallelMemo");
  return second != nullptr && second->isVisible() ? second : nullptr;
}

void ReaderTest::WriteLanguage(const std::vector<std::string>& messageLines) {
  // The [Translations] section stays empty, and each message line is converted to 1251.
  std::string text = "[Translations]\r\n[Messages]\r\n";
  for (const std::string& line : messageLines) text += Cp(line) + "\r\n";
  WriteFile(folder_ + "russian.lng", text);
}

std::string ReaderTest::WriteDefaultModule(const std::vector<std::string>& extraLines) {
  return WriteFixtureModule(folder_, "russian", ThreeBooks(), extraLines);
}

std::vector<std::string> ReaderTest::TakeMessages() {
  std::vector<std::string> taken;
  // Swapping hands back the collected texts and leaves messages_ empty for the next check.
  taken.swap(messages_);
  return taken;
}

}  // namespace versana
