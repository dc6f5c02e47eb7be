#include "encode1251.h"

#include <cstdio>

#include "code_page.h"
#include "text1251.h"

namespace versana::import {
namespace {

// Latin-1 letters U+00C0 to U+00FF without their marks; "" where the
// character needs more than a letter or is no letter.
const char* const kLatin1[64] = {
    "A", "A", "A", "A", "A", "A", "Ae", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // C0
    "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "Th", "ss",  // D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y",  // F0
};

// Latin Extended-A, U+0100 to U+017F, without marks.
const char* const kLatinExtA[128] = {
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",  // 0100
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",  // 0110
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",  // 0120
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",  // 0130
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",  // 0140
    "O", "o", "Oe", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",  // 0150
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",  // 0160
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",  // 0170
};

// Greek letters U+0386 to U+03CE in a plain Latin transliteration (eta as
// "e", omega as "o", upsilon as "u", as English word studies often write
// them); nullptr where the block has no letter.
const char* const kGreek[73] = {
    "A", "\xB7", "E", "E", "I", nullptr, "O", nullptr, "U", "O", "i",               // 0386
    "A", "B", "G", "D", "E", "Z", "E", "Th", "I", "K", "L", "M", "N", "X", "O",    // 0391
    "P", "R", nullptr, "S", "T", "U", "Ph", "Ch", "Ps", "O", "I", "U",             // 03A0
    "a", "e", "e", "i", "u",                                                       // 03AC
    "a", "b", "g", "d", "e", "z", "e", "th", "i", "k", "l", "m", "n", "x", "o",    // 03B1
    "p", "r", "s", "s", "t", "u", "ph", "ch", "ps", "o", "i", "u", "o", "u", "o",  // 03C0
};

// The accented and breathing forms of U+1F00 to U+1FFF without their marks
// (a lone mark is ""; the rough breathing's "h" is added by the encoder);
// nullptr where the block has no character.
const char* const kGreekExtended[256] = {
    "a", "a", "a", "a", "a", "a", "a", "a", "A", "A", "A", "A", "A", "A", "A", "A",  // 1F00
    "e", "e", "e", "e", "e", "e", nullptr, nullptr, "E", "E", "E", "E", "E", "E", nullptr, nullptr,
    "e", "e", "e", "e", "e", "e", "e", "e", "E", "E", "E", "E", "E", "E", "E", "E",  // 1F20
    "i", "i", "i", "i", "i", "i", "i", "i", "I", "I", "I", "I", "I", "I", "I", "I",
    "o", "o", "o", "o", "o", "o", nullptr, nullptr, "O", "O", "O", "O", "O", "O", nullptr, nullptr,
    "u", "u", "u", "u", "u", "u", "u", "u", nullptr, "U", nullptr, "U", nullptr, "U", nullptr, "U",
    "o", "o", "o", "o", "o", "o", "o", "o", "O", "O", "O", "O", "O", "O", "O", "O",  // 1F60
    "a", "a", "e", "e", "e", "e", "i", "i", "o", "o", "u", "u", "o", "o", nullptr, nullptr,
    "a", "a", "a", "a", "a", "a", "a", "a", "A", "A", "A", "A", "A", "A", "A", "A",  // 1F80
    "e", "e", "e", "e", "e", "e", "e", "e", "E", "E", "E", "E", "E", "E", "E", "E",
    "o", "o", "o", "o", "o", "o", "o", "o", "O", "O", "O", "O", "O", "O", "O", "O",  // 1FA0
    "a", "a", "a", "a", "a", nullptr, "a", "a", "A", "A", "A", "A", "A", "", "i", "",
    "", "", "e", "e", "e", nullptr, "e", "e", "E", "E", "E", "E", "E", "", "", "",   // 1FC0
    "i", "i", "i", "i", nullptr, nullptr, "i", "i", "I", "I", "I", "I", nullptr, "", "", "",
    "u", "u", "u", "u", "r", "rh", "u", "u", "U", "U", "U", "U", "Rh", "", "", "",  // 1FE0
    nullptr, nullptr, "o", "o", "o", nullptr, "o", "o", "O", "O", "O", "O", "O", "", "", nullptr,
};

// Hebrew letters U+05D0 to U+05EA, consonants only: the points are left out.
const char* const kHebrew[27] = {
    "'", "b", "g", "d", "h", "v", "z", "ch", "t", "y", "k", "k", "l", "m",
    "m", "n", "n", "s", "'", "p", "p", "ts", "ts", "q", "r", "sh", "t",
};

bool IsGreek(char32_t code) {
  return (code >= 0x370 && code <= 0x3FF) || (code >= 0x1F00 && code <= 0x1FFF);
}

// Combining marks: accents over a letter, Hebrew points and cantillation.
bool IsMark(char32_t code) {
  return (code >= 0x300 && code <= 0x36F) || (code >= 0x591 && code <= 0x5C7);
}

// A vowel with the rough breathing, which is read as an "h" before its
// word (ἱερός "hieros", οὗτος "houtos"); rho's is written with it ("rh").
bool HasRoughBreathing(char32_t code) {
  const bool breathingRows = (code >= 0x1F00 && code <= 0x1F6F) || (code >= 0x1F80 && code <= 0x1FAF);
  return breathingRows && (code & 1) != 0 && kGreekExtended[code - 0x1F00] != nullptr;
}

// Writes the rough breathing of the Greek word that begins at `word` in
// `out`: "h" before it, "H" when the word begins with a capital.
void AddRoughBreathing(std::string& out, std::size_t word) {
  if (word >= out.size()) return;
  char& first = out[word];
  if (first >= 'A' && first <= 'Z') {
    first = static_cast<char>(first - 'A' + 'a');
    out.insert(word, 1, 'H');
  } else {
    out.insert(word, 1, 'h');
  }
}

struct Pair {
  char32_t Code;
  const char* Text;
};

const Pair kOthers[] = {
    {0x00B4, "'"}, {0x02BC, "'"}, {0x02B9, "'"}, {0x2032, "'"}, {0x2033, "\""},
    {0x2010, "-"}, {0x2011, "-"}, {0x2012, "-"}, {0x2015, "\x97"}, {0x2212, "-"},
    {0x2002, " "}, {0x2003, " "}, {0x2004, " "}, {0x2005, " "}, {0x2006, " "},
    {0x2007, " "}, {0x2008, " "}, {0x2009, " "}, {0x200A, " "}, {0x202F, " "},
    {0x200B, ""}, {0x200C, ""}, {0x200D, ""}, {0x2060, ""}, {0xFEFF, ""},
    {0x201B, "\x91"}, {0x201F, "\x93"}, {0x2027, "\xB7"}, {0x2043, "-"},
    {0x00B9, "1"}, {0x00B2, "2"}, {0x00B3, "3"}, {0x00BC, "1/4"}, {0x00BD, "1/2"},
    {0x00BE, "3/4"}, {0x00D7, "x"}, {0x00F7, "/"}, {0x00BF, "?"}, {0x00A1, "!"},
    {'<', "\x8B"}, {'>', "\x9B"},
    {0x037E, ";"}, {0x05BE, "-"}, {0x05C0, "|"}, {0x05C3, ":"},
};

// Decodes one UTF-8 character at `pos`; returns false (and advances by one
// byte) on a malformed sequence.
bool DecodeUtf8(const std::string& text, std::size_t& pos, char32_t& code) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    code = lead;
    ++pos;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    ++pos;
    return false;
  }
  if (pos + extra >= text.size()) {
    ++pos;
    return false;
  }
  for (int i = 1; i <= extra; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return false;
    }
    value = (value << 6) | (byte(pos + i) & 0x3F);
  }
  static const char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
  if (value < kMinimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++pos;
    return false;
  }
  pos += extra + 1;
  code = value;
  return true;
}

