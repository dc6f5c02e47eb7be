// The verse search: preparing search words and scanning book files.
//
// A book is read into one buffer and scanned in place; lines are never
// copied. When a wanted word exists, the scan jumps from one occurrence of
// it to the next (matching case-insensitively on the raw bytes), and only
// the lines holding it are lower-cased and tested in full; the chapter lines
// passed over on the way are counted by searching for the chapter sign.
#include <string.h>  // memrchr

#include <algorithm>
#include <cstring>

#include "bible.h"
#include "byte_search.h"
#include "crossref.h"
#include "string_procs.h"
#include "text1251.h"

namespace versana {
namespace {

// Pending events run again once this many bytes of a book have been passed
// (tens of microseconds of scanning), and at the start of every book.
constexpr std::size_t kEventInterval = 64 * 1024;

// End of the line starting at `p`: the first CR or LF, or `end`.
const char* LineEnd(const char* p, const char* end) { return FindLineBreak(p, end); }

// Start of the line after the one ending at `lineEnd` (CR LF counts once).
const char* NextLine(const char* lineEnd, const char* end) {
  if (lineEnd >= end) return end;
  if (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n') return lineEnd + 2;
  return lineEnd + 1;
}

// Start of the line holding `p`, not before `floor` (itself a line start).
const char* LineStart(const char* p, const char* floor) {
  const std::size_t span = static_cast<std::size_t>(p - floor);
  const auto* lf = static_cast<const char*>(memrchr(floor, '\n', span));
  const char* from = lf ? lf + 1 : floor;
  const auto* cr = static_cast<const char*>(memrchr(from, '\r', static_cast<std::size_t>(p - from)));
  return cr ? cr + 1 : from;
}

// A line break can never lie inside a line, so a sign holding one never
// matches; treating it as empty keeps buffer-wide scans line-exact.
BytePattern LineSign(const std::string& sign) {
  return BytePattern(sign.find_first_of("\r\n") == std::string::npos ? sign : std::string());
}

struct Pattern {
  BytePattern text;  // pad + word + pad
  bool wanted;
};

// `ignoreCase`: the patterns are matched against a line that was not
// lower-cased, as if it had been (part-word mode of a search that ignores
// case; whole-word mode folds a lower-cased copy instead).
std::vector<Pattern> MakePatterns(const std::vector<TSearchRecord>& words, int count,
                                  bool wholeWords, bool ignoreCase = false,
                                  const CodePage& page = Cp1251Page()) {
  std::vector<Pattern> patterns;
  const std::size_t n = std::min(words.size(), static_cast<std::size_t>(std::max(count, 0)));
  patterns.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& word = words[i].Word;
    // An empty pattern never occurs; in whole-word mode the pads alone
    // would, so an empty word keeps an empty pattern.
    patterns.push_back({BytePattern(wholeWords && !word.empty() ? " " + word + " " : word,
                                    ignoreCase && !wholeWords, &page.LowerTable()),
                        words[i].Wanted});
  }
  return patterns;
}

// The test of one line (already lower-cased unless case counts) against
// the patterns, as VerseMatches defines it. In whole-word mode `scratch`
// receives the padded, folded line.
bool LineMatches(const char* line, std::size_t length, const std::vector<Pattern>& patterns,
                 bool phraseSearch, bool wholeWords, const std::array<unsigned char, 256>& table,
                 std::string& scratch) {
  const char* text = line;
  std::size_t size = length;
  if (wholeWords) {
    scratch.resize(length + 2);
    scratch[0] = ' ';
    for (std::size_t i = 0; i < length; ++i) {
      scratch[i + 1] = static_cast<char>(table[static_cast<unsigned char>(line[i])]);
    }
    scratch[length + 1] = ' ';
    text = scratch.data();
    size = scratch.size();
  }
  const char* last = text;
  for (const Pattern& pattern : patterns) {
    const char* at = pattern.text.FindIn(text, text + size);
    if ((at != nullptr) != pattern.wanted) return false;
    if (phraseSearch && pattern.wanted) {
      if (at < last) return false;
      last = at;
    }
  }
  return true;
}

// The wanted word whose occurrences lead the scan: every matching line holds
// it (in whole-word mode too, since folding keeps each letter or makes it a
// blank, and the word holds no blank). The longest is likely the rarest.
const std::string* LeadWord(const std::vector<TSearchRecord>& words, int count, bool wholeWords) {
  const std::string* lead = nullptr;
  const std::size_t n = std::min(words.size(), static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& word = words[i].Word;
    if (!words[i].Wanted || word.empty()) continue;
    if (wholeWords && word.find(' ') != std::string::npos) continue;
    if (!lead || word.size() > lead->size()) lead = &word;
  }
  return lead;
}

// The verse number of a found line: the text before the first blank of
// StripMarkup(line), read as an integer. Builds only the start of the
// stripped text. False when there is no blank or no integer before it.
bool VerseNumber(const char* line, std::size_t length, int& verse) {
  std::string head;  // the stripped text, up to a little past its first blank
  bool blank = false;
  for (std::size_t i = 0; i < length && !(blank && head.size() >= 4);) {
    if (line[i] == '<') {
      const void* close = std::memchr(line + i + 1, '>', length - i - 1);
      if (close) {
        i = static_cast<std::size_t>(static_cast<const char*>(close) - line) + 1;
        continue;
      }
      // An unclosed "<" is text, and so is everything after it.
      for (; i < length && !(blank && head.size() >= 4); ++i) {
        head += line[i];
        blank = blank || line[i] == ' ';
      }
      break;
    }
    head += line[i];
    blank = blank || line[i] == ' ';
    ++i;
  }
  // StripMarkup's rule looks at the first three characters and at whether
  // the whole text is longer than 2, which `head` tells as well.
  if (head.size() > 2 && head[0] >= '0' && head[0] <= '9' && head[1] != ' ' && head[2] != ' ') {
    head.insert(3, 1, ' ');
  }
  const auto first = head.find(' ');
  return first != std::string::npos && TryStrToInt(head.substr(0, first), verse);
}

// Swaps a reusable buffer out of the module for one search and back after,
// so a search started from inside ProcessEvents cannot clobber it.
class BorrowedBuffer {
 public:
  explicit BorrowedBuffer(std::string& home) : home_(home) { value.swap(home_); }
  ~BorrowedBuffer() { home_.swap(value); }
  BorrowedBuffer(const BorrowedBuffer&) = delete;
  BorrowedBuffer& operator=(const BorrowedBuffer&) = delete;
  std::string value;

