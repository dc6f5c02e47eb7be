// Font sizes in points, whether Qt holds the font by points or by pixels.
#pragma once

#include <QFont>

namespace versana {

// The font's size in whole points at `dpi` dots per inch, rounded.
int FontPointSize(const QFont& font, int dpi);

// The font's character height in pixels (positive), at `dpi`.
int FontPixelHeight(const QFont& font, int dpi);

// Sets the size in points; sizes below 1 become 1.
void SetFontPointSize(QFont& font, int points);

}  // namespace versana
