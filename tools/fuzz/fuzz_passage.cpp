// GetPassage on a book file of arbitrary bytes, with an arbitrary place, the
// module's signs and paragraph skips taken from the input too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bible.h"
#include "fuzz_input.h"
#include "text_file.h"

using namespace versana;

namespace {

int Place(fuzz::FuzzInput& in) {
  // Mostly small numbers, sometimes the edges.
  switch (const int b = in.Byte(); b) {
    case 255: return kWholeChapter;
    case 254: return -1;
    case 253: return 2147483647;
    case 252: return -2147483647 - 1;
    default: return b;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const bool showVerseNumbers = in.Byte() & 1;
  const int chapter = Place(in);
  const int fromVerse = Place(in);
  const int toVerse = Place(in);
  const int skips = Place(in);
  const std::string chapterSign = in.Field();
  const std::string verseSign = in.Field();
  const std::string book = in.Rest();

  MemoryFileSystem fs;
  fs.Add("/m/versana.ini",
         "BookQty=1\r\nPathName=01.txt\r\nShortName=Gen Ge\r\nChapterQty=50\r\n");
  fs.Add("/m/01.txt", book);
  TBible bible(fs);
  bible.Open("/m/versana.ini");
  if (!bible.IsLoaded) fuzz::Fail("fixed description not loaded");
  // Set directly: a description could not give a sign holding a line break.
  bible.ChapterSign = chapterSign;
  bible.VerseSign = verseSign;
  bible.ParagraphSkips = skips;

  std::string reference = "unchanged";
  std::string text;
  bible.GetPassage(showVerseNumbers, 1, chapter, fromVerse, toVerse, reference, text);
  const bool read = reference != "unchanged";
  if (read && reference.compare(0, 3, "Gen") != 0) fuzz::Fail("reference without the book");
  if (read && (bible.CurBook != 1 || bible.CurChapter != chapter)) fuzz::Fail("place not recorded");
  if (!read && bible.CurBook != 0) fuzz::Fail("place recorded on failure");
  return 0;
}
