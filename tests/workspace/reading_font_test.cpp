// The reading font when the designed one is not installed.
#include <QFontDatabase>
#include <QFontDialog>
#include <cstdio>
#include <gtest/gtest.h>

#include "font_as_drawn.h"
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
  // The family and the face: a regular font is not offered as an italic
  // or a condensed face of its family.
  for (const bool bold : {false, true}) {
    QFont font = InstalledReadingFont(QFont("No Such Family 7f3a"));
    font.setPixelSize(19);
    font.setBold(bold);
    const QFontInfo drawn(font);
    QFontDialog dialog(FontAsDrawn(font));
    const QFont offered = dialog.currentFont();
    EXPECT_EQ(offered.family(), SystemSerifFamily()) << bold;
    EXPECT_EQ(QFontInfo(offered).styleName(), drawn.styleName()) << bold;
    EXPECT_FALSE(QFontInfo(offered).italic()) << bold;
    EXPECT_EQ(QFontInfo(offered).bold(), bold);
  }
  // A style the font names already is kept.
  QFont named("DejaVu Sans");
  named.setStyleName("Bold");
  EXPECT_EQ(FontAsDrawn(named).styleName(), "Bold");
}

}  // namespace
}  // namespace versana
