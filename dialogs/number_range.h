// What a number field holds: the integer its text reads as, kept within its
// range. A range whose minimum equals its maximum imposes no bound, so a
// field designed as 1 to 1 takes any number until it is given a range.
#pragma once

#include <string>

namespace versana {

// The integer `text` spells (an optional "-" and decimal digits, nothing
// else); `minValue` when it spells none or one outside the int range.
int FieldValue(const std::string& text, int minValue);

// `value` pulled into minValue..maxValue; unchanged when the two are equal.
int WithinRange(int value, int minValue, int maxValue);

}  // namespace versana
