// The verse a line of a results or cross-reference page names
// (VerseOfListedLine) over arbitrary page texts and book names: the page's
// text holds whatever the module's verses hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bible.h"
#include "crossref.h"
#include "fuzz_input.h"
#include "topic_pages.h"

using namespace versana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  TBible bible;
  bible.BookQty = in.Between(0, 8);
  const int book = in.Between(-1, 9);
  const int chapter = in.Between(0, 200);
  const int skips = in.Between(-1, 3);
  const int line = in.Between(-1, 40);
  for (int b = 1; b <= bible.BookQty; ++b) {
    bible.FirstShortName[b] = in.Field();
    bible.FullName[b] = in.Field();
  }
  const std::string text = in.Field();
  const VerseCode code = VerseOfListedLine(bible, text, line, book, chapter, skips);
  if (code == 0) return 0;
  int foundBook = 0, foundChapter = 0, verse = 0;
  SplitVerseCode(code, foundBook, foundChapter, verse);
  if (foundBook < 1 || foundBook > kMaxBooks) fuzz::Fail("a verse of no book");
  if (foundBook != book && foundBook > bible.BookQty) fuzz::Fail("a book the module lacks");
  if (verse < 1) fuzz::Fail("a verse below 1");
  return 0;
}
