// The program's message texts, and the one safe way to fill their
// placeholder. A text from a language file is never handed to printf.
#pragma once

#include <stdexcept>
#include <string>

namespace versana {

class TLanguage;

// The text of `key` in section "Messages" of the current language file, or
// `key` itself when there is no language, file, section or key.
std::string Message(const std::string& key);

// The language component Message asks; nullptr makes every key answer
// itself. The component must outlive its use here.
void SetMessageLanguage(const TLanguage* language);

// Raised when a message text does not fit its argument; what() is the text
// the user sees: "Format '<text>' invalid or incompatible with argument" or
// "No argument for format '<text>'".
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fills the one "%s" of `format` with `arg` ("%%" gives "%"). A text without
// placeholder is returned as it is. The platform's forms "%5s", "%-5s",
// "%.2s" and "%0:s" are understood. Throws FormatError: "invalid or
// incompatible" for a placeholder of another kind, an unknown one or a lone
// "%"; "No argument" for a second placeholder (or one asking for a further
// argument).
std::string FormatMessage(const std::string& format, const std::string& arg);
// The same for one "%d" placeholder and an integer.
std::string FormatMessage(const std::string& format, int arg);

// FormatMessage for a text from a language file: when the text cannot be
// filled, the text as it stands. A faulty translation then shows itself
// where it is used instead of stopping what uses it.
std::string FormatMessageOrAsIs(const std::string& format, const std::string& arg);
std::string FormatMessageOrAsIs(const std::string& format, int arg);

}  // namespace versana
