#include "cli_text.h"

#include "text1251.h"

namespace versana::cli {

std::string ToOutput(const std::string& cp1251) {
  if (cp1251.find('\r') == std::string::npos) return Cp1251ToUtf8(cp1251);
  std::string text;
  text.reserve(cp1251.size());
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    if (cp1251[i] == '\r' && i + 1 < cp1251.size() && cp1251[i + 1] == '\n') continue;
    text += cp1251[i];
  }
  return Cp1251ToUtf8(text);
}

bool FromArgument(const std::string& utf8, std::string& cp1251) {
  return Utf8ToCp1251(utf8, cp1251);
}

}  // namespace versana::cli
