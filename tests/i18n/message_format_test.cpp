/*
 * Checks FormatMessage with one text or one integer argument. The cases cover %s and %d
 * placeholders and their capital forms, %% escapes, width, left alignment, precision and the
 * indexed form %0:. Text in 1251 must pass through byte for byte. A placeholder that does not fit
 * the argument, or one that asks for a further argument, must raise FormatError with its own
 * message.
 */
#include <gtest/gtest.h>

#include "Message.h"
#include "text1251.h"

namespace versana {
namespace {

TEST(FormatMessageTest, FillsTheOnePlaceholder) {
  // The argument text is never formatted again: "%d %s" passed to "%s" comes out as is. "%0:s" may
  // be used twice because both uses name argument 0.
  const std::tuple<const char*, const char*, const char*> text_cases[] = {
      {"%s", "x", "x"},
      {"Book %s not found", "Genesis 1:1-3", "Book Genesis 1:1-3 not found"},
      {"No placeholder", "x", "No placeholder"},
      {"", "x", ""},
      {"100%% of %s", "x", "100% of x"},
      {"%%s", "x", "%s"},
      {"%S", "x", "x"},
      {"[%5s]", "ab", "[   ab]"},
      {"[%-5s]", "ab", "[ab   ]"},
      {"[%.2s]", "abcdef", "[ab]"},
      {"%0:s and %0:s", "x", "x and x"},
      {"%s", "%d %s", "%d %s"},
  };
  for (const auto& [format, arg, expected] : text_cases) {
    EXPECT_EQ(FormatMessage(format, std::string(arg)), expected) << format << " with " << arg;
  }
  // Precision pads digits and keeps the sign in front: -7 with "%.3d" gives "-007".
  const std::tuple<const char*, int, const char*> number_cases[] = {
      {"Found %d verses", 5, "Found 5 verses"},
      {"%d", -3, "-3"},
      {"%D", 1, "1"},
      {"[%4d]", 42, "[  42]"},
      {"[%-4d]", 42, "[42  ]"},
      {"%.3d", 7, "007"},
      {"%.3d", -7, "-007"},
      {"%d", INT32_MIN, "-2147483648"},
      {"No placeholder", 5, "No placeholder"},
      {"%d%%", 50, "50%"},
  };
  for (const auto& [format, arg, expected] : number_cases) {
    EXPECT_EQ(FormatMessage(format, arg), expected) << format << " with " << arg;
  }
}

TEST(FormatMessageTest, Keeps1251TextAsItIs) {
  std::string format, arg, expected;
  ASSERT_TRUE(Utf8ToCp1251("Нет места %s", format));
  ASSERT_TRUE(Utf8ToCp1251("Быт 1:1", arg));
  ASSERT_TRUE(Utf8ToCp1251("Нет места Быт 1:1", expected));
  EXPECT_EQ(FormatMessage(format, arg), expected);
}

// Passes the text when a pointer is given, otherwise the number. A format that unexpectedly
// succeeds returns "no error" and so fails the comparison.
std::string ErrorOf(const std::string& format, const std::string* text, int number) {
  try {
    if (text) {
      FormatMessage(format, *text);
    } else {
      FormatMessage(format, number);
    }
  } catch (const FormatError& error) {
    return error.what();
  }
  return "no error";
}

TEST(FormatMessageTest, RejectsTextsThatDoNotFitTheArgument) {
  const std::string invalid = "invalid";
  const std::string missing = "missing";
  // "%*d" with an integer reads as missing: the star takes 7 as the width, leaving nothing for d.
  // "%*s" with text is invalid instead, since the star needs an integer. "%1:s" asks for argument
  // 1, which does not exist.
  const std::tuple<const char*, bool, const std::string&> cases[] = {
      // A placeholder of the wrong kind.
      {"%d", true, invalid},
      {"%s", false, invalid},
      {"Found %d", true, invalid},
      // Kinds other than the two the messages use, and broken placeholders.
      {"%x", false, invalid},
      {"%q", true, invalid},
      {"%f", false, invalid},
      {"50%", true, invalid},
      {"%", false, invalid},
      {"%-", true, invalid},
      {"%5", false, invalid},
      {"%s %", true, invalid},
      {"%*s", true, invalid},
      // A second placeholder, or one that asks for a further argument.
      {"%s %s", true, missing},
      {"%d and %d", false, missing},
      {"%s then %d", true, missing},
      {"%1:s", true, missing},
      {"%*d", false, missing},
      {"%s %q", true, missing},
  };
  const std::string text_arg = "x";
  for (const auto& [format, with_text, kind] : cases) {
    // Both messages quote the format text verbatim, so each expectation is built from the case
    // itself.
    const std::string expected = kind == invalid
                                     ? "Format '" + std::string(format) + "' invalid or incompatible with argument"
                                     : "No argument for format '" + std::string(format) + "'";
    EXPECT_EQ(ErrorOf(format, with_text ? &text_arg : nullptr, 7), expected)
        << format << (with_text ? " with a text" : " with an integer");
  }
}

}  // namespace
}  // namespace versana
