// Values of a settings store that may have been edited by hand, brought
// into the range the reader can work with. No window needed, so tests call
// them directly.
#pragma once

#include "colors.h"

namespace versana {

// The text size the store may ask for, in points.
constexpr int kMinFontPoints = 6;
constexpr int kMaxFontPoints = 72;

// `points` moved into kMinFontPoints..kMaxFontPoints.
int FontPointsInRange(int points);

// True for a 24-bit colour (top byte 0) and for a system colour the
// platform knows (kSystemColorBit plus a number 0 to 30); any other value
// would draw as some colour nobody chose.
bool IsUsableColor(TColor color);

}  // namespace versana
