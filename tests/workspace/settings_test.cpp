// Settings: read once at creation, written once at close; geometry as
// fractions of the screen; one protected block with defaults after the
// first bad value.
#include <QGuiApplication>
#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "qt1251.h"
#include "reading_font.h"
#include "reader_fixture.h"
#include "settings_store.h"
#include "window_geometry.h"

namespace versana {
namespace {

QSize Screen() { return QGuiApplication::primaryScreen()->geometry().size(); }

// The designed reading font where it is installed, else the system's serif.
QString DesignedFamily() {
  return QFontDatabase::hasFamily("Times New Roman") ? QString("Times New Roman")
                                                     : SystemSerifFamily();
}

class SettingsTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    moduleFile_ = WriteDefaultModule();
  }

  // A complete store as a save would leave it, for a window of half the
  // screen at a quarter of it.
  void WriteCompleteStore(bool rememberLastPlace) {
    TSettingsStore store(SettingsPath());
    ASSERT_TRUE(store.OpenForWriting());
    store.WriteInteger("FormWidth", 12800);
    store.WriteInteger("FormHeight", 109200);
    store.WriteInteger("FormLeft", 6400);
    store.WriteInteger("FormTop", 54600);
    store.WriteInteger("TextColor", 0x00112233);
    store.WriteInteger("TextBGColor", 0x00F0F0F0);
    store.WriteInteger("TextSelColor", 0x00008000);
    store.WriteString("FontName", "DejaVu Sans");
    store.WriteInteger("FontCharSet", 161);
    store.WriteInteger("FontHeight", -16);
    store.WriteInteger("FontPitch", 0);
    store.WriteInteger("FontSize", 12);
    store.WriteBool("isBold", true);
    store.WriteBool("isItalic", false);
    store.WriteBool("isUnderline", false);
    store.WriteBool("isStrikeout", false);
    store.WriteBool("AlwaysUseDesiredFont", false);
    store.WriteBool("RememberLastPlace", rememberLastPlace);
    store.WriteString("LastBible", moduleFile_);
    store.WriteInteger("LastBook", 2);
    store.WriteInteger("LastChapter", 2);
    store.WriteInteger("LastStartVerse", 1);
    store.WriteInteger("LastFinishVerse", kWholeChapter);
    store.WriteBool("Maximized", false);
    store.WriteBool("RussianKeyboard", false);
    ASSERT_TRUE(store.Close());
  }

  void RemoveValue(const char* name) {
    QSettings raw(SettingsPath(), QSettings::IniFormat);
    raw.remove(name);
  }

  void ExpectDefaultGeometry() {
    const WindowRect expected = DefaultGeometry(Screen().width(), Screen().height());
    EXPECT_EQ(form_->width(), expected.Width);
    EXPECT_EQ(form_->height(), expected.Height);
    EXPECT_EQ(form_->x(), expected.Left);
    EXPECT_EQ(form_->y(), expected.Top);
  }

  std::string moduleFile_;
};

TEST_F(SettingsTest, FirstStartWithoutAStoreUsesTheDefaults) {
  Start(false);
  ExpectDefaultGeometry();
  EXPECT_TRUE(form_->AlwaysUseDesiredFont);
  EXPECT_FALSE(form_->RememberLastPlace);
  EXPECT_EQ(form_->TextColor, clWindowText);
  EXPECT_EQ(form_->TextBGColor, clWindow);
  EXPECT_EQ(form_->TextSelColor, 0x000000FFu);
  EXPECT_EQ(form_->MainMemo->font().family(), DesignedFamily());
  EXPECT_EQ(form_->MainMemo->font().pixelSize(), 19);
  EXPECT_EQ(form_->MemoFontCharset, 204);
  EXPECT_EQ(form_->LastLanguageFile, Folder() + "russian.lng");
  EXPECT_EQ(form_->DefaultBible, Folder() + "russian/versana.ini");
  EXPECT_TRUE(form_->RussianKeyboard);
  EXPECT_TRUE(form_->Bible.IsLoaded);
  EXPECT_EQ(form_->Bible.ModuleFile, moduleFile_);
}

