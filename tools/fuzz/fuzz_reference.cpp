// ParseReference on arbitrary typed text, the book lookup over arbitrary
// abbreviation lists in any module code page, and the address line's
// reading of both (FindReference).
#include <cstddef>
#include <cstdint>
#include <string>

#include "bible.h"
#include "fuzz_input.h"
#include "string_procs.h"
#include "text1251.h"

using namespace versana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const std::string typed = in.Field();
  ParsedReference reference;
  const bool ok = ParseReference(typed, reference);
  if (ok && reference.BookName != Trim(reference.BookName)) fuzz::Fail("book name not trimmed");

  TBible bible;
  bible.BookQty = in.Between(0, kMaxBooks);
  for (int book = 1; book <= kMaxBooks; ++book) {
    bible.ShortName[book] = in.Field();
  }
  // What is left names the module's character set: the lookup lower-cases
  // by its code page.
  bible.DesiredFontCharset = in.Byte();
  const int found = FindBookByShortName(bible, ok ? reference.BookName : typed);
  if (found < 0 || found > bible.BookQty) fuzz::Fail("book outside 1..BookQty");

  // The address line's wider reading: numbered books with a blank, and the
  // verse of a one-chapter book alone; every third book has two chapters.
  for (int book = 1; book <= kMaxBooks; ++book) bible.ChapterQty[book] = 1 + book % 3 / 2;
  ParsedReference wide;
  const int book = FindReference(bible, typed, wide);
  if (book < 0 || book > bible.BookQty) fuzz::Fail("address line found a book outside 1..BookQty");
  if (ok && found > 0 && book == 0) fuzz::Fail("address line lost a reference the grammar reads");
  return 0;
}