std::string Describe(const std::map<char32_t, long>& counts, bool withReplacement) {
  std::string text;
  for (const auto& [code, count] : counts) {
    if (!text.empty()) text += ", ";
    if (withReplacement) {
      AppendUtf8(text, code);
      text += "\xE2\x86\x92";  // →
      text += Cp1251ToUtf8(Transliteration(code));
    } else {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04X ", static_cast<unsigned>(code));
      text += hex;
      AppendUtf8(text, code);
    }
    text += " " + std::to_string(count);
  }
  return text;
}

long Sum(const std::map<char32_t, long>& counts) {
  long total = 0;
  for (const auto& entry : counts) total += entry.second;
  return total;
}

}  // namespace

long EncodeReport::TransliteratedCount() const { return Sum(Transliterated); }
long EncodeReport::UnmappedCount() const { return Sum(Unmapped) + InvalidBytes; }
std::string EncodeReport::DescribeTransliterated() const { return Describe(Transliterated, true); }
std::string EncodeReport::DescribeUnmapped() const {
  std::string text = Describe(Unmapped, false);
  if (InvalidBytes > 0) {
    if (!text.empty()) text += ", ";
    text += "bytes that are not UTF-8 " + std::to_string(InvalidBytes);
  }
  return text;
}

const char* Transliteration(char32_t code) {
  for (const Pair& pair : kOthers) {
    if (pair.Code == code) return pair.Text;
  }
  if (code >= 0xC0 && code <= 0xFF) return kLatin1[code - 0xC0];
  if (code >= 0x100 && code <= 0x17F) return kLatinExtA[code - 0x100];
  if (code >= 0x386 && code <= 0x3CE) return kGreek[code - 0x386];
  if (code >= 0x1F00 && code <= 0x1FFF) return kGreekExtended[code - 0x1F00];
  if (code >= 0x5D0 && code <= 0x5EA) return kHebrew[code - 0x5D0];
  if (IsMark(code)) return "";
  return nullptr;
}

std::string EncodeCp1251(const std::string& utf8, EncodeReport& report) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  // Where the Greek word being written began, for its rough breathing.
  std::size_t greekWord = std::string::npos;
  while (pos < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[pos]);
    if (c < 0x80 && c != '<' && c != '>') {  // the common case, kept fast
      out += static_cast<char>(c);
      greekWord = std::string::npos;
      ++pos;
      continue;
    }
    char32_t code = 0;
    if (!DecodeUtf8(utf8, pos, code)) {
      ++report.InvalidBytes;
      out += '?';
      greekWord = std::string::npos;
      continue;
    }
    if (IsGreek(code)) {
      if (greekWord == std::string::npos) greekWord = out.size();
    } else if (!IsMark(code)) {
      greekWord = std::string::npos;
    }
    const int byte = (code == '<' || code == '>') ? -1 : UnicodeToCp1251(code);
    if (byte >= 0 && code != 0x98) {
      out += static_cast<char>(byte);
      continue;
    }
    if (const char* replacement = Transliteration(code)) {
      ++report.Transliterated[code];
      out += replacement;
      if (HasRoughBreathing(code)) AddRoughBreathing(out, greekWord);
    } else {
      ++report.Unmapped[code];
      out += '?';
    }
  }
  return out;
}

}  // namespace versana::import
