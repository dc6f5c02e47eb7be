#include "string_procs.h"

#include <cstdint>

#include "text1251.h"

namespace versana {

std::string FirstWord(const std::string& text) {
  const auto blank = text.find(' ');
  return blank == std::string::npos ? text : text.substr(0, blank);
}

std::string AfterFirstWord(const std::string& text) {
  auto pos = text.find(' ');
  if (pos == std::string::npos) return std::string();
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return text.substr(pos);
}

std::string CapitalizeFirst(const std::string& text) {
  if (text.empty()) return text;
  std::string out(text);
  out[0] = static_cast<char>(UpperChar1251(static_cast<unsigned char>(out[0])));
  return out;
}

std::string StripMarkup(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const auto close = text.find('>', i + 1);
      if (close == std::string::npos) {
        out.append(text, i, std::string::npos);  // an unclosed "<" is no markup
        break;
      }
      i = close + 1;
    } else {
      out += text[i++];
    }
  }
  if (out.size() > 2 && out[0] >= '0' && out[0] <= '9' && out[1] != ' ' && out[2] != ' ') {
    out.insert(3, 1, ' ');
  }
  return out;
}

bool TryStrToInt(const std::string& text, int& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i >= text.size()) return false;
  std::int64_t result = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    result = result * base + digit;
    // Hexadecimal values may fill all 32 bits (colours such as $80000008).
    const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : 0x80000000LL;
    if (result > limit) return false;
  }
  if (base == 10 && !negative && result > 0x7FFFFFFFLL) return false;
  if (base == 16) {
    value = static_cast<int>(static_cast<std::uint32_t>(result));
    if (negative) value = static_cast<int>(0u - static_cast<std::uint32_t>(value));
    return true;
  }
  value = static_cast<int>(negative ? -result : result);
  return true;
}

std::string InvalidIntegerMessage(const std::string& text) {
  return "'" + text + "' is not a valid integer value";
}

}  // namespace versana
