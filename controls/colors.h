// The colour form of the whole program. Qt-free.
#pragma once

#include <cstdint>

namespace versana {

// red + green × 256 + blue × 65536; with the top bit set, a system colour
// resolved from the palette when drawing.
using TColor = std::uint32_t;
constexpr TColor kSystemColorBit = 0x80000000;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clWindow = 0x80000005;

// The colour of red, green and blue parts (each 0 to 255).
constexpr TColor RGBColor(unsigned red, unsigned green, unsigned blue) {
  return (red & 255) | ((green & 255) << 8) | ((blue & 255) << 16);
}

}  // namespace versana
