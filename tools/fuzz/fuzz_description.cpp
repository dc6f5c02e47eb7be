// A module description of arbitrary bytes: Open, ReadDescription and
// ReadModuleName must give a result or IntegerValueError, never more books
// than the tables hold; a loaded module must then serve passages.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bible.h"
#include "fuzz_input.h"
#include "text_file.h"

using namespace versana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MemoryFileSystem fs;
  fs.Add("/m/versana.ini", bytes);
  // Whatever the PathName lines say, some of them may name these: the
  // last two only in another case, through a backslash or, for a 1251
  // name, as UTF-8.
  fs.Add("/m/01.txt", "<h4>1\r\n<p>1 a\r\n<p>2 b\r\n");
  fs.Add("/m/Books/Gen.txt", "<h4>1\r\n<p>1 a\r\n");
  fs.Add("/m/\xD0\x9A\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB0.txt", "<h4>1\r\n<p>1 a\r\n");

  ReadModuleName("/m/versana.ini", fs);

  TBible bible(fs);
  try {
    bible.Open("/m/versana.ini");
  } catch (const IntegerValueError&) {
    return 0;
  }
  if (bible.BookQty < 0 || bible.BookQty > kMaxBooks) fuzz::Fail("BookQty outside 0..300");
  if (!bible.IsLoaded) return 0;
  for (int book = 0; book <= bible.BookQty + 1; ++book) {
    std::string reference;
    std::string text;
    bible.GetPassage(bible.ShowVerseNumbers, book, 1, 1, kWholeChapter, reference, text);
  }
  bible.FoldText(bytes);
  bible.DesiredFontFile();
  return 0;
}
