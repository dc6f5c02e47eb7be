// Start-up: the module opened first, the help at the first show, and a
// module that cannot be opened.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "application_font_loan.h"
#include "qt1251.h"
#include "reader_style.h"
#include "reader_windows.h"
#include "reader_fixture.h"
#include "settings_store.h"
#include "tabcontrol.h"

namespace versana {
namespace {

class StartupTest : public ReaderTest {};

TEST_F(StartupTest, FirstStartShowsTheHelpInTheFirstPage) {
  WriteDefaultModule();
  WriteFile(Folder() + "readme.txt", Cp("Справка\r\nвторая строка\r\n"));
  Start(false);
  EXPECT_TRUE(form_->ShowHelpAtStart);
  EXPECT_EQ(form_->MemoPages->count(), 1);
  ShowAndActivate();
  EXPECT_FALSE(form_->ShowHelpAtStart);
  EXPECT_TRUE(form_->LanguageApplied);
  EXPECT_EQ(form_->MemoPages->count(), 1);
  EXPECT_EQ(form_->Page().Mode, pmTextFile);
  EXPECT_EQ(Utf(form_->MainMemo->Text()), "Справка\r\nвторая строка");
  EXPECT_EQ(TabImage(form_->MemoPages, 0), imHelp);
  EXPECT_EQ(FromQt(form_->MemoPages->tabText(0)), "DefaultTabPageCaption");
  EXPECT_FALSE(form_->ChapterForwardButton->isEnabled());
  // Only the missing language file was reported.
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("russian.lng"), std::string::npos) << messages[0];
}

TEST_F(StartupTest, TheWindowsCarryTheDesktopIcon) {
  SetApplicationIcon();
  Start(false);
  const QIcon icon = form_->windowIcon();
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size)) << size;
    // The tile's blue, not an empty picture.
    const QColor centreLeft = image.pixelColor(std::max(1, size * 22 / 256), size / 2);
    EXPECT_GT(centreLeft.blue(), centreLeft.red()) << size;
  }
  EXPECT_EQ(QGuiApplication::desktopFileName(), "versana");
}

// Work that need not hold up the first frame (the reader's icon) runs once,
// after the main text has been painted or before a key that comes sooner;
// asked for later, it runs at once.
TEST_F(StartupTest, WorkAfterTheFirstPaintWaitsForIt) {
  Start(false);
  std::vector<std::string> done;
  form_->AfterFirstPaint([&done] { done.push_back("first"); });
  form_->AfterFirstPaint([&done] { done.push_back("second"); });
  QApplication::processEvents();
  EXPECT_TRUE(done.empty()) << "not shown yet";
  ShowAndActivate();
  EXPECT_TRUE(QTest::qWaitFor([&done] { return !done.empty(); }));
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  form_->MainMemo->viewport()->repaint();
  QApplication::processEvents();
  EXPECT_EQ(done.size(), 2u) << "each runs once";
  form_->AfterFirstPaint([&done] { done.push_back("later"); });
  EXPECT_EQ(done.back(), "later");

  // A key that comes before the first paint finds the work done.
  form_.reset();
  Start(false);
  done.clear();
  form_->AfterFirstPaint([&done] { done.push_back("first"); });
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(form_->MainMemo, &key);
  EXPECT_EQ(done, (std::vector<std::string>{"first"}));
}

// The reader's style draws every standard picture as its base style does;
// the overflow buttons' and the clear button's pictures are only made when
// first drawn.
TEST(ReaderStyleTest, StandardPicturesLookAsTheBaseStyleDrawsThem) {
  const QString name = QApplication::style()->name();
  TReaderStyle style(name);
  std::unique_ptr<QStyle> base(QStyleFactory::create(name));
  ASSERT_NE(base, nullptr);
  for (const QStyle::StandardPixmap picture :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_LineEditClearButton, QStyle::SP_ArrowBack, QStyle::SP_TitleBarCloseButton}) {
    const QIcon icon = style.standardIcon(picture);
    ASSERT_FALSE(icon.isNull()) << picture;
    EXPECT_EQ(icon.availableSizes(), base->standardIcon(picture).availableSizes()) << picture;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
      EXPECT_EQ(icon.pixmap(QSize(16, 16), mode).toImage(),
                base->standardIcon(picture).pixmap(QSize(16, 16), mode).toImage())
          << picture << " mode " << mode;
  }
}

// While a loan lives the application's font is the lent one; after it, the
// application has its own back, and a pop-up made meanwhile, which takes
// the application's font rather than its parent's, has it too. A control
// inside a window keeps the font it inherits.
TEST(ApplicationFontLoanTest, PopUpsMadeDuringTheLoanTakeTheApplicationsFontBack) {
  const QFont own = QGuiApplication::font();
  QFont lent("Arial");
  lent.setPixelSize(own.pixelSize() > 0 ? own.pixelSize() + 3 : 21);
  QWidget window;
  window.setFont(lent);
  std::unique_ptr<QMenu> popUp;
  QLineEdit* edit = nullptr;
  {
    const TApplicationFontLoan loan(lent);
    EXPECT_EQ(QGuiApplication::font().family(), lent.family());
    EXPECT_EQ(QGuiApplication::font().pixelSize(), lent.pixelSize());
    EXPECT_EQ(QGuiApplication::font().weight(), own.weight()) << "what the lent font leaves unset";
    popUp = std::make_unique<QMenu>(&window);
    edit = new QLineEdit(&window);
  }
  EXPECT_EQ(QGuiApplication::font(), own);
  EXPECT_EQ(popUp->font(), QApplication::font(popUp.get()));
  EXPECT_NE(popUp->font().family(), lent.family());
  EXPECT_EQ(edit->font().family(), lent.family());
  EXPECT_EQ(edit->font().pixelSize(), lent.pixelSize());
  {
    // The application's own font lent: nothing to give back.
    const TApplicationFontLoan loan(own);
    EXPECT_EQ(QGuiApplication::font(), own);
  }
  EXPECT_EQ(QGuiApplication::font(), own);
}