TEST_F(SettingsTest, ACompleteStoreIsRestored) {
  WriteCompleteStore(true);
  Start(false);
  EXPECT_EQ(form_->width(), Screen().width() / 2);
  EXPECT_EQ(form_->height(), Screen().height() / 2);
  EXPECT_EQ(form_->x(), Screen().width() / 4);
  EXPECT_EQ(form_->y(), Screen().height() / 4);
  EXPECT_EQ(form_->TextColor, 0x00112233u);
  EXPECT_EQ(form_->TextSelColor, 0x00008000u);
  EXPECT_EQ(form_->MemoFontName, "DejaVu Sans");
  EXPECT_EQ(form_->MemoFontCharset, 161);  // written as FontCharSet, read as FontCharset
  EXPECT_EQ(form_->MainMemo->font().pointSize(), 12);
  EXPECT_TRUE(form_->MainMemo->font().bold());
  EXPECT_FALSE(form_->AlwaysUseDesiredFont);
  EXPECT_TRUE(form_->RememberLastPlace);
  EXPECT_FALSE(form_->RussianKeyboard);
  // The last place is shown at once.
  EXPECT_EQ(form_->Page().Book, 2);
  EXPECT_EQ(form_->Page().Chapter, 2);
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_FALSE(form_->ShowHelpAtStart);
}

TEST_F(SettingsTest, AFontThatIsNotInstalledGivesWayToTheSystemSerif) {
  // The designed font at a first start, and a stored one that is gone.
  for (const char* stored : {"", "No Such Family 7f3a"}) {
    QFile::remove(SettingsPath());
    if (*stored != '\0') {
      WriteCompleteStore(false);
      TSettingsStore store(SettingsPath());
      ASSERT_TRUE(store.OpenForWriting());
      store.WriteString("FontName", stored);
    }
    Start(false);
    const QString expected = *stored != '\0' ? SystemSerifFamily() : DesignedFamily();
    EXPECT_EQ(form_->MainMemo->font().family(), expected) << stored;
    EXPECT_EQ(form_->MemoFontName, FromQt(expected)) << stored;
    // What is drawn is that font.
    EXPECT_EQ(QFontInfo(form_->MainMemo->font()).family(), expected) << stored;
    form_.reset();
  }
}

TEST_F(SettingsTest, AMissingColourEndsTheBlockWithDefaults) {
  WriteCompleteStore(true);
  RemoveValue("TextColor");
  Start(false);
  ExpectDefaultGeometry();
  EXPECT_EQ(form_->TextColor, clWindowText);
  EXPECT_EQ(form_->TextBGColor, clWindow);
  EXPECT_EQ(form_->TextSelColor, 0x000000FFu);
  EXPECT_EQ(form_->MainMemo->font().family(), DesignedFamily());
  EXPECT_TRUE(form_->AlwaysUseDesiredFont);
  EXPECT_FALSE(form_->RememberLastPlace);
  EXPECT_FALSE(form_->Maximized);
  EXPECT_TRUE(form_->ShowHelpAtStart);
}

TEST_F(SettingsTest, AMissingLastVerseKeepsWhatWasReadBeforeIt) {
  WriteCompleteStore(true);
  RemoveValue("LastFinishVerse");
  Start(false);
  ExpectDefaultGeometry();
  EXPECT_EQ(form_->TextColor, 0x00112233u);
  EXPECT_EQ(form_->MemoFontName, "DejaVu Sans");
  EXPECT_FALSE(form_->RememberLastPlace);
  EXPECT_TRUE(form_->AlwaysUseDesiredFont);
}

// A store edited by hand: a text where a number belongs ends the protected
// block like a missing value, shows nothing and leaves the file as it was.
TEST_F(SettingsTest, ATextWhereANumberBelongsAppliesTheDefaultsAndKeepsTheFile) {
  const struct {
    const char* name;
    const char* text;
    TColor textColor;  // read before the bad value, or the default
  } cases[] = {
      {"FormWidth", "wide", clWindowText},
      {"TextColor", "red", clWindowText},
      {"FontSize", "12pt", 0x00112233},
      {"isBold", "true", 0x00112233},
      {"LastBook", "Genesis", 0x00112233},
      {"Maximized", "yes", 0x00112233},
  };
  for (const auto& c : cases) {
    WriteCompleteStore(true);
    {
      QSettings raw(SettingsPath(), QSettings::IniFormat);
      raw.setValue(c.name, c.text);
    }
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    const QByteArray before = file.readAll();
    file.close();

    Start(false);
    ExpectDefaultGeometry();
    EXPECT_EQ(form_->TextColor, c.textColor) << c.name;
    EXPECT_TRUE(form_->AlwaysUseDesiredFont) << c.name;
    EXPECT_FALSE(form_->RememberLastPlace) << c.name;
    EXPECT_FALSE(form_->RussianKeyboard) << c.name << ": read after the block";
    EXPECT_TRUE(TakeMessages().empty()) << c.name;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    EXPECT_EQ(file.readAll(), before) << c.name << ": the load changed the store";
    file.close();
  }
}

