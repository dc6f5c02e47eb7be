/*
 * Converts 8-bit text to and from Qt's Unicode strings, one character per byte, through a code
 * page, and picks the code page a module's text is shown in.
 */
#include "qt1251.h"

#include <QRawFont>

#include "text1251.h"

namespace versana {

QString ToQt(const std::string& text1251) { return ToQt(text1251, Cp1251Page()); }

std::string FromQt(const QString& text) { return FromQt(text, Cp1251Page()); }

QString ToQt(const std::string& text, const CodePage& page) {
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* data = out.data();
  const auto& table = page.UnicodeTable();
  // Each byte, read as unsigned, indexes the page's table from 0 to 255.
  for (unsigned char c : text) *data++ = QChar(static_cast<char16_t>(table[c]));
  return out;
}

std::string FromQt(const QString& text, const CodePage& page) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    const int byte = page.FromUnicode(c.unicode());
    // A negative answer means the page has no byte for this character.
    out += static_cast<char>(byte < 0 ? '?' : byte);
  }
  return out;
}

CodePage ShownCodePage(int charset, const QFont& font) {
  if (CodePageOfCharset(charset) != kSymbolCodePage) return ModuleCodePage(charset);
  const QRawFont raw = QRawFont::fromFont(font);
  // A code point counts only where the font loads and has that character.
  return SymbolCodePage([&raw](char32_t code) {
    return raw.isValid() && raw.supportsCharacter(static_cast<uint>(code));
  });
}

}  // namespace versana
