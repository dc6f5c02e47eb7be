#include "page_colors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace versana {

namespace {

// Light values sit on white, dark ones on the near-black of dark desktop
// themes; every foreground keeps 4.5:1 on its background and on the band of
// the current verse (a test checks the whole table).
constexpr std::array<TPageColorPair, static_cast<std::size_t>(TPageRole::Count)> kTable = {{
    {RGBColor(0, 0, 0), RGBColor(230, 230, 230)},        // Text
    {RGBColor(255, 255, 255), RGBColor(36, 36, 36)},     // Background
    {RGBColor(200, 0, 0), RGBColor(255, 128, 120)},      // Found
    {RGBColor(128, 0, 128), RGBColor(215, 160, 255)},    // HotSpot
    {RGBColor(80, 90, 140), RGBColor(150, 170, 215)},    // VerseNumber
    {RGBColor(255, 246, 214), RGBColor(58, 54, 40)},     // CurrentVerse
    {RGBColor(255, 255, 255), RGBColor(255, 255, 255)},  // SelectionText
    {RGBColor(38, 95, 165), RGBColor(40, 90, 150)},      // Selection
    {RGBColor(64, 64, 64), RGBColor(200, 200, 200)},     // Heading
    {RGBColor(176, 60, 0), RGBColor(255, 170, 90)},      // NoteMark
    // The highlights are pale tints on a light page and deep ones on a
    // dark page: every foreground above still reads on each of them.
    {RGBColor(255, 238, 150), RGBColor(62, 55, 18)},     // Highlight1: yellow
    {RGBColor(205, 240, 200), RGBColor(24, 58, 30)},     // Highlight2: green
    {RGBColor(205, 228, 255), RGBColor(22, 44, 74)},     // Highlight3: blue
    {RGBColor(255, 214, 228), RGBColor(70, 30, 48)},     // Highlight4: pink
    {RGBColor(255, 220, 180), RGBColor(72, 44, 18)},     // Highlight5: orange
}};

double Channel(unsigned value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

bool PageRoleOf(TColor color, TPageRole& role) {
  if (color < kPageRoleBase || color >= PageRoleColor(TPageRole::Count)) return false;
  role = static_cast<TPageRole>(color - kPageRoleBase);
  return true;
}

TColor PageColor(TPageRole role, bool dark) {
  const TPageColorPair& pair = kTable[std::min(static_cast<std::size_t>(role), kTable.size() - 1)];
  return dark ? pair.Dark : pair.Light;
}

TPageRole BackgroundOf(TPageRole role) {
  switch (role) {
    case TPageRole::Background:
    case TPageRole::CurrentVerse:
    case TPageRole::Selection:
    case TPageRole::Highlight1:
    case TPageRole::Highlight2:
    case TPageRole::Highlight3:
    case TPageRole::Highlight4:
    case TPageRole::Highlight5:
    case TPageRole::Count:
      return TPageRole::Count;
    case TPageRole::SelectionText:
      return TPageRole::Selection;
    default:
      return TPageRole::Background;
  }
}

double RelativeLuminance(TColor color) {
  return 0.2126 * Channel(color & 255) + 0.7152 * Channel((color >> 8) & 255) +
         0.0722 * Channel((color >> 16) & 255);
}

double ContrastRatio(TColor a, TColor b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkBackground(TColor background) {
  return ContrastRatio(background, RGBColor(255, 255, 255)) > ContrastRatio(background, 0);
}

bool FollowsDesktop(const TColorChoice& choice) {
  return choice.Text == kDefaultTextColor && choice.Background == kDefaultBackgroundColor &&
         choice.Found == kDefaultFoundColor && choice.VerseNumber == kDefaultVerseNumberColor;
}

TColor FoundColorOf(const TColorChoice& choice) {
  return FollowsDesktop(choice) ? PageRoleColor(TPageRole::Found) : choice.Found;
}

}  // namespace versana
