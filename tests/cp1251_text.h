// Test text written in UTF-8 in the source, as the core holds it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "text1251.h"

namespace versana {

// `utf8` in code page 1251; a text 1251 cannot hold fails the test.
inline std::string Cp1251(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(Utf8ToCp1251(utf8, out)) << utf8;
  return out;
}

}  // namespace versana
