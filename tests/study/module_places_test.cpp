// A note's place in modules of each book layout: the same verses in every
// module whose books pair, as the parallel view pairs them.
#include <gtest/gtest.h>

#include "module_places.h"

namespace versana {
namespace {

// A module of `books` books; only the layout matters here. Russian order:
// the book after Acts is James (5 chapters), otherwise Romans (16).
TBible Layout(int books, int newTestamentStart, bool russianOrder) {
  TBible bible;
  bible.BookQty = books;
  for (int b = 1; b <= books; ++b) bible.ChapterQty[static_cast<std::size_t>(b)] = 10;
  if (newTestamentStart > 0) {
    bible.ChapterQty[static_cast<std::size_t>(newTestamentStart + 5)] = russianOrder ? 5 : 16;
    if (books > 66) bible.ChapterQty[66] = 22;
  }
  return bible;
}

TEST(ModulePlaces, BooksPairWithTheirStandardNumbers) {
  const struct {
    const char* label;
    TBible bible;
    int moduleBook;
    int standard;
  } cases[] = {
      {"66 books", Layout(66, 40, false), 43, 43},
      {"66, Russian order: James after Acts", Layout(66, 40, true), 45, 59},
      {"66, Russian order: Romans after Jude", Layout(66, 40, true), 52, 45},
      {"New Testament only", Layout(27, 1, false), 4, 43},
      {"New Testament, Russian order", Layout(27, 1, true), 6, 59},
      {"Old Testament only", Layout(39, 0, false), 19, 19},
      {"with further books", Layout(77, 40, false), 70, 70},
      {"unknown layout: by number", Layout(3, 0, false), 2, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StandardBook(c.bible, c.moduleBook), c.standard) << c.label;
    EXPECT_EQ(ModuleBook(c.bible, c.standard), c.moduleBook) << c.label;
  }
  EXPECT_EQ(ModuleBook(Layout(27, 1, false), 1), 0);   // no Genesis
  EXPECT_EQ(ModuleBook(Layout(39, 0, false), 43), 0);  // no John
  EXPECT_EQ(StandardBook(Layout(66, 40, false), 67), 0);
}

}  // namespace
}  // namespace versana
