// Settings: read once at creation, written once at close; geometry as
// fractions of the screen; each value with its own default and range.
#include <QGuiApplication>
#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <functional>

#include "font_size.h"
#include "qt1251.h"
#include "reading_font.h"
#include "reader_fixture.h"
#include "settings_range.h"
#include "settings_store.h"
#include "window_geometry.h"

namespace versana {
namespace {

// Every geometry expectation is taken relative to the primary screen's size.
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
    // The default module is written before each test; a first start with no store loads it, as the
    // first test checks.
    moduleFile_ = WriteDefaultModule();
  }

  // A complete store as a save would leave it, for a window of half the
  // screen at a quarter of it.
  void WriteCompleteStore(bool rememberLastPlace) {
    TSettingsStore store(SettingsPath());
    ASSERT_TRUE(store.OpenForWriting());
    // 12800 and 109200 are half of 25600 and 218400, the whole-screen scales for width and height
    // that the geometry test checks; 6400 and 54600 are the quarters.
    store.WriteInteger("FormWidth", 12800);
    store.WriteInteger("FormHeight", 109200);
    store.WriteInteger("FormLeft", 6400);
    store.WriteInteger("FormTop", 54600);
    store.WriteInteger("TextColor", 0x00112233);
    store.WriteInteger("TextBGColor", 0x00F0F0F0);
    store.WriteInteger("TextSelColor", 0x00008000);
    store.WriteString("FontName", "DejaVu Sans");
    store.WriteInteger("FontCharSet", 161);
    // FontHeight matters only when FontSize cannot be read: the form then takes 16 pixels from it,
    // as the unreadable-value test checks.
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
    // The value is removed through QSettings directly, so none of the store's own code takes part.
    QSettings raw(SettingsPath(), QSettings::IniFormat);
    raw.remove(name);
  }

  void ExpectDefaultGeometry() {
    // The expected default comes from the same DefaultGeometry the form uses, applied to the
    // current screen.
    const WindowRect expected = DefaultGeometry(Screen().width(), Screen().height());
    EXPECT_EQ(form_->width(), expected.Width);
    EXPECT_EQ(form_->height(), expected.Height);
    EXPECT_EQ(form_->x(), expected.Left);
    EXPECT_EQ(form_->y(), expected.Top);
  }

  std::string moduleFile_;
};

TEST_F(SettingsTest, FirstStartWithoutAStoreUsesTheDefaults) {
  // No store exists yet, so every value below is its own default.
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
    // Each pass starts with no store. The first is a first start; the second writes a full store
    // and then puts in a family that is not installed.
    QFile::remove(SettingsPath());
    if (*stored != '\0') {
      WriteCompleteStore(false);
      TSettingsStore store(SettingsPath());
      ASSERT_TRUE(store.OpenForWriting());
      store.WriteString("FontName", stored);
    }
    Start(false);
    // A missing stored family falls to the system serif, not to the designed family.
    const QString expected = *stored != '\0' ? SystemSerifFamily() : DesignedFamily();
    EXPECT_EQ(form_->MainMemo->font().family(), expected) << stored;
    EXPECT_EQ(form_->MemoFontName, FromQt(expected)) << stored;
    // What is drawn is that font.
    EXPECT_EQ(QFontInfo(form_->MainMemo->font()).family(), expected) << stored;
    // The form is dropped so that the next pass starts it afresh.
    form_.reset();
  }
}

