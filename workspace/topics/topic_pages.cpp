#include "topic_pages.h"

#include <algorithm>
#include <unordered_set>

#include "parallel_chapter.h"
#include "text1251.h"

namespace versana {

TTopicVerses TopicVerses(const TBible& bible, const std::vector<TTopicPlace>& places) {
  TTopicVerses result;
  std::unordered_set<VerseCode> listed;
  for (const TTopicPlace& place : places) {
    const int book = BookAtCanonPlace(bible, place.Book);
    if (book < 1 || book > kMaxBooks || place.Chapter > bible.ChapterQty[book]) {
      ++result.LeftOut;
      continue;
    }
    for (int verse = place.Verse; verse <= place.ToVerse; ++verse) {
      const VerseCode code = MakeVerseCode(book, place.Chapter, verse);
      if (listed.insert(code).second) result.Verses.push_back(code);
    }
  }
  return result;
}

int VerseOfPassageLine(const std::string& pageText, int line, int paragraphSkips, int fromVerse) {
  if (line < 0 || fromVerse < 1) return 0;
  // The reference line is the last line that is not blank; only the lines
  // before it are verses.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = pageText.find("\r\n", start);
    lines.push_back(pageText.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  int reference = static_cast<int>(lines.size()) - 1;
  while (reference >= 0 && Trim(lines[static_cast<std::size_t>(reference)]).empty()) --reference;
  if (line >= reference) return 0;
  const int step = 1 + std::clamp(paragraphSkips, 0, kMaxParagraphSkips);
  // An empty line is its verse's paragraph skip; one with no verse before
  // it (the gap above the reference) names none.
  const int first = line / step * step;
  if (Trim(lines[static_cast<std::size_t>(first)]).empty()) return 0;
  return fromVerse + line / step;
}

}  // namespace versana
