// The verse search with arbitrary terms, words, signs, alphabet, code page
// and book file. SearchBook jumps through the book with memmem; its result must equal
// a plain line-by-line reading of the same rules: every verse line, lower-
// cased unless the search is case-sensitive, tested with VerseMatches.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bible.h"
#include "crossref.h"
#include "fuzz_input.h"
#include "string_procs.h"
#include "text1251.h"
#include "text_file.h"

using namespace versana;

namespace {

bool Contains(const std::string& line, const std::string& sign) {
  return !sign.empty() && line.find(sign) != std::string::npos;
}

// The search of one book as the rules state it, line by line.
int PlainSearch(const TBible& bible, const std::string& bytes,
                const std::vector<TSearchRecord>& words, int count, bool phrase, bool whole,
                bool caseSensitive, std::vector<VerseCode>& found, bool& stopped) {
  int chapter = 0;
  int matches = 0;
  stopped = false;
  for (const std::string& line : SplitLines(bytes)) {
    if (Contains(line, bible.ChapterSign)) {
      ++chapter;
    } else if (Contains(line, bible.VerseSign)) {
      const std::string tested = caseSensitive ? line : bible.TextCodePage().Lower(line);
      if (!bible.VerseMatches(tested, words, count, phrase, whole)) continue;
      const std::string stripped = StripMarkup(line);
      const auto blank = stripped.find(' ');
      int verse = 0;
      if (blank == std::string::npos || !TryStrToInt(stripped.substr(0, blank), verse)) {
        stopped = true;
        return matches;
      }
      found.push_back(MakeVerseCode(1, chapter, verse));
      ++matches;
    }
  }
  return matches;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const std::uint8_t flags = in.Byte();
  const bool phrase = flags & 1;
  const bool whole = flags & 2;
  const bool caseSensitive = flags & 4;
  const bool rawWords = flags & 8;
  // Bits 4 to 7 pick the module's character set: its code page folds case.
  constexpr int kCharsets[] = {0, 161, 162, 177, 238, 186, 2, 222};
  const int charset = kCharsets[(flags >> 4) & 7];
  const int countBias = in.Between(-2, 2);
  const std::string alphabet = in.Field();
  const std::string chapterSign = in.Field();
  const std::string verseSign = in.Field();
  const std::string term = in.Field();
  const std::string exclude = in.Field();
  const std::string book = in.Rest();

  MemoryFileSystem fs;
  fs.Add("/m/versana.ini", "BookQty=1\r\nPathName=01.txt\r\nShortName=Gen\r\nChapterQty=1\r\n"
                          "DesiredFontCharset=" + std::to_string(charset) + "\r\n");
  fs.Add("/m/01.txt", book);
  TBible bible(fs);
  bible.Open("/m/versana.ini");
  bible.Alphabet = alphabet;
  bible.BuildLetterTable();
  bible.ChapterSign = chapterSign;
  bible.VerseSign = verseSign;

  std::vector<TSearchRecord> words;
  if (rawWords) {
    // Words as no preparation would make them: empty, with blanks, with
    // capitals in a case-blind search.
    for (std::string rest = term; ;) {
      const auto cut = rest.find(' ');
      words.push_back({rest.substr(0, cut), true});
      if (cut == std::string::npos) break;
      rest.erase(0, cut + 1);
    }
    words.push_back({exclude, false});
  } else if (PrepareSearchWords(bible, term, exclude, caseSensitive, words) != SearchTermStatus::Ok) {
    return 0;
  }
  const int count = static_cast<int>(words.size()) + countBias;

  std::vector<VerseCode> found;
  bible.Searching = true;
  const int matches = bible.SearchBook(1, words, count, phrase, whole, caseSensitive, found);
  if (matches != static_cast<int>(found.size())) fuzz::Fail("count differs from codes appended");

  std::vector<VerseCode> expected;
  bool stopped = false;
  PlainSearch(bible, book, words, count, phrase, whole, caseSensitive, expected, stopped);
  if (found != expected) fuzz::Fail("SearchBook differs from the line-by-line search");
  if (bible.Searching == stopped) fuzz::Fail("Searching flag differs");

  // Stopping from the event hook ends the search at once.
  bible.Searching = true;
  bible.ProcessEvents = [&bible] { bible.Searching = false; };
  std::vector<VerseCode> none;
  if (bible.SearchBook(1, words, count, phrase, whole, caseSensitive, none) != 0 || !none.empty())
    fuzz::Fail("a cleared Searching still found verses");
  return 0;
}
