/*
 * Maps single 1251 bytes to and from Unicode code points, and cases 1251 text. Bytes below 0x80
 * map to themselves, 0xC0-0xFF map by offset onto U+0410-U+044F, and 0x80-0xBF go through
 * kHighTable, which UnicodeToCp1251 searches in reverse. Casing reads two 256-entry tables built
 * once, on the first call to Cases(); every upper, lower and compare function here uses them.
 * UTF-8 conversion is passed on to Cp1251Page.
 */
#include "text1251.h"

#include <array>

#include "code_page.h"

namespace versana {
namespace {

// Code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are А-я in order.
constexpr std::array<char16_t, 64> kHighTable = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Pairs of (capital, small) among the bytes 0x80 to 0xBF.
constexpr std::array<std::array<unsigned char, 2>, 15> kHighCasePairs = {{
    {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
    {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
    {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
}};

struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
  CaseTables() {
    // Both tables start as the identity, so any byte without a case partner maps to itself both
    // ways.
    for (int c = 0; c < 256; ++c) upper[c] = lower[c] = static_cast<unsigned char>(c);
    // Here and in the next loop, small letters sit 32 above their capitals, e.g. upper[0x61] =
    // 0x41 and upper[0xE0] = 0xC0.
    for (int c = 'a'; c <= 'z'; ++c) {
      upper[c] = static_cast<unsigned char>(c - 32);
      lower[c - 32] = static_cast<unsigned char>(c);
    }
    for (int c = 0xE0; c <= 0xFF; ++c) {
      upper[c] = static_cast<unsigned char>(c - 32);
      lower[c - 32] = static_cast<unsigned char>(c);
    }
    // The pairs in 0x80-0xBF have no common offset ({0x81, 0x83} differ by 2, {0xA3, 0xBC} by 25),
    // so they are listed one by one.
    for (const auto& pair : kHighCasePairs) {
      upper[pair[1]] = pair[0];
      lower[pair[0]] = pair[1];
    }
  }
};

const CaseTables& Cases() {
  // A function-local static is built on the first call only; concurrent first calls still
  // construct it once.
  static const CaseTables tables;
  return tables;
}

}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  // Example: 0xC0 gives U+0410 and 0xFF gives U+044F.
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHighTable[byte - 0x80];
}

int UnicodeToCp1251(char32_t code) {
  if (code < 0x80) return static_cast<int>(code);
  if (code >= 0x0410 && code <= 0x044F) return static_cast<int>(0xC0 + (code - 0x0410));
  // Linear search over the 64 entries; a code point outside all three ranges falls through to -1.
  for (std::size_t i = 0; i < kHighTable.size(); ++i) {
    if (kHighTable[i] == code) return static_cast<int>(0x80 + i);
  }
  return -1;
}

std::string Cp1251ToUtf8(const std::string& text) { return Cp1251Page().ToUtf8(text); }

bool Utf8ToCp1251(const std::string& utf8, std::string& out) {
  return Cp1251Page().FromUtf8(utf8, out);
}

unsigned char UpperChar1251(unsigned char c) { return Cases().upper[c]; }
const std::array<unsigned char, 256>& LowerTable1251() { return Cases().lower; }
unsigned char LowerChar1251(unsigned char c) { return Cases().lower[c]; }

std::string Upper1251(const std::string& text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(UpperChar1251(static_cast<unsigned char>(c)));
  return out;
}

std::string Lower1251(const std::string& text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(LowerChar1251(static_cast<unsigned char>(c)));
  return out;
}

void Lower1251(const char* from, std::size_t size, char* to) {
  const auto& lower = Cases().lower;
  for (std::size_t i = 0; i < size; ++i) {
    // The index goes through unsigned char so that bytes of 0x80 and above do not index negatively
    // where char is signed. Each byte is read before it is written at the same index, so `to` may
    // equal `from`.
    to[i] = static_cast<char>(lower[static_cast<unsigned char>(from[i])]);
  }
}

std::string UpperAscii(const std::string& text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return out;
}

std::string LowerAscii(const std::string& text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

bool SameText1251(const std::string& a, const std::string& b) {
  // Casing maps one byte to one byte, so texts of different lengths can never match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerChar1251(static_cast<unsigned char>(a[i])) !=
        LowerChar1251(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string Trim(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) < 33) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) < 33) --last;
  return text.substr(first, last - first);
}

}  // namespace versana
