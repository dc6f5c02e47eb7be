// The integer conversion the language component applies to integer
// properties: the platform's rules and its error text.
#pragma once

#include <string>

namespace versana {

// Converts `text` to a 32-bit integer: leading blanks, an optional sign, then
// decimal digits or "$"/"0x" and up to 8 hexadecimal digits (taken as 32
// bits, so "$FFFFFFFF" is -1). Returns false for anything else, trailing
// characters or a decimal value out of range; `value` is then unchanged.
bool ParseInteger(const std::string& text, int& value);

// "'<text>' is not a valid integer value"; the core defines it (string_procs)
// for its own integer values, so the reader links one definition.
std::string InvalidIntegerMessage(const std::string& text);

}  // namespace versana
