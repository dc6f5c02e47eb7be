/*
 * Reads a number field's text as an int and pulls a value into a range, where a range with equal
 * ends means no bound.
 */
#include "number_range.h"

#include <climits>
#include <cstdint>

namespace versana {

int FieldValue(const std::string& text, int minValue) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  if (i == text.size()) return minValue;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return minValue;
    value = value * 10 + (text[i] - '0');
    // Accumulation stops once the value passes INT_MAX + 1, the magnitude of INT_MIN, so long
    // digit strings cannot overflow the 64-bit sum, while "-2147483648" still parses.
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) return minValue;
  }
  if (negative) value = -value;
  if (value < INT_MIN || value > INT_MAX) return minValue;
  return static_cast<int>(value);
}

int WithinRange(int value, int minValue, int maxValue) {
  if (minValue == maxValue) return value;
  if (value < minValue) return minValue;
  if (value > maxValue) return maxValue;
  return value;
}

}  // namespace versana
