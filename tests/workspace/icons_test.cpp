// The toolbar's drawn pictures on a light bar and on a dark one.
#include "icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "page_colors.h"

namespace versana {
namespace {

TColor ToTColor(QRgb rgb) {
  return RGBColor(static_cast<unsigned>(qRed(rgb)), static_cast<unsigned>(qGreen(rgb)),
                  static_cast<unsigned>(qBlue(rgb)));
}

QPalette BarPalette(const QColor& bar, const QColor& text) {
  QPalette palette;
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
    palette.setColor(role, bar);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
    palette.setColor(role, text);
  return palette;
}

// Each picture, laid on its bar, has a fair share of pixels that stand out
// from the bar at 4.5:1: its outlines at least.
TEST(ToolbarPicturesTest, EveryPictureIsLegibleOnALightAndADarkBar) {
  const struct {
    const char* name;
    QPalette palette;
  } bars[] = {
      {"light", BarPalette(QColor(239, 239, 239), QColor(0, 0, 0))},
      {"dark (Adwaita)", BarPalette(QColor(53, 53, 53), QColor(238, 238, 236))},
  };
  constexpr int kSide = 32;
  for (const auto& bar : bars) {
    const QColor barColor = bar.palette.color(QPalette::Button);
    for (int picture = 0; picture < kPictureCount; ++picture) {
      QImage shown(kSide, kSide, QImage::Format_RGB32);
      shown.fill(barColor);
      {
        QPainter painter(&shown);
        painter.drawPixmap(0, 0, DrawnPicture(picture, kSide, bar.palette));
      }
      int legible = 0;
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
          if (ContrastRatio(ToTColor(shown.pixel(x, y)), ToTColor(barColor.rgb())) >= 4.5) ++legible;
      EXPECT_GE(legible, kSide * kSide / 16) << "picture " << picture << " on the " << bar.name << " bar";
    }
  }
}

}  // namespace
}  // namespace versana
