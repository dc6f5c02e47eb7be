/*
 * Builds the code pages that module text is converted, cased and compared by. The 1251 page comes
 * from the text1251.h functions, the other numbered pages from the generated tables, and the
 * symbol page from a font test. Each CodePage does its work at construction: it fills a UTF-8 form
 * for every byte and a sorted list from non-ASCII code point to byte. Later conversions are then
 * table lookups and a binary search. Pages are built on first request into function-local statics,
 * and an unknown number falls back to 1251.
 */
#include "code_page.h"

#include <algorithm>

#include "code_page_tables.h"
#include "text1251.h"

namespace versana {
namespace {

// Every byte maps to itself; the case tables start from this so that only the bytes listed as
// having a case change.
std::array<unsigned char, 256> Identity() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  return table;
}

// The code points and upper-case bytes come byte by byte from the 1251 functions, while the
// lower-case table is taken whole.
CodePage Make1251() {
  std::array<char32_t, 256> unicode{};
  std::array<unsigned char, 256> upper{};
  for (int c = 0; c < 256; ++c) {
    unicode[c] = Cp1251ToUnicode(static_cast<unsigned char>(c));
    upper[c] = UpperChar1251(static_cast<unsigned char>(c));
  }
  return CodePage(1251, unicode, LowerTable1251(), upper);
}

CodePage MakeFromData(const CodePageData& data) {
  std::array<char32_t, 256> unicode{};
  // Below 0x80 every page is ASCII; `high` is indexed from 0 for byte 0x80, so byte 0x9A takes
  // high[0x1A].
  for (int c = 0; c < 0x80; ++c) unicode[c] = static_cast<char32_t>(c);
  for (int c = 0x80; c < 256; ++c) unicode[c] = data.high[c - 0x80];
  std::array<unsigned char, 256> lower = Identity();
  std::array<unsigned char, 256> upper = Identity();
  // Each listed pair overrides the identity entry; for a byte listed twice, the later pair wins.
  for (const auto& [from, to] : data.lower) lower[from] = to;
  for (const auto& [from, to] : data.upper) upper[from] = to;
  return CodePage(data.number, unicode, lower, upper);
}

// Only the 26 ASCII letters move, by 32: with `toUpper`, 'a' (97) becomes 'A' (65); without it,
// 'A' becomes 'a'. Every other byte stays itself.
std::array<unsigned char, 256> AsciiCase(bool toUpper) {
  std::array<unsigned char, 256> table = Identity();
  for (int c = 'a'; c <= 'z'; ++c) {
    if (toUpper) {
      table[c] = static_cast<unsigned char>(c - 32);
    } else {
      table[c - 32] = static_cast<unsigned char>(c);
    }
  }
  return table;
}

// Reads one code point of UTF-8 at `i`; false for a malformed sequence.
bool NextCodePoint(const std::string& utf8, std::size_t& i, char32_t& code) {
  // The lead byte's high bits give the number of continuation bytes. For 0xD0 0x96: 0xD0 & 0xE0 is
  // 0xC0, so code starts as 0x10 with one extra byte, then (0x10 << 6) | 0x16 gives 0x416.
  const unsigned char lead = static_cast<unsigned char>(utf8[i]);
  int extra = 0;
  if (lead < 0x80) {
    code = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    code = lead & 0x1F;
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    code = lead & 0x0F;
    extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    code = lead & 0x07;
    extra = 3;
  } else {
    return false;
  }
  // The last continuation byte, at i + extra, must lie inside the string.
  if (i + static_cast<std::size_t>(extra) >= utf8.size() && extra > 0) return false;
  for (int k = 1; k <= extra; ++k) {
    const unsigned char cont = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
    // Each continuation byte must have the form 10xxxxxx; otherwise the sequence counts as
    // malformed and `i` is left unchanged.
    if ((cont & 0xC0) != 0x80) return false;
    code = (code << 6) | (cont & 0x3F);
  }
  i += 1 + static_cast<std::size_t>(extra);
  return true;
}

}  // namespace

// The inverse of NextCodePoint: 0x416 is below 0x800, so it becomes 0xC0 | 0x10 = 0xD0, then 0x80
// | 0x16 = 0x96.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