 private:
  std::string& home_;
};

}  // namespace

bool TBible::VerseMatches(const std::string& line, const std::vector<TSearchRecord>& words,
                          int count, bool phraseSearch, bool wholeWords) const {
  std::string scratch;
  return LineMatches(line.data(), line.size(), MakePatterns(words, count, wholeWords),
                     phraseSearch, wholeWords, LetterTable, scratch);
}

int TBible::SearchBook(int book, const std::vector<TSearchRecord>& words, int count,
                       bool phraseSearch, bool wholeWords, bool caseSensitive,
                       std::vector<VerseCode>& found) {
  if (!IsLoaded || !Searching) return 0;
  BorrowedBuffer raw(searchText_);
  if (book < 1 || book > kMaxBooks ||
      fs_->ReadFile(BookPath(book), raw.value, kMaxBookFileSize) != ReadStatus::Ok) {
    Searching = false;
    return 0;
  }
  return SearchBookText(book, raw.value.data(), raw.value.size(), words, count, phraseSearch,
                        wholeWords, caseSensitive, found);
}

int TBible::SearchBookText(int book, const char* text, std::size_t size,
                           const std::vector<TSearchRecord>& words, int count, bool phraseSearch,
                           bool wholeWords, bool caseSensitive, std::vector<VerseCode>& found,
                           std::vector<TFoundLine>* lines) {
  if (!IsLoaded || !Searching) return 0;
  if (book < 1 || book > kMaxBooks) {
    Searching = false;
    return 0;
  }
  BorrowedBuffer scratch(searchScratch_);
  // A NUL byte ends the text.
  const char* begin = text;
  const auto* nul = static_cast<const char*>(std::memchr(text, '\0', size));
  const char* end = nul ? nul : text + size;

  const BytePattern chapterSign = LineSign(ChapterSign);
  const BytePattern verseSign = LineSign(VerseSign);
  const CodePage& page = TextCodePage();
  const std::vector<Pattern> patterns =
      MakePatterns(words, count, wholeWords, !caseSensitive, page);
  // Whole-word mode folds the lower-cased line: one table does both.
  std::array<unsigned char, 256> foldTable = LetterTable;
  if (!caseSensitive) {
    const auto& lower = page.LowerTable();
    for (int c = 0; c < 256; ++c) foldTable[c] = LetterTable[lower[c]];
  }
  const std::string* leadWord = LeadWord(words, count, wholeWords);
  const BytePattern lead(leadWord ? *leadWord : std::string(), !caseSensitive,
                         &page.LowerTable());
  int chapter = 0;
  const char* chapterStart = begin;  // the line after the last chapter line
  int matches = 0;

  const char* p = begin;
  const char* eventsAt = nullptr;
  while (p < end) {
    if (!eventsAt || p - eventsAt >= static_cast<std::ptrdiff_t>(kEventInterval)) {
      if (ProcessEvents) ProcessEvents();
      if (!Searching) return matches;
      eventsAt = p;
    }
    if (leadWord) {
      // Jump to the next line holding the lead word, counting the chapter
      // lines passed on the way.
      const char* hit = lead.FindIn(p, end);
      if (!hit) break;  // no verse of the rest can match: its chapters need no count
      const char* target = LineStart(hit, p);
      while (const char* sign = chapterSign.FindIn(p, target)) {
        ++chapter;
        p = NextLine(LineEnd(sign, end), end);
        chapterStart = p;
      }
      p = target;
    }
    const char* lineEnd = LineEnd(p, end);
    const std::size_t length = static_cast<std::size_t>(lineEnd - p);
    if (chapterSign.FindIn(p, lineEnd)) {
      ++chapter;
      chapterStart = NextLine(lineEnd, end);
    } else if (verseSign.FindIn(p, lineEnd)) {
      if (LineMatches(p, length, patterns, phraseSearch, wholeWords, foldTable, scratch.value)) {
        int verse = 0;
        if (!VerseNumber(p, length, verse)) {
          Searching = false;
          return matches;
        }
        found.push_back(MakeVerseCode(book, chapter, verse));
        if (lines) {
          lines->push_back({static_cast<std::size_t>(p - begin),
                            static_cast<std::size_t>(chapterStart - begin), chapter});
        }
        ++matches;
      }
    }
    p = NextLine(lineEnd, end);
  }
  return matches;
}

SearchTermStatus PrepareSearchWords(const TBible& bible, const std::string& searchTerm,
                                    const std::string& excludeTerm, bool caseSensitive,
                                    std::vector<TSearchRecord>& words) {
  words.clear();
  std::string term = bible.FoldText(searchTerm);
  std::string exclude = bible.FoldText(excludeTerm);
  if (!caseSensitive) {
    term = bible.TextCodePage().Lower(term);
    exclude = bible.TextCodePage().Lower(exclude);
  }
  term = Trim(term);
  if (term.empty()) return SearchTermStatus::EmptyTerm;
  exclude = Trim(exclude);
  if (exclude.empty()) exclude = "???";

  std::vector<TSearchRecord> prepared;
  for (const auto& [text, wanted] : {std::make_pair(term, true), std::make_pair(exclude, false)}) {
    for (std::string rest = text; !rest.empty(); rest = AfterFirstWord(rest)) {
      prepared.push_back({FirstWord(rest), wanted});
      if (prepared.size() > static_cast<std::size_t>(kMaxSearchWords)) {
        return SearchTermStatus::TooManyWords;
      }
    }
  }
  words = std::move(prepared);
  return SearchTermStatus::Ok;
}

}  // namespace versana
