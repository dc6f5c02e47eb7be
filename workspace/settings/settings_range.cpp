#include "settings_range.h"

#include <algorithm>

namespace versana {

namespace {

// The highest system colour number: the menu bar's.
constexpr TColor kLastSystemColor = 30;

}  // namespace

int FontPointsInRange(int points) { return std::clamp(points, kMinFontPoints, kMaxFontPoints); }

bool IsUsableColor(TColor color) {
  if ((color & 0xFF000000u) == 0) return true;
  return color >= kSystemColorBit && color - kSystemColorBit <= kLastSystemColor;
}

}  // namespace versana
