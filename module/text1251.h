// Windows-1251 text: the one 8-bit encoding of modules, language files,
// help files and settings. Every string in the core holds 1251 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace versana {

// The Unicode code point of a 1251 byte. The one byte 1251 leaves undefined
// (0x98) maps to U+0098 so that every byte survives a round trip.
char32_t Cp1251ToUnicode(unsigned char byte);

// The 1251 byte of a Unicode code point, or -1 when 1251 cannot hold it.
int UnicodeToCp1251(char32_t code);

// 1251 bytes as UTF-8.
std::string Cp1251ToUtf8(const std::string& text);

// UTF-8 as 1251 bytes. Returns false (and leaves `out` partly filled) when
// the text is not valid UTF-8 or holds a character 1251 cannot hold.
bool Utf8ToCp1251(const std::string& utf8, std::string& out);

// Casing by the rules of the Russian Windows locale: the Latin letters, the
// Cyrillic letters А-Я/а-я, Ё/ё and the other Cyrillic letters 1251 holds.
unsigned char UpperChar1251(unsigned char c);
// The table behind LowerChar1251, for loops over many bytes.
const std::array<unsigned char, 256>& LowerTable1251();
unsigned char LowerChar1251(unsigned char c);
std::string Upper1251(const std::string& text);
std::string Lower1251(const std::string& text);
// Lower-cases `size` bytes from `from` into `to` (which may equal `from`);
// the bulk form the search uses on whole book files.
void Lower1251(const char* from, std::size_t size, char* to);

// Upper-cases only the ASCII letters a-z; every other byte stays.
std::string UpperAscii(const std::string& text);
// Lower-cases only the ASCII letters A-Z; every other byte stays.
std::string LowerAscii(const std::string& text);

// Equal without regard to case, by the 1251 rules above.
bool SameText1251(const std::string& a, const std::string& b);

// Removes leading and trailing characters with codes below 33 (blanks and
// control characters).
std::string Trim(const std::string& text);

}  // namespace versana
