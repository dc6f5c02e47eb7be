// Text helpers shared by the whole program. Positions in the texts the user
// sees count from 1; these functions hide that and work on whole strings.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace versana {

// `text` up to, not including, its first blank; all of it when it has none.
std::string FirstWord(const std::string& text);

// What follows the first blank of `text` and the blanks right after it;
// empty when `text` holds no blank.
std::string AfterFirstWord(const std::string& text);

// `text` with its first character upper-cased by the 1251 rules.
std::string CapitalizeFirst(const std::string& text);

// Drops every span from a "<" up to and including the next ">" (a "<" with
// no ">" after it is kept as text). When what is left is longer than 2 characters, begins
// with a digit and has no blank as its second or third character, one blank
// is inserted after its third character.
std::string StripMarkup(const std::string& text);
// The same for `size` bytes at `text`, written into `out` (cleared first),
// so a loop over many lines can reuse one buffer.
void StripMarkup(const char* text, std::size_t size, std::string& out);

// Reads an integer the way module descriptions and language files write it:
// an optional sign and decimal digits, or an optional sign, "$" and
// hexadecimal digits. Returns false for anything else, and on overflow of a
// 32-bit signed value.
bool TryStrToInt(const std::string& text, int& value);

// The error the program shows for a value TryStrToInt refuses.
std::string InvalidIntegerMessage(const std::string& text);

// The lines of a page's text as the text controls hold it, CR LF between
// lines: a text ending in CR LF ends with an empty line, as the control
// shows one; a lone CR or LF stays inside its line.
std::vector<std::string> CrLfLines(const std::string& text);

}  // namespace versana

namespace versana {

// A typed reference: book name, chapter, first and last verse.
struct ParsedReference {
  std::string BookName;
  int Chapter = 1;
  int FromVerse = 1;
  int ToVerse = 1;
};

// Parses 'Ин 3:16', 'Ин 3', 'Ин. 3:16-18' and the like. Returns true when
// every number the grammar asks for converts; `out` is meaningful only then.
bool ParseReference(const std::string& text, ParsedReference& out);

}  // namespace versana
