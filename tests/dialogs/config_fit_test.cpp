// The settings dialog on a screen lower than its design at twice the scale:
// it fits the screen and every setting can still be reached.
#include <QApplication>
#include <QDoubleSpinBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "config.h"

namespace versana {
namespace {

// Before the application exists: the screen counts half as many pixels.
const bool kScaled = [] {
  setenv("QT_SCALE_FACTOR", "2", 1);
  return true;
}();

class ConfigFitTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(kScaled);
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "config_fit_test";
      static char* argv[] = {name, nullptr};
      static QApplication* app = new QApplication(argc, argv);
      (void)app;
    }
  }
};

TEST_F(ConfigFitTest, TheDialogFitsALowScreenAndItsSettingsScroll) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
  // The designed dialog is taller than this screen holds.
  ASSERT_LT(room.height(), 416 + 40) << room.height();
  TConfigForm dialog;
  dialog.show();
  QApplication::processEvents();
  EXPECT_GE(dialog.y(), room.top());
  EXPECT_LE(dialog.y() + dialog.height() + 40, room.bottom() + 1) << dialog.height();
  // The buttons stay in the dialog, below the page of settings.
  EXPECT_TRUE(dialog.rect().contains(dialog.OKButton->geometry()));
  EXPECT_TRUE(dialog.rect().contains(dialog.CancelButton->geometry()));
  // Every setting comes into view when the page is scrolled to it.
  const QList<QWidget*> settings = {dialog.FontLabel,   dialog.TextColorLabel,  dialog.BGColorLabel,
                                    dialog.SelColorLabel, dialog.VerseNumColorLabel,
                                    dialog.DesktopColorsRadio, dialog.ColumnSpin,
                                    dialog.LineSpacingSpin, dialog.SearchBoxCheckBox};
  EXPECT_GT(dialog.FontColorScroll->verticalScrollBar()->maximum(), 0);
  for (QWidget* setting : settings) {
    dialog.FontColorScroll->ensureWidgetVisible(setting, 0, 0);
    const QRect shown(setting->mapTo(dialog.FontColorScroll->viewport(), QPoint(0, 0)), setting->size());
    EXPECT_TRUE(dialog.FontColorScroll->viewport()->rect().contains(shown))
        << setting->objectName().toStdString();
  }
}

}  // namespace
}  // namespace versana
