// The window's place and size are stored as fractions of the screen, so a
// window restored on a screen of another resolution keeps its proportions:
// horizontal values in 1/25600 of the screen width, vertical values in
// 1/218400 of the screen height. Integer arithmetic, truncated toward zero.
#pragma once

namespace versana {

constexpr long long kWidthUnits = 25600;
constexpr long long kHeightUnits = 218400;

// Pixels to stored units; 0 for a screen size of 0.
int ToStoredX(int pixels, int screenWidth);
int ToStoredY(int pixels, int screenHeight);
// Stored units to pixels.
int FromStoredX(int stored, int screenWidth);
int FromStoredY(int stored, int screenHeight);

struct WindowRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// 50 pixels free on every side of the screen.
WindowRect DefaultGeometry(int screenWidth, int screenHeight);

// The smallest window a stored size may give, and how much of a window
// stays on the screen whatever its stored place.
constexpr int kMinWindowWidth = 200;
constexpr int kMinWindowHeight = 150;
constexpr int kMinVisiblePart = 100;

// `rect` no larger than the screen and no smaller than the minimum (nor
// than the screen), placed so that at least kMinVisiblePart pixels of it
// (all of it when it is smaller) lie on the screen across, and its top
// edge, where the title bar is, lies on the screen. A screen of size 0
// changes nothing.
WindowRect KeepOnScreen(WindowRect rect, int screenWidth, int screenHeight);

}  // namespace versana
