/*
 * Converts between pixels and screen-fraction units in both directions, and moves a restored
 * rectangle back onto the screen. The multiplication is done in 64 bits before dividing, and the
 * result is truncated.
 */
#include "window_geometry.h"

#include <algorithm>

namespace versana {
namespace {

int Scale(long long value, long long numerator, long long denominator) {
  // A zero screen size gives 0 rather than dividing by zero.
  if (denominator == 0) return 0;
  // 960 pixels on a screen 1920 wide: 960 * 25600 / 1920 = 12800.
  return static_cast<int>(value * numerator / denominator);
}

}  // namespace

int ToStoredX(int pixels, int screenWidth) { return Scale(pixels, kWidthUnits, screenWidth); }
int ToStoredY(int pixels, int screenHeight) { return Scale(pixels, kHeightUnits, screenHeight); }
int FromStoredX(int stored, int screenWidth) { return Scale(stored, screenWidth, kWidthUnits); }
int FromStoredY(int stored, int screenHeight) { return Scale(stored, screenHeight, kHeightUnits); }

WindowRect DefaultGeometry(int screenWidth, int screenHeight) {
  return WindowRect{50, 50, screenWidth - 100, screenHeight - 100};
}

WindowRect KeepOnScreen(WindowRect rect, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return rect;
  rect.Width = std::clamp(rect.Width, std::min(kMinWindowWidth, screenWidth), screenWidth);
  rect.Height = std::clamp(rect.Height, std::min(kMinWindowHeight, screenHeight), screenHeight);
  const int across = std::min(kMinVisiblePart, rect.Width);
  // Left may be negative by up to Width - across: with a width of 800 and across of 100, Left lies
  // in [-700, screenWidth - 100].
  rect.Left = std::clamp(rect.Left, across - rect.Width, screenWidth - across);
  const int down = std::min(kMinVisiblePart, rect.Height);
  // Top is never above 0, so the title bar cannot leave the top of the screen.
  rect.Top = std::clamp(rect.Top, 0, screenHeight - down);
  return rect;
}

}  // namespace versana
