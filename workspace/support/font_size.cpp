/*
 * Converts between point and pixel sizes, assuming 96 dpi when none is given: 16 px gives 16 * 72
 * / 96 = 12 pt.
 */
#include "font_size.h"

#include <QtMath>

namespace versana {

int FontPointSize(const QFont& font, int dpi) {
  // pointSizeF is not positive when the font is held by pixels.
  if (font.pointSizeF() > 0) return qRound(font.pointSizeF());
  if (dpi <= 0) dpi = 96;
  return qRound(font.pixelSize() * 72.0 / dpi);
}

int FontPixelHeight(const QFont& font, int dpi) {
  if (font.pixelSize() > 0) return font.pixelSize();
  if (dpi <= 0) dpi = 96;
  return qRound(font.pointSizeF() * dpi / 72.0);
}

// Sizes below 1 are raised to 1.
void SetFontPointSize(QFont& font, int points) { font.setPointSize(points < 1 ? 1 : points); }

}  // namespace versana
