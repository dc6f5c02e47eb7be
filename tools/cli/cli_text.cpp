/*
 * Converts module text to UTF-8 output, dropping the CR of each CRLF first, converts UTF-8
 * arguments back, and words size refusals.
 */
#include "cli_text.h"

namespace versana::cli {

std::string ToOutput(const std::string& text, const CodePage& page) {
  if (text.find('\r') == std::string::npos) return page.ToUtf8(text);
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR followed by LF is dropped; a lone CR stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  return page.ToUtf8(lines);
}

bool FromArgument(const std::string& utf8, std::string& text, const CodePage& page) {
  return page.FromUtf8(utf8, text);
}

std::string TooLargeText(const std::string& what, std::uint64_t limit) {
  // limit >> 20 gives whole MiB, rounded down.
  return what + " is larger than " + std::to_string(limit >> 20) +
         " MiB, the most such a file may hold, and is not read";
}

}  // namespace versana::cli
