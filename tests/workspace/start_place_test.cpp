// Starting at the remembered place: the first tab's picture, and places
// that no longer exist reported in the reader's language.
#include <QTest>

#include "qt1251.h"
#include "reader_fixture.h"
#include "search.h"
#include "settings_store.h"
#include "tabcontrol.h"

namespace versana {
namespace {

class StartPlaceTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteLanguage({"ErrorRequest=Ошибка запроса", "PassageDoesNotExist=Нет места %s",
                   "NoModuleOpen=Модуль не открыт", "EmptySearchTerm=Нет слов"});
  }
};

TEST_F(StartPlaceTest, TheFirstPassageTabShowsThePassagePicture) {
  WriteDefaultModule();
  RememberPlace(Folder() + "russian/versana.ini", 2, 2, 3);
  Start();
  ASSERT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_EQ(TabImage(form_->MemoPages, 0), imPassage);
  EXPECT_FALSE(form_->MemoPages->tabIcon(0).isNull());
  // The address line holds the place shown.
  EXPECT_EQ(Utf(FromQt(form_->AddressEdit->text())), "Исх2:3");
}

TEST_F(StartPlaceTest, APlaceThatIsGoneIsReportedInTheReadersLanguage) {
  WriteDefaultModule();
  struct Case {
    const char* name;
    int chapter, verse;
    std::string message;  // its start
  };
  for (const Case& c : {Case{"no such chapter", 9, 1, "Ошибка запроса: "},
                        Case{"no such verse", 1, 30, "Нет места Бытие 1:30-30"}}) {
    RememberPlace(Folder() + "russian/versana.ini", 1, c.chapter, c.verse);
    Start(false);
    EXPECT_TRUE(TakeMessages().empty()) << c.name;
    ShowAndActivate();
    std::vector<std::string> messages;
    for (const std::string& text : TakeMessages()) messages.push_back(Utf(text));
    ASSERT_EQ(messages.size(), 1u) << c.name;
    EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << c.name << ": " << messages[0];
    form_.reset();
  }
}

TEST_F(StartPlaceTest, ASearchWithNoModuleSaysThatNoModuleIsOpen) {
  Start();
  TakeMessages();
  ASSERT_FALSE(form_->Bible.IsLoaded);
  TSearchForm dialog(form_->Bible, form_.get());
  form_->QuickSearch("god");
  EXPECT_FALSE(form_->Busy);
  std::vector<std::string> messages;
  for (const std::string& text : TakeMessages()) messages.push_back(Utf(text));
  EXPECT_EQ(messages, std::vector<std::string>{"Модуль не открыт"});
}

// Paths kept in the store are the file system's bytes: a module, a language
// file and a text page in folders named in any script open where they are.
TEST_F(StartPlaceTest, PathsInFoldersOfAnyNameOpenAsTheyAre) {
  for (const char* name : {"Библия", "Βίβλος", "My Bible"}) {
    const std::string folder = Folder() + name + "/";
    const std::string module = WriteFixtureModule(folder, "mod", ThreeBooks());
    WriteFile(folder + "english.lng", "[Messages]\r\nApplicationTitle=Title\r\n");
    WriteFile(folder + "note.txt", "A note\r\n");
    RememberPlace(Folder() + "russian/versana.ini", 2, 1, 2);
    {
      TSettingsStore store(SettingsPath());
      store.WriteString("LastBible", module);
      store.WriteString("LastLanguageFile", folder + "english.lng");
      ASSERT_TRUE(store.Close());
    }
    Start();
    EXPECT_EQ(form_->Bible.ModuleFile, module) << name;
    EXPECT_EQ(form_->Lang->LanguageFile, folder + "english.lng") << name;
    form_->OpenTextPage(folder + "note.txt");
    EXPECT_EQ(form_->Page().Mode, pmTextFile) << name;
    EXPECT_EQ(TakeMessages(), std::vector<std::string>()) << name;
    form_.reset();
  }
}

}  // namespace
}  // namespace versana
