// The 8-bit code pages of module text. A module's DesiredFontCharset names a
// Windows character set; its text is shown, typed, searched and printed by
// the code page that set stands for. The program's own texts stay 1251.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace versana {

// The code page number of the symbol character set, as Windows numbers it:
// each byte is the same-numbered glyph of the module's own font.
constexpr int kSymbolCodePage = 42;

class CodePage {
 public:
  // `unicode`: the code point of every byte. `lower` and `upper`: the byte
  // each byte turns into when lower- or upper-cased (itself when none).
  // Code points that several bytes share decode back to the first of them;
  // `extra` lists further code points that encode to a byte.
  CodePage(int number, const std::array<char32_t, 256>& unicode,
           const std::array<unsigned char, 256>& lower,
           const std::array<unsigned char, 256>& upper,
           const std::vector<std::pair<char32_t, unsigned char>>& extra = {});

  // 1251, 1253, ..., or kSymbolCodePage.
  int Number() const { return number_; }

  char32_t ToUnicode(unsigned char byte) const { return unicode_[byte]; }
  // The 256 code points, for callers that convert in bulk by table.
  const std::array<char32_t, 256>& UnicodeTable() const { return unicode_; }
  // The byte of a code point, or -1 when the page cannot hold it.
  int FromUnicode(char32_t code) const;

  // Casing for a search without regard to case and for typed names: one
  // byte to one byte of the same page (Greek final sigma folds to sigma).
  const std::array<unsigned char, 256>& LowerTable() const { return lower_; }
  unsigned char Lower(unsigned char c) const { return lower_[c]; }
  unsigned char Upper(unsigned char c) const { return upper_[c]; }
  std::string Lower(const std::string& text) const;
  std::string Upper(const std::string& text) const;
  // `text` with its first byte upper-cased.
  std::string CapitalizeFirst(const std::string& text) const;
  // `word` (lower case) as written at the end of a word: Greek turns a
  // final sigma into the final form the search folds away; other pages
  // give `word` itself.
  std::string FinalForm(const std::string& word) const;
  // Equal without regard to case.
  bool SameText(const std::string& a, const std::string& b) const;

  // The page's bytes as UTF-8.
  std::string ToUtf8(const std::string& text) const;
  // The UTF-8 form of every byte: its length, then up to four bytes.
  const std::array<std::array<char, 5>, 256>& Utf8Forms() const { return utf8_; }
  // UTF-8 as the page's bytes. False (with `out` partly filled) when the
  // text is not valid UTF-8 or holds a character the page cannot hold.
  bool FromUtf8(const std::string& utf8, std::string& out) const;

 private:
  int number_;
  std::array<char32_t, 256> unicode_;
  std::array<unsigned char, 256> lower_;
  std::array<unsigned char, 256> upper_;
  std::array<std::array<char, 5>, 256> utf8_{};
  // Non-ASCII code points with their bytes, sorted by code point.
  std::vector<std::pair<char32_t, unsigned char>> encode_;
};

// The code page a Windows character set stands for, by its low byte:
// 161 Greek 1253, 162 Turkish 1254, 163 Vietnamese 1258, 177 Hebrew 1255,
// 178 Arabic 1256, 186 Baltic 1257, 222 Thai 874, 238 Central European
// 1250, 2 symbol kSymbolCodePage; every other value 1251.
int CodePageOfCharset(int charset);

// The code page of that number; 1251 for a number it does not know. The
// symbol page decodes byte b as U+00bb here (see SymbolCodePage).
const CodePage& CodePageByNumber(int number);

// CodePageByNumber(CodePageOfCharset(charset)).
const CodePage& ModuleCodePage(int charset);

// The 1251 page, whose tables are those of text1251.h.
const CodePage& Cp1251Page();

// The symbol page for one font: byte b (from 0x20 up) decodes to U+F000+b
// when `fontHas` says the font maps that code point, else to U+00bb, so a
// symbol font's glyph is reached either way. Both code points, and U+00bb
// typed on a keyboard, encode back to b. Casing touches ASCII letters only.
CodePage SymbolCodePage(const std::function<bool(char32_t)>& fontHas);

// Appends the UTF-8 form of a code point (below U+110000).
void AppendUtf8(std::string& out, char32_t code);

}  // namespace versana
