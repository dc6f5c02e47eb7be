// Russian texts of the program are written in UTF-8 in the sources and held
// as 1251 bytes at run time, like every other text of the core.
#pragma once

#include <string>

#include "text1251.h"

namespace versana {

// `utf8` as 1251 bytes; characters 1251 cannot hold become "?".
inline std::string Cp1251(const std::string& utf8) {
  std::string out;
  if (!Utf8ToCp1251(utf8, out)) {
    out.clear();
    for (char c : utf8) out += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
  }
  return out;
}

}  // namespace versana
