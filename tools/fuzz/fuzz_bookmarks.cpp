// A bookmarks file of arbitrary bytes: reading it never fails, and what the
// reader writes back reads as the same list and is written the same again,
// so a save never changes the user's file beyond what was asked.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "bookmarks.h"
#include "fuzz_input.h"

using namespace versana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBookmarks bookmarks;
  bookmarks.Parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const QByteArray written = bookmarks.Format();

  TBookmarks again;
  again.Parse(written);
  if (again.Items().size() != bookmarks.Items().size()) fuzz::Fail("a save changed the number of bookmarks");
  for (std::size_t i = 0; i < again.Items().size(); ++i) {
    const TBookmark& a = bookmarks.Items()[i];
    const TBookmark& b = again.Items()[i];
    // A name is written cleaned of tabs and line breaks.
    if (CleanBookmarkName(a.Name) != b.Name || a.ModuleFile != b.ModuleFile || a.Book != b.Book ||
        a.Chapter != b.Chapter || a.FromVerse != b.FromVerse || a.ToVerse != b.ToVerse)
      fuzz::Fail("a bookmark changed on its way through the file");
  }
  // Lines that are not bookmarks, CR CR line ends among them, come back as
  // they were read.
  if (again.Format() != written) fuzz::Fail("a second save wrote another file");
  return 0;
}
