/*
 * Plain string helpers for 1251 text: splitting at blanks, stripping tags, reading integers in
 * decimal or "$" hexadecimal, and splitting at CR LF. ParseReference builds on them. It locates
 * the book name, chapter and verse bounds by 1-based positions from Pos and cuts them out with
 * Part. PartToInt then trims each span and converts it with TryStrToInt.
 */
#include "string_procs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "text1251.h"

namespace versana {

std::string FirstWord(const std::string& text) {
  const auto blank = text.find(' ');
  return blank == std::string::npos ? text : text.substr(0, blank);
}

// Example: "Gen  1:1" gives "1:1", because the run of blanks is skipped; "Gen " gives an empty
// string.
std::string AfterFirstWord(const std::string& text) {
  auto pos = text.find(' ');
  if (pos == std::string::npos) return std::string();
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return text.substr(pos);
}

std::string CapitalizeFirst(const std::string& text) {
  if (text.empty()) return text;
  std::string out(text);
  // Only the first byte changes; a byte with no capital maps to itself in the case table.
  out[0] = static_cast<char>(UpperChar1251(static_cast<unsigned char>(out[0])));
  return out;
}

std::string StripMarkup(const std::string& text) {
  std::string out;
  StripMarkup(text.data(), text.size(), out);
  return out;
}

void StripMarkup(const char* text, std::size_t size, std::string& out) {
  out.clear();
  // Stripping never lengthens the text, so one byte over the input size leaves room for the blank
  // the digit rule below may insert.
  out.reserve(size + 1);
  const char* p = text;
  const char* end = text + size;
  while (p < end) {
    const auto* open = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
    if (!open) {
      out.append(p, end);
      break;
    }
    out.append(p, open);
    const auto* close =
        static_cast<const char*>(std::memchr(open + 1, '>', static_cast<std::size_t>(end - open - 1)));
    if (!close) {
      out.append(open, end);  // an unclosed "<" is no markup
      break;
    }
    // Scanning resumes right after the '>', so "a<b>c" yields "ac", and a second '<' inside a tag
    // goes with it: "a<b<c>d" yields "ad".
    p = close + 1;
  }
  // Example: "123abc" becomes "123 abc"; "1 abc" and "12 abc" are left as they are.
  if (out.size() > 2 && out[0] >= '0' && out[0] <= '9' && out[1] != ' ' && out[2] != ' ') {
    out.insert(3, 1, ' ');
  }
}

bool TryStrToInt(const std::string& text, int& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // Empty text, or a sign or "$" with no digits, is refused here; blanks are not skipped, so
  // callers Trim first.
  if (i >= text.size()) return false;
  std::int64_t result = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    result = result * base + digit;
    // Hexadecimal values may fill all 32 bits (colours such as $80000008).
    const std::int64_t limit = base == 16 ? 0xFFFFFFFFLL : 0x80000000LL;
    // Checked after every digit, so the result never exceeds 16 * 0xFFFFFFFF + 15 and the 64-bit
    // value cannot overflow. Decimal allows 2147483648 so that "-2147483648" passes; the positive
    // form is refused just below.
    if (result > limit) return false;
  }
  if (base == 10 && !negative && result > 0x7FFFFFFFLL) return false;
  if (base == 16) {
    // "$80000008" keeps its bit pattern and becomes a negative int; "-$1" is 1 negated modulo
    // 2^32, giving -1. Unsigned arithmetic keeps the negation defined.
    value = static_cast<int>(static_cast<std::uint32_t>(result));
    if (negative) value = static_cast<int>(0u - static_cast<std::uint32_t>(value));
    return true;
  }
  value = static_cast<int>(negative ? -result : result);
  return true;
}

std::string InvalidIntegerMessage(const std::string& text) {
  return "'" + text + "' is not a valid integer value";
}

}  // namespace versana

namespace versana {
namespace {

// The part of `s` from position i to position j, counting from 1; empty
// when j < i.
std::string Part(const std::string& s, std::size_t i, std::size_t j) {
  // Position 0 or a start past the end gives an empty string, which TryStrToInt then refuses.
  if (j < i || i < 1 || i > s.size()) return std::string();
  return s.substr(i - 1, std::min(j, s.size()) - i + 1);
}

// Position of the first `c` in `s` from position `from` on, counting from
// 1; 0 when there is none.
std::size_t Pos(const std::string& s, char c, std::size_t from = 1) {
  const auto at = s.find(c, from - 1);
  return at == std::string::npos ? 0 : at + 1;
}

bool PartToInt(const std::string& s, std::size_t i, std::size_t j, int& value) {
  return TryStrToInt(Trim(Part(s, i, j)), value);
}

}  // namespace

bool ParseReference(const std::string& text, ParsedReference& out) {
  out = ParsedReference();
  const std::string s = Trim(text);
  std::size_t dot = Pos(s, '.');
  if (dot > 0) {
    // A second dot (as in "1 Кор. 13.") moves the end of the name; a third
    // one is never looked at.
    if (const std::size_t second = Pos(s, '.', dot + 1)) dot = second;
  }
  const std::size_t blank = Pos(s, ' ');
  // Trace "Jn. 3:16-18": the dot is at 3 and the blank at 4. The blank is at most dot+1, so the
  // name ends at the dot and is "Jn". With a dot but no blank (blank 0), the dot ends the name, as
  // in "Jn.3". With neither, the name is empty and the whole text is the chapter.
  const std::size_t nameEnd = dot > 0 && blank <= dot + 1 ? dot : blank;
  out.BookName = Trim(Part(s, 1, nameEnd));
  const std::size_t colon = Pos(s, ':');
  const std::size_t hyphen = Pos(s, '-');
  bool ok;
  if (colon > 0) {
    // Continuing the trace, the colon is at 6 and the hyphen at 9. Chapter comes from positions
    // 4-5 (" 3", trimmed), FromVerse from 7-8 and ToVerse from 10-11.
    ok = PartToInt(s, nameEnd + 1, colon - 1, out.Chapter);
    if (hyphen > 0) {
      // The "&& ok" order runs each later conversion even after an earlier one fails. A failed
      // field keeps its default, because TryStrToInt assigns only on success.
      ok = PartToInt(s, colon + 1, hyphen - 1, out.FromVerse) && ok;
      ok = PartToInt(s, hyphen + 1, s.size(), out.ToVerse) && ok;
    } else {
      ok = PartToInt(s, colon + 1, s.size(), out.FromVerse) && ok;
      out.ToVerse = out.FromVerse;
    }
  } else {
    // With no colon, everything after the name must be the chapter, and the verse range is set to
    // 1..1000.
    ok = PartToInt(s, nameEnd + 1, s.size(), out.Chapter);
    out.FromVerse = 1;
    out.ToVerse = 1000;
  }
  return ok;
}

std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    // An npos length takes the rest of the text. "a\r\nb\r\n" gives {"a","b",""}, and an empty
    // text gives one empty line.
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

}  // namespace versana
