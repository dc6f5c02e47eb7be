/*
 * Converts window coordinates between pixels and stored units that span kWidthUnits across and
 * kHeightUnits down the screen, so a stored geometry scales to another screen size. Scale
 * multiplies in long long before dividing and gives 0 for a zero size.
 */
#include "window_geometry.h"

namespace versana {
namespace {

int Scale(long long value, long long numerator, long long denominator) {
  if (denominator == 0) return 0;
  return static_cast<int>(value * numerator / denominator);
}

}  // namespace

int ToStoredX(int pixels, int screenWidth) { return Scale(pixels, kWidthUnits, screenWidth); }
int ToStoredY(int pixels, int screenHeight) { return Scale(pixels, kHeightUnits, screenHeight); }
int FromStoredX(int stored, int screenWidth) { return Scale(stored, screenWidth, kWidthUnits); }
int FromStoredY(int stored, int screenHeight) { return Scale(stored, screenHeight, kHeightUnits); }

WindowRect DefaultGeometry(int screenWidth, int screenHeight) {
  // Leaves a 50-pixel margin on every side.
  return WindowRect{50, 50, screenWidth - 100, screenHeight - 100};
}

}  // namespace versana
