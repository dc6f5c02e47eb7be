#include "qt1251.h"

#include <array>

#include "text1251.h"

namespace versana {

namespace {

// The character of every 1251 byte.
struct Cp1251Chars {
  std::array<char16_t, 256> chars{};
  Cp1251Chars() {
    for (int c = 0; c < 256; ++c)
      chars[static_cast<std::size_t>(c)] = static_cast<char16_t>(Cp1251ToUnicode(static_cast<unsigned char>(c)));
  }
};

}  // namespace

QString ToQt(const std::string& text1251) {
  static const Cp1251Chars table;
  QString out(static_cast<qsizetype>(text1251.size()), Qt::Uninitialized);
  QChar* to = out.data();
  for (unsigned char c : text1251) *to++ = QChar(table.chars[c]);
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