// A store edited by hand, or one an older save left incomplete: a value
// that is missing or not a number takes its own default, every other value
// still loads, nothing is shown and the file stays as it was.
TEST_F(SettingsTest, AMissingOrUnreadableValueTakesItsDefaultAndTheRestStillLoad) {
  // Each case either removes one value (nullptr) or replaces it with text that is not a number,
  // then checks that value alone.
  const QSize screen = Screen();
  const WindowRect defaults = DefaultGeometry(screen.width(), screen.height());
  const struct {
    const char* name;
    const char* text;  // nullptr: the value is removed
    std::function<void(TMainForm&)> check;
  } cases[] = {
      {"FormWidth", nullptr,
       [&](TMainForm& f) {
         EXPECT_EQ(f.width(), defaults.Width);
         // Only the missing width takes its default; the height still comes from the store as half
         // the screen.
         EXPECT_EQ(f.height(), screen.height() / 2);
       }},
      {"FormLeft", "wide", [&](TMainForm& f) { EXPECT_EQ(f.x(), defaults.Left); }},
      {"TextColor", "red", [](TMainForm& f) { EXPECT_EQ(f.TextColor, clWindowText); }},
      {"TextBGColor", nullptr, [](TMainForm& f) { EXPECT_EQ(f.TextBGColor, clWindow); }},
      {"FontSize", "12pt",
       [](TMainForm& f) { EXPECT_EQ(f.MainMemo->font().pixelSize(), 16); }},  // FontHeight
      {"isBold", "true", [](TMainForm& f) { EXPECT_FALSE(f.MainMemo->font().bold()); }},
      {"FontCharSet", nullptr, [](TMainForm& f) { EXPECT_EQ(f.MemoFontCharset, 204); }},
      {"LastBook", "Genesis",
       [](TMainForm& f) {
         // An unreadable LastBook gives book 1, while the chapter still comes from the store.
         EXPECT_EQ(f.Page().Book, 1);
         EXPECT_EQ(f.Page().Chapter, 2);
       }},
      {"LastFinishVerse", nullptr,
       [](TMainForm& f) {
         // With LastFinishVerse missing, the place still loads.
         EXPECT_EQ(f.Page().Book, 2);
         EXPECT_EQ(f.MainMemo->Tag, 1);  // the whole chapter
       }},
      {"Maximized", "yes", [](TMainForm& f) { EXPECT_FALSE(f.Maximized); }},
      {"RussianKeyboard", "no", [](TMainForm& f) { EXPECT_TRUE(f.RussianKeyboard); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh full store is written for every case and then altered through QSettings, and the
    // bytes are taken after that, so the comparison covers only what the load does.
    WriteCompleteStore(true);
    {
      QSettings raw(SettingsPath(), QSettings::IniFormat);
      if (c.text == nullptr)
        raw.remove(c.name);
      else
        raw.setValue(c.name, c.text);
    }
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    Start(false);
    c.check(*form_);
    // What the case did not touch came from the store.
    EXPECT_EQ(form_->y(), screen.height() / 4);
    EXPECT_EQ(form_->TextSelColor, 0x00008000u);
    EXPECT_EQ(form_->MemoFontName, "DejaVu Sans");
    EXPECT_FALSE(form_->AlwaysUseDesiredFont);
    EXPECT_TRUE(form_->RememberLastPlace);
    EXPECT_FALSE(form_->ShowHelpAtStart);
    // A missing or malformed value alone is not damage and raises no message.
    EXPECT_TRUE(TakeMessages().empty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Loading must leave the store's bytes exactly as they were.
    EXPECT_EQ(file.readAll(), before) << "the load changed the store";
    file.close();
  }
}

// Values no save writes but a hand can: each comes back within what the
// reader can show.
TEST_F(SettingsTest, NumbersOutOfRangeAreBroughtIntoRange) {
  const QSize screen = Screen();
  auto points = [](TMainForm& f) {
    // The size is read back in points from the font and the memo's vertical DPI, so the check
    // holds whether the font was set in points or in pixels.
    return FontPointSize(f.MainMemo->font(), f.MainMemo->logicalDpiY());
  };
  // A negative FontSize is brought to the largest size, not the smallest; with FontSize removed, a
  // FontHeight of -1 gives the smallest.
  const struct {
    std::vector<std::pair<const char*, int>> values;  // 0x7fffffff: removed
    std::function<void(TMainForm&)> check;
  } cases[] = {
      {{{"FontSize", 3000}}, [&](TMainForm& f) { EXPECT_EQ(points(f), kMaxFontPoints); }},
      {{{"FontSize", 2}}, [&](TMainForm& f) { EXPECT_EQ(points(f), kMinFontPoints); }},
      {{{"FontSize", -5000}}, [&](TMainForm& f) { EXPECT_EQ(points(f), kMaxFontPoints); }},
      {{{"FontSize", 0x7fffffff}, {"FontHeight", -1}},
       [&](TMainForm& f) { EXPECT_EQ(points(f), kMinFontPoints); }},
      {{{"FormWidth", -12800}, {"FormHeight", 0}},
       [&](TMainForm& f) {
         // A negative width and a zero height are raised to the smallest window.
         EXPECT_EQ(f.width(), kMinWindowWidth);
         EXPECT_EQ(f.height(), kMinWindowHeight);
       }},
      {{{"FormWidth", 999999}, {"FormHeight", 2000000000}},
       [&](TMainForm& f) {
         // Sizes beyond the screen are cut to the screen.
         EXPECT_EQ(f.width(), screen.width());
         EXPECT_EQ(f.height(), screen.height());
       }},
      {{{"FormLeft", 999999}, {"FormTop", 999999}},
       [&](TMainForm& f) {
         // A position far past the right and bottom edges is pulled back until kMinVisiblePart of
         // the window stays on screen.
         EXPECT_EQ(f.x(), screen.width() - kMinVisiblePart);
         EXPECT_EQ(f.y(), screen.height() - kMinVisiblePart);
       }},
      {{{"FormLeft", -25600}, {"FormTop", -218400}},
       [&](TMainForm& f) {
         // Far to the left, only kMinVisiblePart of the window's right side stays on screen, while
         // a top above the screen goes to 0.
         EXPECT_EQ(f.x(), kMinVisiblePart - f.width());
         EXPECT_EQ(f.y(), 0);
       }},
      {{{"TextColor", 0x01000000}, {"TextBGColor", static_cast<int>(0x80000063)},
        {"TextSelColor", -1}},
       [](TMainForm& f) {
         // A value with bits above the colour's low 24, other than a system colour the platform
         // knows, falls back to each colour's default; -1 has every bit set.
         EXPECT_EQ(f.TextColor, clWindowText);
         EXPECT_EQ(f.TextBGColor, clWindow);
         EXPECT_EQ(f.TextSelColor, 0x000000FFu);
       }},
      {{{"TextColor", static_cast<int>(0x8000000D)}, {"TextBGColor", 0x00FFFFFF}},
       [](TMainForm& f) {
         EXPECT_EQ(f.TextColor, 0x8000000Du);  // a system colour the platform knows
         EXPECT_EQ(f.TextBGColor, 0x00FFFFFFu);
       }},
      {{{"VerseNumberColor", static_cast<int>(0x80000063)}, {"ColumnChars", 100000}},
       [](TMainForm& f) {
         // An out-of-range ColumnChars becomes 0, and that 0 reaches the main memo's look as well.
         EXPECT_EQ(f.PageLook.VerseNumberColor, kDefaultVerseNumberColor);
         EXPECT_EQ(f.PageLook.ColumnChars, 0);
         EXPECT_EQ(f.MainMemo->Look().ColumnChars, 0);
       }},
      {{{"VerseNumberColor", 0x00008000}, {"ColumnChars", 72}},
       [](TMainForm& f) {
         // Values in range reach both memos, the parallel one included.
         EXPECT_EQ(f.PageLook.VerseNumberColor, 0x00008000u);
         EXPECT_EQ(f.PageLook.ColumnChars, 72);
         EXPECT_EQ(f.MainMemo->Look().ColumnChars, 72);
         EXPECT_EQ(f.findChild<TColorMemo*>("ParallelMemo")->Look().VerseNumberColor, 0x00008000u);
       }},
      {{{"LineSpacing", 99}}, [](TMainForm& f) { EXPECT_EQ(f.PageLook.LineSpacing, 100); }},
      {{{"LineSpacing", 201}}, [](TMainForm& f) { EXPECT_EQ(f.PageLook.LineSpacing, 100); }},
      {{{"LineSpacing", 150}},
       [](TMainForm& f) {
         // 99 and 201 both fall back to 100, while 150 is kept and passed to both memos.
         EXPECT_EQ(f.PageLook.LineSpacing, 150);
         EXPECT_EQ(f.MainMemo->Look().LineSpacing, 150);
         EXPECT_EQ(f.findChild<TColorMemo*>("ParallelMemo")->Look().LineSpacing, 150);
       }},
  };
  for (const auto& c : cases) {
    std::string what;
    // The complete store is written again for each case, so the cases do not affect one another.
    WriteCompleteStore(true);
    {
      TSettingsStore store(SettingsPath());
      for (const auto& [name, value] : c.values) {
        // The trace lists every name and value of the case, the marker included.
        what += std::string(name) + "=" + std::to_string(value) + " ";
        // 0x7fffffff marks a value to remove, so it is not written; it is removed through
        // QSettings only after the store has closed.
        if (value != 0x7fffffff) store.WriteInteger(name, value);
      }
      ASSERT_TRUE(store.Close());
    }
    for (const auto& [name, value] : c.values) {
      if (value == 0x7fffffff) RemoveValue(name);
    }
    SCOPED_TRACE(what);
    Start(false);
    c.check(*form_);
    EXPECT_EQ(form_->MemoFontName, "DejaVu Sans");  // the rest as stored
    EXPECT_TRUE(form_->RememberLastPlace);
  }
}

TEST_F(SettingsTest, TheWindowIsStoredAsFractionsOfTheScreen) {
  Start(false);
  const QSize screen = Screen();
  // Window of 5/8 by 3/4 of the screen at 1/8 from the left and at the top.
  form_->resize(screen.width() * 5 / 8, screen.height() * 3 / 4);
  form_->move(screen.width() / 8, 0);
  form_->SaveSettings();
  TSettingsStore store(SettingsPath());
  // The tolerance allows one screen pixel of rounding: on a screen 1920 wide, 25600 / 1920 + 1 =
  // 14.
  EXPECT_NEAR(store.ReadInteger("FormWidth"), 25600 * 5 / 8, 25600 / screen.width() + 1);
  EXPECT_NEAR(store.ReadInteger("FormHeight"), 218400 * 3 / 4, 218400 / screen.height() + 1);
  EXPECT_NEAR(store.ReadInteger("FormLeft"), 25600 / 8, 25600 / screen.width() + 1);
  EXPECT_EQ(store.ReadInteger("FormTop"), 0);
  EXPECT_FALSE(store.ReadBool("Maximized"));
  // The program folder is saved along with the settings.
  EXPECT_EQ(store.ReadString("ProgramDirectory"), Folder());
}

// A run that ends maximized keeps the normal geometry, and the next start
// finds every other setting it left.
TEST_F(SettingsTest, ARunEndingMaximizedLosesNothing) {
  const QSize screen = Screen();
  // A language file and a help file are present so that the run raises no message, as the empty
  // message list below checks.
  WriteLanguage({"ApplicationTitle=Версана"});
  WriteFile(Folder() + "readme.txt", "help\r\n");
  Start();
  // Size and position are set before maximizing, so they become the normal geometry that must be
  // saved.
  form_->resize(screen.width() / 2, screen.height() / 2);
  form_->move(screen.width() / 4, screen.height() / 4);
  form_->showMaximized();
  // The short wait lets the window system apply the maximized state before it is checked.
  QTest::qWait(20);
  ASSERT_TRUE(form_->isMaximized());
  form_->TextColor = 0x00112233;
  form_->TextBGColor = 0x00F0F0F0;
  form_->TextSelColor = 0x00008000;
  form_->PageLook.VerseNumberColor = 0x00336699;
  form_->PageLook.ColumnChars = 64;
  form_->PageLook.LineSpacing = 130;
  form_->RememberLastPlace = true;
  form_->ShowPassage(2, 2, 1, kWholeChapter);
  form_->close();

  // The first run reads what the maximized run left, and the second what the first left, so
  // nothing wears away over repeated maximized exits.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    Start();
    QTest::qWait(20);
    EXPECT_TRUE(form_->Maximized);
    EXPECT_TRUE(form_->isMaximized());
    EXPECT_EQ(form_->TextColor, 0x00112233u);
    EXPECT_EQ(form_->TextBGColor, 0x00F0F0F0u);
    EXPECT_EQ(form_->TextSelColor, 0x00008000u);
    EXPECT_EQ(form_->PageLook.VerseNumberColor, 0x00336699u);
    EXPECT_EQ(form_->PageLook.ColumnChars, 64);
    EXPECT_EQ(form_->PageLook.LineSpacing, 130);
    EXPECT_TRUE(form_->RememberLastPlace);
    EXPECT_EQ(form_->Page().Book, 2);
    EXPECT_EQ(form_->Page().Chapter, 2);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
    form_->close();
    TSettingsStore store(SettingsPath());
    EXPECT_TRUE(store.ReadBool("Maximized"));
    // The stored width and top are the normal half and quarter, not the maximized size.
    EXPECT_NEAR(store.ReadInteger("FormWidth"), 12800, 25600 / screen.width() + 1);
    EXPECT_NEAR(store.ReadInteger("FormTop"), 54600, 218400 / screen.height() + 1);
    EXPECT_EQ(store.ReadInteger("TextColor"), 0x00112233);
    EXPECT_EQ(store.ReadInteger("LastBook"), 2);
  }
}

// Closed in full screen, the reader keeps the size the window had before
// it, and comes back in full screen with that size to return to.
TEST_F(SettingsTest, ARunEndingInFullScreenKeepsTheNormalSize) {
  const QSize screen = Screen();
  const QSize normal(screen.width() / 2, screen.height() / 2);
  // Full screen is entered once from a normal window and once from a maximized one.
  for (const bool maximized : {false, true}) {
    SCOPED_TRACE(maximized);
    QFile::remove(SettingsPath());
    Start();
    form_->resize(normal);
    form_->move(screen.width() / 4, screen.height() / 4);
    if (maximized) form_->showMaximized();
    QTest::qWait(20);
    form_->FullScreenMenuClick();
    QTest::qWait(20);
    ASSERT_TRUE(form_->isFullScreen());
    form_->close();
    {
      TSettingsStore store(SettingsPath());
      // Maximized records the state from before full screen, and the sizes are the normal ones.
      EXPECT_EQ(store.ReadBool("Maximized"), maximized);
      EXPECT_NEAR(store.ReadInteger("FormWidth"), 12800, 25600 / screen.width() + 1);
      EXPECT_NEAR(store.ReadInteger("FormHeight"), 109200, 218400 / screen.height() + 1);
      EXPECT_TRUE(store.ReadBool("FullScreen"));
    }
    Start();
    QTest::qWait(20);
    EXPECT_TRUE(form_->isFullScreen());
    EXPECT_TRUE(form_->FullScreenMenu->isChecked());
    // Leaving full screen returns to the earlier state with the normal size restored.
    form_->FullScreenMenuClick();
    QTest::qWait(20);
    EXPECT_FALSE(form_->isFullScreen());
    EXPECT_EQ(form_->isMaximized(), maximized);
    EXPECT_EQ(form_->normalGeometry().size(), normal);
    // Left in full screen no more, the next start is not in full screen.
    form_->close();
    TSettingsStore store(SettingsPath());
    // A run that ended outside full screen stores FullScreen as false.
    EXPECT_FALSE(store.ReadBool("FullScreen"));
  }
}

TEST_F(SettingsTest, TheLastPlaceIsWrittenOnlyWhenRemembered) {
  // RememberLastPlace is false in the store, so a save leaves the last place as the store had it.
  WriteCompleteStore(false);
  Start(false);
  form_->ShowPassage(3, 1, 1, kWholeChapter);
  form_->SaveSettings();
  {
    TSettingsStore store(SettingsPath());
    EXPECT_EQ(store.ReadInteger("LastBook"), 2);  // from the earlier save
  }
  // Once remembering is on, the same save writes the place being shown.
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
  // Closing the window and the Exit menu must both save, each starting from no store.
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

// An unreadable or missing file gives empty bytes, which the comparisons treat as no file.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lines no reader can take cost those lines alone: every other value is
// read, the file is copied aside unchanged before anything is written, the
// reader says so once, and the next exit writes what the reader has.
TEST_F(SettingsTest, ABadLineInTheStoreCostsThatLineAlone) {
  WriteLanguage({"SettingsDamaged=Испорчено, копия: %s"});
  WriteCompleteStore(true);
  QByteArray damaged = FileBytes(SettingsPath());
  ASSERT_TRUE(damaged.startsWith("[General]\n"));
  // Offset 10 falls just after "[General]\n", where an unclosed section, a line without '=' and a
  // name that is not UTF-8 go in.
  damaged.insert(10, "[Broken\nno sign of a value\n\xff\xfe=1\n");
  WriteFile(SettingsPath().toStdString(), damaged.toStdString());

  Start();
  EXPECT_EQ(form_->TextColor, 0x00112233u);
  EXPECT_EQ(form_->MemoFontName, "DejaVu Sans");
  EXPECT_EQ(form_->MainMemo->font().pointSize(), 12);
  EXPECT_TRUE(form_->RememberLastPlace);
  EXPECT_EQ(form_->Page().Book, 2);
  // The damaged file is copied beside the store with ".bad" added, and the message names that copy
  // once.
  const QString aside = SettingsPath() + ".bad";
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Испорчено, копия: ") + aside.toStdString()});
  // The copy holds the damaged bytes unchanged.
  EXPECT_EQ(FileBytes(aside), damaged);
  form_->close();

  // After the close the store is whole again and holds the values the reader had.
  TSettingsStore store(SettingsPath());
  EXPECT_TRUE(store.OpenForReading());
  EXPECT_EQ(store.ReadInteger("FontSize"), 12);
  EXPECT_TRUE(store.ReadBool("RememberLastPlace"));
  EXPECT_EQ(store.ReadInteger("TextColor"), 0x00112233);
  // Told once: the store is whole again, and the copy stays as it was.
  Start();
  // The store is whole, so a second start raises no message and leaves the copy alone.
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
  EXPECT_EQ(FileBytes(aside), damaged);
}

// A store that cannot be written is reported once a run, not at every
// change.
TEST_F(SettingsTest, AFailedSaveIsReportedOnce) {
  WriteLanguage({"SettingsNotSaved=Не сохранено: %s"});
  // A file named "blocker" stands where the store's folder would have to be.
  WriteFile(Folder() + "blocker", "a file where a folder should be");
  Start();
  TakeMessages();  // the help file the fixture lacks
  const QString unwritable = QString::fromStdString(Folder() + "blocker/Versana.ini");
  // The form's store is pointed below that file, so every save fails.
  form_->SettingsFile = unwritable;
  form_->TextColor = 0x00112233;
  // The first failed save is reported, naming the path.
  form_->KeepSettings();
  EXPECT_EQ(TakeMessages(),
            std::vector<std::string>{Cp("Не сохранено: ") + unwritable.toStdString()});
  form_->TextColor = 0x00445566;
  // A second change and the save on close fail again, but raise no further message in this run.
  form_->KeepSettings();
  form_->close();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace versana
