/*
 * Builds the clipboard text of "copy with the reference" from three sources: a passage page, a
 * chapter shown under a heading, and a list of found verse codes. Both page forms map the
 * selection to text lines, read the chapter and first verse from the page's closing reference
 * line, and count verses on from there. The chapter form rewrites its text into a passage page
 * with a made-up reference line and moves the selection past the heading. Found verses are cut one
 * at a time from the module. Every form ends each result with the same "(Book c:v, Module)" suffix
 * through CopiedReference.
 */
#include "verse_copy.h"

#include <algorithm>

#include "crossref.h"
#include "string_procs.h"
#include "text1251.h"

namespace versana {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Chapter and first verse of a reference line "(Name12:3-5)"; false when
// the line is not one.
bool ParseReferenceLine(const std::string& line, int& chapter, int& fromVerse) {
  // Five characters is the shortest line that can hold both numbers, as "(3:1)".
  if (line.size() < 5 || line.front() != '(' || line.back() != ')') return false;
  // The digits just before the last colon are the chapter and those just after it the first verse:
  // "(Ин3:16-18)" gives chapter 3 and verse 16, and "-18" is not read.
  const std::size_t colon = line.rfind(':');
  if (colon == std::string::npos || colon < 2) return false;
  std::size_t chapterStart = colon;
  while (chapterStart > 1 && IsDigit(line[chapterStart - 1])) --chapterStart;
  std::size_t verseEnd = colon + 1;
  while (verseEnd < line.size() && IsDigit(line[verseEnd])) ++verseEnd;
  if (chapterStart == colon || verseEnd == colon + 1) return false;
  // At most five digits each, which keeps std::stoi within int range.
  if (colon - chapterStart > 5 || verseEnd - colon > 6) return false;
  chapter = std::stoi(line.substr(chapterStart, colon - chapterStart));
  fromVerse = std::stoi(line.substr(colon + 1, verseEnd - colon - 1));
  return chapter > 0 && fromVerse > 0;
}

// The line that holds character position `position`.
int LineAt(const std::string& text, int position) {
  const std::size_t limit = std::min<std::size_t>(std::max(position, 0), text.size());
  int line = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos && at + 2 <= limit;
       at = text.find("\r\n", at + 2))
    ++line;
  return line;
}

// "Gen 1:3-5, KJV": the reference of verses first..last as copied.
std::string CopiedReference(const std::string& bookName, int chapter, int first, int last,
                            const std::string& moduleName) {
  std::string reference =
      bookName + " " + std::to_string(chapter) + ":" + std::to_string(first);
  // A range is written only for more than one verse, and the module name only when there is one.
  if (last > first) reference += "-" + std::to_string(last);
  if (!moduleName.empty()) reference += ", " + moduleName;
  return reference;
}

}  // namespace

std::string VersesWithReference(const std::string& pageText, int selStart, int selLength,
                                int paragraphSkips, bool verseNumbersShown,
                                const std::string& bookName, const std::string& moduleName) {
  const std::vector<std::string> lines = CrLfLines(pageText);
  int firstLine = LineAt(pageText, selStart);
  // A selection ending where a line begins does not reach into that line.
  int lastLine = LineAt(pageText, selStart + std::max(selLength, 0) - (selLength > 0 ? 1 : 0));
  int referenceLine = static_cast<int>(lines.size()) - 1;
  while (referenceLine >= 0 && Trim(lines[referenceLine]).empty()) --referenceLine;
  int chapter = 0;
  int fromVerse = 0;
  // The last non-blank line must be a well-formed reference with at least one line above it, or
  // the page yields nothing.
  if (referenceLine < 1 || !ParseReferenceLine(Trim(lines[referenceLine]), chapter, fromVerse))
    return std::string();
  // The page holds at most as many empty lines after a verse as the
  // passage writes.
  const int step = 1 + std::clamp(paragraphSkips, 0, kMaxParagraphSkips);
  const int lastVerseLine = referenceLine - 1;
  // A selection reaching below the verses is pulled back to the last verse line, and a start after
  // the end is moved to the end.
  lastLine = std::clamp(lastLine, 0, lastVerseLine);
  firstLine = std::clamp(firstLine, 0, lastLine);
  const int first = firstLine / step;
  const int last = lastLine / step;

  std::string text;
  for (int verse = first; verse <= last; ++verse) {
    std::string line = Trim(lines[static_cast<std::size_t>(verse * step)]);
    // Only a lone verse loses its leading number, and only when the module shows numbers and the
    // line starts with a digit.
    if (first == last && verseNumbersShown && !line.empty() && IsDigit(line[0]))
      line = AfterFirstWord(line);
    // An empty verse line is skipped; the rest are joined by single spaces.
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  if (text.empty()) return std::string();
  // The verse numbers are the page's first verse plus the index: fromVerse 16 with indices 0 to 2
  // gives "16-18".
  return text + " (" +
         CopiedReference(bookName, chapter, fromVerse + first, fromVerse + last, moduleName) +
         ")";
}

std::string ChapterVersesWithReference(const std::string& shownText, int chapter, int selStart,
                                       int selLength, int paragraphSkips,
                                       const std::string& bookName,
                                       const std::string& moduleName) {
  const std::size_t heading = shownText.find("\r\n");
  // The first line is the heading; a text with no line break holds no verses.
  if (heading == std::string::npos) return std::string();
  // The chapter read as a passage page holds it: its verses from the first
  // on, then the reference line.
  std::string verses = shownText.substr(heading + 2);
  while (!verses.empty() && (verses.back() == '\r' || verses.back() == '\n')) verses.pop_back();
  // Trailing breaks are dropped first so the made-up reference sits right after the last verse;
  // the letter only fills the name place, and verse 1 makes the n-th verse line verse n.
  verses += "\r\n(R" + std::to_string(chapter) + ":1)";
  // Positions move back past the heading and its break; a start inside the heading turns negative
  // and counts as the first verse. Chapter verses are always taken as numbered.
  const int shift = static_cast<int>(heading) + 2;
  return VersesWithReference(verses, selStart - shift, selLength, paragraphSkips, true, bookName,
                             moduleName);
}

std::string FoundVersesWithReference(const TBible& bible, const std::vector<VerseCode>& codes) {
  std::string out;
  TBookText bookText;
  int bookRead = 0;
  bool readable = false;
  for (const VerseCode code : codes) {
    int book = 0, chapter = 0, verse = 0;
    SplitVerseCode(code, book, chapter, verse);
    // Codes outside the module's books or beyond kMaxBooks are skipped.
    if (book < 1 || book > bible.BookQty || book > kMaxBooks) continue;
    // The book is read only when it differs from the previous code's, so a run of codes from one
    // book reads it once; a failed read is kept and skips the rest of that run.
    if (book != bookRead) {
      bookRead = book;
      readable = bible.ReadBookText(book, bookText);
    }
    if (!readable) continue;
    int toVerse = verse;
    int versesRead = 0;
    std::string text;
    // One verse is cut (toVerse equals verse); any status but Read drops it.
    if (bible.CutPassage(bookText, false, chapter, verse, toVerse, text, versesRead) !=
        PassageStatus::Read)
      continue;
    text = Trim(text);
    if (text.empty()) continue;
    // Verses are separated by CR LF, each carrying its own reference.
    if (!out.empty()) out += "\r\n";
    out += text + " (" +
           CopiedReference(bible.FirstShortName[book], chapter, verse, verse,
                           bible.BibleShortName) +
           ")";
  }
  return out;
}

}  // namespace versana
