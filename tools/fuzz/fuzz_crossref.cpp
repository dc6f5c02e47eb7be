// xref.dat of arbitrary bytes: LoadCrossRefs and the chapter lookup.
#include <cstddef>
#include <cstdint>
#include <string>

#include "crossref.h"
#include "fuzz_input.h"
#include "text_file.h"

using namespace versana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MemoryFileSystem fs;
  fs.Add("/p/xref.dat", bytes);
  CrossRefTable table;
  bool failed = false;
  // The callback reports a file that cannot be read; one that exists must not trigger it.
  table.LoadCrossRefs("/p/", [&failed](const std::string&) { failed = true; }, fs);
  if (failed) fuzz::Fail("an existing file reported as unreadable");
  // Each whole six-byte record counts and trailing bytes are dropped: 20 bytes give 3 records.
  if (static_cast<std::size_t>(table.CrossRefCount()) != size / 6) fuzz::Fail("record count");

  // The chapters the file names, and numbers no byte can hold.
  fuzz::FuzzInput in(data, size);
  // The first two input bytes give a book and a chapter the file itself may hold; 256, -1 and 300
  // no byte can hold, so they must find nothing.
  const int books[] = {in.Byte(), 0, 256, -1, 300};
  const int chapters[] = {in.Byte(), 0, 256, -1};
  for (int book : books) {
    for (int chapter : chapters) {
      for (const TCrossRef& r : table.ChapterRecords(book, chapter)) {
        if (r.FromBook != book || r.FromChapter != chapter) fuzz::Fail("record of another chapter");
        int b = 0, c = 0, v = 0;
        // Packing a target into a verse code and splitting it again must give back each part.
        SplitVerseCode(MakeVerseCode(r.ToBook, r.ToChapter, r.ToVerse), b, c, v);
        if (b != r.ToBook || c != r.ToChapter || v != r.ToVerse) fuzz::Fail("verse code round trip");
      }
    }
  }
  // Missing file: the message, no records.
  CrossRefTable missing;
  failed = false;
  // A folder without xref.dat must call the callback and leave no records.
  missing.LoadCrossRefs("/nowhere/", [&failed](const std::string&) { failed = true; }, fs);
  if (!failed || missing.CrossRefCount() != 0) fuzz::Fail("missing file not reported");
  return 0;
}
