// UTF-8 text from a SWORD module to code page 1251, with a Latin
// transliteration for the characters 1251 cannot hold.
#pragma once

#include <map>
#include <string>

namespace versana::import {

// What an encoding changed, per source character, so the importer can say
// exactly what it did instead of writing a wrong byte silently.
struct EncodeReport {
  std::map<char32_t, long> Transliterated;  // replaced by a near equivalent
  std::map<char32_t, long> Unmapped;        // no equivalent: written as "?"
  long InvalidBytes = 0;                    // bytes that are not UTF-8: "?"

  long TransliteratedCount() const;
  long UnmappedCount() const;
  bool Clean() const { return Transliterated.empty() && Unmapped.empty() && InvalidBytes == 0; }
  // One line such as "æ→ae 38, Æ→Ae 2", UTF-8; empty when nothing changed.
  std::string DescribeTransliterated() const;
  // The unmapped characters with their counts, such as "U+05D0 א 3".
  std::string DescribeUnmapped() const;
};

// The 1251 replacement for a character 1251 cannot hold (æ → "ae",
// é → "e", "‐" → "-", a zero-width space → ""), or nullptr when there is
// none. Characters 1251 holds are not looked up here.
const char* Transliteration(char32_t code);

// `utf8` in 1251. Characters 1251 holds are copied; others are
// transliterated or written as "?", and every such change is counted in
// `report`. "<" and ">" become "‹" and "›" (counted as transliterated),
// since book files use them for markup.
std::string EncodeCp1251(const std::string& utf8, EncodeReport& report);

}  // namespace versana::import
