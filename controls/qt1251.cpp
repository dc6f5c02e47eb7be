#include "qt1251.h"

#include "text1251.h"

namespace versana {

QString ToQt(const std::string& text1251) {
  QString out;
  out.reserve(static_cast<qsizetype>(text1251.size()));
  for (unsigned char c : text1251) out += QChar(static_cast<char16_t>(Cp1251ToUnicode(c)));
  return out;
}

std::string FromQt(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    const int byte = UnicodeToCp1251(c.unicode());
    out += static_cast<char>(byte < 0 ? '?' : byte);
  }
  return out;
}

}  // namespace versana
