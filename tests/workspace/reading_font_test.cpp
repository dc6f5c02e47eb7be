// The reading font when the designed one is not installed.
#include <QFontDatabase>
#include <QFontDialog>
#include <cstdio>
#include <gtest/gtest.h>

#include "reading_font.h"

namespace versana {
namespace {

// What fontconfig's own tool answers for "serif".
QString FcMatchSerif() {
  FILE* pipe = popen("fc-match -f '%{family[0]}' serif", "r");
  if (pipe == nullptr) return {};
  char buffer[256] = {};
  const std::size_t length = fread(buffer, 1, sizeof buffer - 1, pipe);
  pclose(pipe);
  return QString::fromUtf8(buffer, static_cast<int>(length));
}

TEST(ReadingFontTest, TheSystemSerifFamilyIsFontconfigsAndInstalled) {
  const QString serif = SystemSerifFamily();
  ASSERT_FALSE(serif.isEmpty());
  EXPECT_EQ(serif, FcMatchSerif());
  EXPECT_TRUE(QFontDatabase::hasFamily(serif)) << serif.toStdString();
}

TEST(ReadingFontTest, AMissingFamilyGivesWayToSerifKeepingSizeAndStyle) {
  const QString serif = SystemSerifFamily();
  const struct {
    const char* family;
    QString expected;
  } cases[] = {
      {"DejaVu Sans", "DejaVu Sans"},  // installed with the program's set-up
      {"No Such Family 7f3a", serif},
      {"", serif},
  };
  for (const auto& c : cases) {
    QFont font(c.family);
    font.setPixelSize(19);
    font.setBold(true);
    const QFont installed = InstalledReadingFont(font);
    EXPECT_EQ(installed.family(), c.expected) << c.family;
    EXPECT_EQ(installed.pixelSize(), 19) << c.family;
    EXPECT_TRUE(installed.bold()) << c.family;
  }
}

TEST(ReadingFontTest, TheFontChooserOffersTheFontInUse) {
  const QFont font = InstalledReadingFont(QFont("No Such Family 7f3a"));
  QFontDialog dialog(font);
  EXPECT_EQ(dialog.currentFont().family(), SystemSerifFamily());
}

}  // namespace
}  // namespace versana
