#include "passage_lines.h"

#include <algorithm>

#include "bible.h"

namespace versana {
namespace {

bool IsBlankLine(const std::string& text, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i)
    if (text[i] != ' ' && text[i] != '\t') return false;
  return true;
}

}  // namespace

TPassageLines PassageLinesOf(const std::string& pageText, int fromVerse, int paragraphSkips) {
  TPassageLines lines;
  lines.FirstVerse = fromVerse;
  lines.Step = 1 + std::clamp(paragraphSkips, 0, kMaxParagraphSkips);
  // The reference line is the last line that is not blank. The last verse
  // is the last row before it that begins with a line that is not blank: a
  // gap above the reference longer than a verse's empty lines is no verse's.
  int count = 0;
  int reference = -1;
  int lastRow = -1;
  int rowBefore = -1;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = pageText.find("\r\n", start);
    const std::size_t stop = end == std::string::npos ? pageText.size() : end;
    if (!IsBlankLine(pageText, start, stop)) {
      reference = count;
      if (count % lines.Step == 0) {
        rowBefore = lastRow;
        lastRow = count;
      }
    }
    ++count;
    if (end == std::string::npos) break;
    start = end + 2;
  }
  if (reference < 1 || fromVerse < 1) return lines;
  const int lastVerseRow = lastRow == reference ? rowBefore : lastRow;
  lines.VerseLines = reference;
  lines.Verses = lastVerseRow < 0 ? 0 : lastVerseRow / lines.Step + 1;
  return lines;
}

int VerseOfLine(const TPassageLines& lines, int line) {
  if (lines.Verses == 0 || line < 0) return 0;
  return lines.FirstVerse + std::min(line / lines.Step, lines.Verses - 1);
}

int VerseShownOnLine(const TPassageLines& lines, int line) {
  if (line >= lines.VerseLines || line / lines.Step >= lines.Verses) return 0;
  return VerseOfLine(lines, line);
}

bool LinesOfVerse(const TPassageLines& lines, int verse, int& first, int& last) {
  const int index = verse - lines.FirstVerse;
  if (lines.Verses == 0 || index < 0 || index >= lines.Verses) return false;
  first = index * lines.Step;
  last = std::min(first + lines.Step, lines.VerseLines) - 1;
  return true;
}

}  // namespace versana