TEST_F(SettingsTest, TheWindowIsStoredAsFractionsOfTheScreen) {
  Start(false);
  const QSize screen = Screen();
  form_->resize(screen.width() * 5 / 8, screen.height() * 3 / 4);
  form_->move(screen.width() / 8, 0);
  form_->SaveSettings();
  TSettingsStore store(SettingsPath());
  EXPECT_NEAR(store.ReadInteger("FormWidth"), 25600 * 5 / 8, 25600 / screen.width() + 1);
  EXPECT_NEAR(store.ReadInteger("FormHeight"), 218400 * 3 / 4, 218400 / screen.height() + 1);
  EXPECT_NEAR(store.ReadInteger("FormLeft"), 25600 / 8, 25600 / screen.width() + 1);
  EXPECT_EQ(store.ReadInteger("FormTop"), 0);
  EXPECT_FALSE(store.ReadBool("Maximized"));
  EXPECT_EQ(store.ReadString("ProgramDirectory"), Folder());
}

TEST_F(SettingsTest, AMaximizedWindowKeepsTheGeometryOfTheSaveBefore) {
  WriteCompleteStore(false);
  Start();
  form_->showMaximized();
  QTest::qWait(20);
  ASSERT_TRUE(form_->isMaximized());
  form_->SaveSettings();
  TSettingsStore store(SettingsPath());
  EXPECT_TRUE(store.ReadBool("Maximized"));
  EXPECT_EQ(store.ReadInteger("FormWidth"), 12800);
  EXPECT_EQ(store.ReadInteger("FormTop"), 54600);
}

TEST_F(SettingsTest, TheLastPlaceIsWrittenOnlyWhenRemembered) {
  WriteCompleteStore(false);
  Start(false);
  form_->ShowPassage(3, 1, 1, kWholeChapter);
  form_->SaveSettings();
  {
    TSettingsStore store(SettingsPath());
    EXPECT_EQ(store.ReadInteger("LastBook"), 2);  // from the earlier save
  }
  form_->RememberLastPlace = true;
  form_->SaveSettings();
  TSettingsStore store(SettingsPath());
  EXPECT_EQ(store.ReadInteger("LastBook"), 3);
  EXPECT_EQ(store.ReadInteger("LastChapter"), 1);
  EXPECT_EQ(store.ReadInteger("LastFinishVerse"), kWholeChapter);
  EXPECT_EQ(store.ReadString("LastBible"), moduleFile_);
}

TEST_F(SettingsTest, OnlyARelativeModulePathGetsTheProgramFolderInFront) {
  Start(false);
  form_->RememberLastPlace = true;
  struct Case {
    std::string opened;
    std::string saved;
  } cases[] = {
      {"russian/versana.ini", Folder() + "russian/versana.ini"},
      {moduleFile_, moduleFile_},
      {"/elsewhere/modules/kjv/versana.ini", "/elsewhere/modules/kjv/versana.ini"},
  };
  for (const Case& c : cases) {
    form_->Bible.ModuleFile = c.opened;
    form_->SaveSettings();
    TSettingsStore store(SettingsPath());
    EXPECT_EQ(store.ReadString("LastBible"), c.saved) << c.opened;
  }
}

TEST_F(SettingsTest, ClosingAndTheExitMenuBothSave) {
  for (const bool byMenu : {false, true}) {
    QFile::remove(SettingsPath());
    Start();
    form_->RememberLastPlace = true;
    form_->ShowPassage(2, 1, 1, kWholeChapter);
    if (byMenu)
      form_->ExitMenu->trigger();
    else
      form_->close();
    TSettingsStore store(SettingsPath());
    EXPECT_EQ(store.ReadInteger("LastBook"), 2) << (byMenu ? "menu" : "close");
    EXPECT_TRUE(store.ReadBool("RememberLastPlace")) << (byMenu ? "menu" : "close");
  }
}

}  // namespace
}  // namespace versana
