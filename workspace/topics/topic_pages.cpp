#include "topic_pages.h"

#include <algorithm>
#include <unordered_set>

#include "parallel_chapter.h"
#include "string_procs.h"
#include "text1251.h"

namespace versana {
namespace {

// Reads decimal digits at `text[at]` on into `value`; false when there are
// none or too many to be a chapter or verse.
bool ReadNumber(const std::string& text, std::size_t& at, int& value) {
  const std::size_t start = at;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 6)
    value = value * 10 + (text[at++] - '0');
  return at > start && (at == text.size() || text[at] < '0' || text[at] > '9');
}

// The verse a line names at its start ("Ин3:16 ...", "(Ин3:16)"): the
// longest FirstShortName it begins with, then chapter ":" verse. 0 for none.
VerseCode NamedVerse(const TBible& bible, const std::string& line) {
  const std::size_t from = !line.empty() && line[0] == '(' ? 1 : 0;
  VerseCode found = 0;
  std::size_t longest = 0;
  for (int book = 1; book <= std::min(bible.BookQty, kMaxBooks); ++book) {
    const std::string& name = bible.FirstShortName[book];
    if (name.empty() || name.size() <= longest || line.compare(from, name.size(), name) != 0)
      continue;
    std::size_t at = from + name.size();
    int chapter = 0;
    int verse = 0;
    if (!ReadNumber(line, at, chapter) || at == line.size() || line[at] != ':') continue;
    ++at;
    if (!ReadNumber(line, at, verse) || chapter < 1 || verse < 1) continue;
    found = MakeVerseCode(book, chapter, verse);
    longest = name.size();
  }
  return found;
}

bool IsBlank(const std::string& line) { return Trim(line).empty(); }

}  // namespace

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

VerseCode VerseOfListedLine(const TBible& bible, const std::string& pageText, int line, int book,
                            int chapter, int paragraphSkips) {
  const std::vector<std::string> lines = CrLfLines(pageText);
  if (line < 0 || line >= static_cast<int>(lines.size())) return 0;
  const auto at = [&lines](int index) -> const std::string& {
    return lines[static_cast<std::size_t>(index)];
  };
  const bool chapterShown = book >= 1 && book <= kMaxBooks &&
                            at(0) == bible.FullName[book] + ", " + std::to_string(chapter);
  if (chapterShown) {
    if (line == 0) return 0;
    const int step = 1 + std::clamp(paragraphSkips, 0, kMaxParagraphSkips);
    const int index = (line - 1) / step;
    // The empty lines after the last verse are no verse's.
    if (IsBlank(at(1 + index * step))) return 0;
    return MakeVerseCode(book, chapter, index + 1);
  }
  if (IsBlank(at(line))) return 0;
  const VerseCode named = NamedVerse(bible, at(line));
  if (named != 0) return named;
  // A verse shown without its number is named by the reference line in
  // brackets after it.
  int next = line + 1;
  while (next < static_cast<int>(lines.size()) && IsBlank(at(next))) ++next;
  if (next == static_cast<int>(lines.size())) return 0;
  const std::string& reference = at(next);
  if (reference.front() != '(' || reference.back() != ')') return 0;
  return NamedVerse(bible, reference);
}

}  // namespace versana
