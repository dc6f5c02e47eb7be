/*
 * Builds a copy of the selected verses with a citation, from page text whose lines are split by CR
 * LF. The last non-blank line must be a reference such as "(Name12:3-5)"; the verse lines come
 * before it, paragraphSkips extra lines apart. The selection's character range is mapped to line
 * numbers and then to verse indices by dividing by the line step. Each verse number in the
 * citation is the reference's first verse plus that index.
 */
#include "verse_copy.h"

#include <algorithm>

#include "string_procs.h"

namespace versana {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes below 33 (space and control characters) are trimmed; comparing as unsigned keeps bytes
// from 128 up.
std::string Trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) < 33) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) < 33) --end;
  return text.substr(begin, end - begin);
}

// Chapter and first verse of a reference line "(Name12:3-5)"; false when
// the line is not one.
bool ParseReferenceLine(const std::string& line, int& chapter, int& fromVerse) {
  // Under 5 characters cannot hold "(", a chapter digit, ":", a verse digit and ")".
  if (line.size() < 5 || line.front() != '(' || line.back() != ')') return false;
  // The last colon is used. A colon before index 2 leaves no room for "(" and a chapter digit.
  const std::size_t colon = line.rfind(':');
  if (colon == std::string::npos || colon < 2) return false;
  std::size_t chapterStart = colon;
  while (chapterStart > 1 && IsDigit(line[chapterStart - 1])) --chapterStart;
  std::size_t verseEnd = colon + 1;
  while (verseEnd < line.size() && IsDigit(line[verseEnd])) ++verseEnd;
  if (chapterStart == colon || verseEnd == colon + 1) return false;
  // At most 5 chapter digits and 5 verse digits (verseEnd - colon counts the colon), so stoi stays
  // within int.
  if (colon - chapterStart > 5 || verseEnd - colon > 6) return false;
  chapter = std::stoi(line.substr(chapterStart, colon - chapterStart));
  fromVerse = std::stoi(line.substr(colon + 1, verseEnd - colon - 1));
  // A zero chapter or verse rejects the line.
  return chapter > 0 && fromVerse > 0;
}

// Splits on CR LF only. Empty text gives one empty line, and text ending in CR LF gives a trailing
// empty line.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

// The line that holds character position `position`.
int LineAt(const std::string& text, int position) {
  // Negative positions count as 0; positions past the end count as the text's size.
  const std::size_t limit = std::min<std::size_t>(std::max(position, 0), text.size());
  int line = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos && at + 2 <= limit;
       at = text.find("\r\n", at + 2))
    ++line;
  return line;
}

}  // namespace

std::string VersesWithReference(const std::string& pageText, int selStart, int selLength,
                                int paragraphSkips, bool verseNumbersShown,
                                const std::string& bookName, const std::string& moduleName) {
  const std::vector<std::string> lines = SplitCrLf(pageText);
  int firstLine = LineAt(pageText, selStart);
  // A selection ending where a line begins does not reach into that line.
  int lastLine = LineAt(pageText, selStart + std::max(selLength, 0) - (selLength > 0 ? 1 : 0));
  int referenceLine = static_cast<int>(lines.size()) - 1;
  while (referenceLine >= 0 && Trimmed(lines[referenceLine]).empty()) --referenceLine;
  int chapter = 0;
  int fromVerse = 0;
  // Without a reference line that has a verse line above it, nothing is copied.
  if (referenceLine < 1 || !ParseReferenceLine(Trimmed(lines[referenceLine]), chapter, fromVerse))
    return std::string();
  const int step = 1 + std::max(0, paragraphSkips);
  const int lastVerseLine = referenceLine - 1;
  // The range is clamped so it never reaches the reference line, and firstLine never exceeds
  // lastLine.
  lastLine = std::clamp(lastLine, 0, lastVerseLine);
  firstLine = std::clamp(firstLine, 0, lastLine);
  const int first = firstLine / step;
  const int last = lastLine / step;

  std::string text;
  for (int verse = first; verse <= last; ++verse) {
    std::string line = Trimmed(lines[static_cast<std::size_t>(verse * step)]);
    // Only a single-verse copy passes a line that begins with a digit through AfterFirstWord;
    // copies of several verses keep their lines whole.
    if (first == last && verseNumbersShown && !line.empty() && IsDigit(line[0]))
      line = AfterFirstWord(line);
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  if (text.empty()) return std::string();
  // With chapter 12, fromVerse 3, first 1, last 2 and module M, the result ends "(Name 12:4-5,
  // M)".
  std::string reference = bookName + " " + std::to_string(chapter) + ":" +
                          std::to_string(fromVerse + first);
  if (last > first) reference += "-" + std::to_string(fromVerse + last);
  if (!moduleName.empty()) reference += ", " + moduleName;
  return text + " (" + reference + ")";
}

}  // namespace versana
