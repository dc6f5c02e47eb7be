/*
 * Splits the store's text into lines, keeps each line a reader can parse and flags the file as
 * damaged when any is dropped. It also sorts setting names, in any case, into the groups that are
 * saved together.
 */
#include "store_lines.h"

#include <cctype>

namespace versana {
namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A NUL byte fails the line even though it is valid UTF-8.
    if (c == 0) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    int more = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((c & 0xE0) == 0xC0) {
      more = 1, code = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2, code = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3, code = c & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // The lead byte needs `more` continuation bytes after it; a lone 0xC3 as the last byte gives 0
    // + 1 >= 1 and fails.
    if (i + static_cast<std::size_t>(more) >= text.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms decode below `least`: 0xC0 0x80 gives 0, under 0x80, and is refused.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool Readable(const std::string& line) {
  if (!IsUtf8(line)) return false;
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  std::size_t last = line.size();
  while (last > first && IsBlank(line[last - 1])) --last;
  // A line that is empty or only blanks is kept.
  if (first == last) return true;
  const char lead = line[first];
  if (lead == ';' || lead == '#') return true;
  // A section line must end in "]" once trailing blanks are trimmed; the length of 2 stops a lone
  // "[" counting as both brackets.
  if (lead == '[') return line[last - 1] == ']' && last - first >= 2;
  // Only the first "=" matters, so a value may itself contain "=".
  const std::size_t equals = line.find('=', first);
  if (equals == std::string::npos) return false;
  for (std::size_t i = first; i < equals; ++i) {
    if (!IsBlank(line[i])) return true;
  }
  return false;  // no name before "="
}

std::string Lower(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

TStoreLines ReadableStoreLines(const std::string& file) {
  TStoreLines lines;
  std::size_t start = 0;
  while (start < file.size()) {
    // The line ends at the first CR or LF; a final line with no ending runs to the end of the
    // file.
    std::size_t end = file.find_first_of("\r\n", start);
    if (end == std::string::npos) end = file.size();
    const std::string line = file.substr(start, end - start);
    if (Readable(line)) {
      lines.Readable += line;
      lines.Readable += '\n';
    } else {
      lines.Damaged = true;
    }
    // CR LF is taken as one ending, so it yields no empty line between the two bytes. A file that
    // ends in a line break adds no empty line, because the loop stops once `start` reaches the
    // size.
    if (end < file.size() && file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n')
      ++end;
    start = end + 1;
  }
  return lines;
}

bool IsTabName(const std::string& name, int& number) {
  const std::string lower = Lower(name);
  // The name must be "tab" and one to three digits, so the value is at most 999 and cannot
  // overflow.
  if (!StartsWith(lower, "tab") || lower.size() == 3 || lower.size() > 6) return false;
  int value = 0;
  for (std::size_t i = 3; i < lower.size(); ++i) {
    if (lower[i] < '0' || lower[i] > '9') return false;
    value = value * 10 + (lower[i] - '0');
  }
  // "tab0" (value 0) and "tab01" (leading zero) are refused; `number` is only set on success.
  if (value < 1 || lower[3] == '0') return false;
  number = value;
  return true;
}

int StoreGroupOf(const std::string& name) {
  enum { kAlone, kGeometry, kFont, kPlace };
  const std::string lower = Lower(name);
  int number = 0;
  // The tests run in order, so a name is placed by the first prefix that matches. Any name that
  // starts with "is" falls in the font group.
  if (StartsWith(lower, "form") || lower == "maximized" || lower == "fullscreen") return kGeometry;
  if (StartsWith(lower, "font") || StartsWith(lower, "is")) return kFont;
  // "Tab12" lowers to "tab12", passes IsTabName and returns kPlace, which is 3; "LastLanguageFile"
  // returns 0 and is saved on its own.
  if ((StartsWith(lower, "last") && lower != "lastlanguagefile") || lower == "tabcount" ||
      lower == "currenttab" || IsTabName(lower, number))
    return kPlace;
  return kAlone;
}

}  // namespace versana