// The main window is made under its designed font: its controls have it,
// its menus and the application keep the application's.
TEST_F(StartupTest, TheWindowsControlsHaveTheDesignedFontAndItsMenusTheApplications) {
  WriteDefaultModule();
  const QFont own = QGuiApplication::font();
  Start(false);
  EXPECT_EQ(QGuiApplication::font(), own);
  const QFont designed = TMainForm::DesignedFont();
  for (const QWidget* control : {static_cast<const QWidget*>(form_->AddressEdit),
                                 static_cast<const QWidget*>(form_->MemoPages)}) {
    const std::string name = control->objectName().toStdString();
    EXPECT_EQ(control->font().family(), designed.family()) << name;
    EXPECT_EQ(control->font().pixelSize(), designed.pixelSize()) << name;
  }
  const QList<QMenu*> menus = form_->findChildren<QMenu*>();
  ASSERT_FALSE(menus.isEmpty());
  for (const QMenu* menu : menus)
    EXPECT_EQ(menu->font(), QApplication::font(menu)) << menu->objectName().toStdString();
}

TEST_F(StartupTest, WithoutTheRussianModuleTheFirstModuleFolderIsOpened) {
  WriteFixtureModule(Folder(), "web", ThreeBooks());
  const std::string kjv = WriteFixtureModule(Folder(), "kjv", ThreeBooks());
  Start(false);
  EXPECT_EQ(form_->Bible.ModuleFile, kjv);
  EXPECT_TRUE(form_->Bible.IsLoaded);
  for (const auto& page : form_->Pages) EXPECT_EQ(page->ModuleFile, kjv);
}

TEST_F(StartupTest, ALastModuleThatIsGoneFallsBackToTheDefaultAtTheLastPlace) {
  WriteDefaultModule();
  RememberPlace(Folder() + "gone/versana.ini", 2, 1, 2, 1000);
  Start(false);
  EXPECT_TRUE(form_->RememberLastPlace);
  EXPECT_EQ(form_->Bible.ModuleFile, Folder() + "russian/versana.ini");
  EXPECT_EQ(Utf(form_->Page().Text), "2 Book 2 chapter 1 verse 2\r\n(Исх1:2)");
}

TEST_F(StartupTest, AModuleWithADesiredFontShowsTheLastPlaceInIt) {
  WriteDefaultModule({"DesiredFontName=DejaVu Sans Mono", "DesiredFontCharset=204"});
  {
    TSettingsStore store(SettingsPath());
    ASSERT_TRUE(store.OpenForWriting());
    for (const char* name : {"FormWidth", "FormHeight", "FormLeft", "FormTop", "TextColor",
                             "TextBGColor", "TextSelColor", "FontCharSet", "FontHeight",
                             "FontPitch", "FontSize", "isBold", "isItalic", "isUnderline",
                             "isStrikeout", "AlwaysUseDesiredFont", "Maximized"})
      store.WriteInteger(name, 0);
    store.WriteBool("RememberLastPlace", true);
    store.WriteString("LastBible", Folder() + "russian/versana.ini");
    for (const char* name : {"LastBook", "LastChapter", "LastStartVerse", "LastFinishVerse"})
      store.WriteInteger(name, 1);
    ASSERT_TRUE(store.Close());
  }
  Start(false);
  EXPECT_TRUE(form_->Page().UseDesiredFont);
  // Not the reader's own font, which is the designed one or the serif
  // standing in for it.
  EXPECT_EQ(form_->MainMemo->font().family(), "DejaVu Sans Mono");
  EXPECT_NE(form_->MemoFontName, "DejaVu Sans Mono");
}

TEST_F(StartupTest, AModuleThatCannotBeReadIsReportedAndStartUpGoesOn) {
  const std::string ini = WriteDefaultModule();
  WriteFile(ini, "BibleName=Broken\r\nBookQty=abc\r\n");
  WriteFile(Folder() + "readme.txt", "help\r\n");
  Start(false);
  EXPECT_FALSE(form_->Bible.IsLoaded);
  for (const auto& page : form_->Pages) ASSERT_NE(page, nullptr);
  EXPECT_TRUE(TakeMessages().empty());  // waits for the language
  ShowAndActivate();
  const std::vector<std::string> messages = TakeMessages();
  bool reported = false;
  for (const std::string& text : messages)
    reported = reported || (text.find("'abc'") != std::string::npos &&
                            text.find(ini) != std::string::npos);
  EXPECT_TRUE(reported);
  // Pages work; passages show the marker of a module not loaded.
  form_->AddWindowButtonClick();
  EXPECT_EQ(form_->MemoPages->count(), 2);
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  EXPECT_EQ(form_->Page().Text.substr(0, 3), "---");
}

}  // namespace
}  // namespace versana
