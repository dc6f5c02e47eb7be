// The generated tables behind the code pages other than 1251.
#pragma once

#include <array>
#include <utility>
#include <vector>

namespace versana {

struct CodePageData {
  int number;
  // Code points of the bytes 0x80 to 0xFF; below 0x80 every page is ASCII.
  std::array<char16_t, 128> high;
  // (byte, its lower-case byte) and (byte, its upper-case byte) for every
  // byte that has one.
  std::vector<std::pair<unsigned char, unsigned char>> lower;
  std::vector<std::pair<unsigned char, unsigned char>> upper;
};

const std::vector<CodePageData>& CodePageTables();

}  // namespace versana
