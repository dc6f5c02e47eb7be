/*
 * Checks ParseInteger on decimal and hexadecimal text. It also checks that rejected text leaves
 * the output variable untouched, and that InvalidIntegerMessage quotes the value it names.
 */
#include "integer_text.h"

#include <gtest/gtest.h>

namespace versana {
namespace {

TEST(ParseIntegerTest, AcceptsDecimalAndHexadecimal) {
  // Hexadecimal is read as a 32-bit pattern, so "$FFFFFFFF" gives -1 and "$80000008" gives
  // INT32_MIN + 8. Decimal past 2147483647 fails instead of wrapping.
  const std::pair<const char*, int> cases[] = {
      {"0", 0},           {"640", 640},         {"-5", -5},          {"+7", 7},
      {"  12", 12},       {"007", 7},           {"$1F", 31},         {"$ff", 255},
      {"0x10", 16},       {"-$10", -16},        {"$FFFFFFFF", -1},   {"$80000008", INT32_MIN + 8},
      {"2147483647", 2147483647},               {"-2147483648", INT32_MIN},
  };
  for (const auto& [text, expected] : cases) {
    int value = 12345;
    EXPECT_TRUE(ParseInteger(text, value)) << text;
    EXPECT_EQ(value, expected) << text;
  }
}

TEST(ParseIntegerTest, RejectsEverythingElse) {
  const char* cases[] = {"",   "abc", "12a", "1.5", "12 ",        "-",           "+",
                         "$",  "$G",  "0x",  "1e3", "2147483648", "-2147483649", "$100000000",
                         "- 1", "99999999999999999999"};
  for (const char* text : cases) {
    // The sentinel 12345 must survive every rejected text, which shows that a failed parse writes
    // nothing.
    int value = 12345;
    EXPECT_FALSE(ParseInteger(text, value)) << text;
    EXPECT_EQ(value, 12345) << text;
  }
}

TEST(ParseIntegerTest, ErrorNamesTheValue) {
  EXPECT_EQ(InvalidIntegerMessage("wide"), "'wide' is not a valid integer value");
}

}  // namespace
}  // namespace versana