CodePage::CodePage(int number, const std::array<char32_t, 256>& unicode,
                   const std::array<unsigned char, 256>& lower,
                   const std::array<unsigned char, 256>& upper,
                   const std::vector<std::pair<char32_t, unsigned char>>& extra)
    : number_(number), unicode_(unicode), lower_(lower), upper_(upper) {
  // Only code points from 0x80 up go into encode_, because FromUnicode answers ASCII directly.
  // utf8_[c][0] holds the length (1 to 4) and the bytes follow it.
  for (int c = 0; c < 256; ++c) {
    if (unicode_[c] >= 0x80) encode_.emplace_back(unicode_[c], static_cast<unsigned char>(c));
    std::string form;
    AppendUtf8(form, unicode_[c]);
    utf8_[c][0] = static_cast<char>(form.size());
    std::copy(form.begin(), form.end(), utf8_[c].begin() + 1);
  }
  // Extra entries below 0x80 are dropped for the same reason, since FromUnicode already maps them
  // to their own byte.
  for (const auto& entry : extra) {
    if (entry.first >= 0x80) encode_.push_back(entry);
  }
  // A stable sort keeps the first byte of a shared code point in front.
  std::stable_sort(encode_.begin(), encode_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

int CodePage::FromUnicode(char32_t code) const {
  if (code < 0x80) {
    // A symbol page may show other glyphs at ASCII bytes; the byte is
    // still the one typed.
    return static_cast<int>(code);
  }
  // Binary search over encode_, which the constructor sorted. lower_bound lands on the first entry
  // for a shared code point, which is the lowest byte from the unicode table before any extra
  // entry.
  const auto it = std::lower_bound(encode_.begin(), encode_.end(), code,
                                   [](const auto& entry, char32_t c) { return entry.first < c; });
  return it != encode_.end() && it->first == code ? it->second : -1;
}

std::string CodePage::Lower(const std::string& text) const {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(lower_[static_cast<unsigned char>(c)]);
  return out;
}

std::string CodePage::Upper(const std::string& text) const {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(upper_[static_cast<unsigned char>(c)]);
  return out;
}

std::string CodePage::CapitalizeFirst(const std::string& text) const {
  std::string out(text);
  if (!out.empty()) out[0] = static_cast<char>(upper_[static_cast<unsigned char>(out[0])]);
  return out;
}

std::string CodePage::FinalForm(const std::string& word) const {
  constexpr char kSigma = '\xF3';
  constexpr char kFinalSigma = '\xF2';
  std::string out(word);
  // Only page 1253 has a final form; on every other page the copy is returned unchanged.
  if (number_ == 1253 && !out.empty() && out.back() == kSigma) out.back() = kFinalSigma;
  return out;
}

bool CodePage::SameText(const std::string& a, const std::string& b) const {
  // Texts of different lengths never match. Otherwise the lower-case forms are compared byte by
  // byte.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower_[static_cast<unsigned char>(a[i])] != lower_[static_cast<unsigned char>(b[i])]) {
      return false;
    }
  }
  return true;
}

std::string CodePage::ToUtf8(const std::string& text) const {
  // Room for the worst case of four UTF-8 bytes per byte is made once and trimmed at the end, so
  // the string never regrows.
  std::string out(text.size() * 4, '\0');
  std::size_t n = 0;
  for (unsigned char c : text) {
    // Bytes below 0x80 are copied as they are, whatever unicode_ says. On a symbol page that
    // decodes them to U+F000+b, the output still holds the byte itself.
    if (c < 0x80) {
      out[n++] = static_cast<char>(c);
    } else {
      const auto& form = utf8_[c];
      for (int i = 1; i <= form[0]; ++i) out[n++] = form[static_cast<std::size_t>(i)];
    }
  }
  out.resize(n);
  return out;
}

bool CodePage::FromUtf8(const std::string& utf8, std::string& out) const {
  // `out` is cleared first, and conversion stops at the first malformed sequence or unmappable
  // code point.
  out.clear();
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t code = 0;
    if (!NextCodePoint(utf8, i, code)) return false;
    const int byte = FromUnicode(code);
    if (byte < 0) return false;
    out += static_cast<char>(byte);
  }
  return true;
}

int CodePageOfCharset(int charset) {
  // Only the low byte counts: 0x1A1 becomes 161, which gives 1253.
  switch (charset & 255) {
    case 2: return kSymbolCodePage;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 222: return 874;
    case 238: return 1250;
    default: return 1251;
  }
}

const CodePage& Cp1251Page() {
  static const CodePage page = Make1251();
  return page;
}

const CodePage& CodePageByNumber(int number) {
  if (number == kSymbolCodePage) {
    // The font test always answers no, so every byte b from 0x20 up decodes to code point b
    // itself.
    static const CodePage symbol = SymbolCodePage([](char32_t) { return false; });
    return symbol;
  }
  // The lambda runs once, on the first call with a number other than the symbol page's; the lookup
  // after it is linear.
  static const std::vector<CodePage> pages = [] {
    std::vector<CodePage> made;
    for (const CodePageData& data : CodePageTables()) made.push_back(MakeFromData(data));
    return made;
  }();
  for (const CodePage& page : pages) {
    if (page.Number() == number) return page;
  }
  return Cp1251Page();
}

const CodePage& ModuleCodePage(int charset) {
  return CodePageByNumber(CodePageOfCharset(charset));
}

CodePage SymbolCodePage(const std::function<bool(char32_t)>& fontHas) {
  std::array<char32_t, 256> unicode{};
  std::vector<std::pair<char32_t, unsigned char>> extra;
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    unicode[c] = static_cast<char32_t>(c);
    // Bytes below 0x20 keep their own code point and get no extra entry.
    if (c >= 0x20) {
      const char32_t privateUse = 0xF000 + static_cast<char32_t>(c);
      // Either the private-use point or the plain point decodes, and the other goes to `extra`.
      // For example, with 0x41 when the font has U+F041, the pair (0x41, 0x41) is dropped as
      // ASCII, yet FromUnicode(0x41) still gives 0x41.
      if (fontHas && fontHas(privateUse)) {
        unicode[c] = privateUse;
        extra.emplace_back(static_cast<char32_t>(c), byte);
      } else {
        extra.emplace_back(privateUse, byte);
      }
    }
  }
  return CodePage(kSymbolCodePage, unicode, AsciiCase(false), AsciiCase(true), extra);
}

}  // namespace versana
