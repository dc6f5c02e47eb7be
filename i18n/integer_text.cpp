/*
 * Parses integer text by the language component's rules. One pass skips blanks, a sign and a
 * hexadecimal prefix, then adds up the digits in a 64-bit magnitude that is capped at 32 bits, and
 * the sign is applied last.
 */
#include "integer_text.h"

#include <cstdint>

namespace versana {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseInteger(const std::string& text, int& value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= text.size()) return false;
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return false;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    // Checked after every digit, so a magnitude above 0xFFFFFFFF fails at once and the 64-bit
    // accumulator cannot overflow, however long the run of digits.
    if (magnitude > 0xFFFFFFFFull) return false;
  }
  std::int64_t result;
  if (hex) {
    // Hexadecimal spells the 32 bits themselves.
    const auto bits = static_cast<std::uint32_t>(magnitude);
    // Negation wraps modulo 2^32: "-$1" gives 0xFFFFFFFF, which is read as -1.
    result = static_cast<std::int32_t>(negative ? 0u - bits : bits);
  } else {
    result = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    // Decimal accepts -2147483648 but rejects 2147483648.
    if (result < INT32_MIN || result > INT32_MAX) return false;
  }
  value = static_cast<int>(result);
  return true;
}


}  // namespace versana
