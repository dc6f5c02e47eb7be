/*
 * Maps each book group the passage dialog lists to a range of book numbers, and picks the group
 * and list line the dialog opens on; StartingPlace takes that line as an offset into the range
 * GroupBooks returns, so both rely on the same ranges.
 */
#include "book_groups.h"

namespace versana {

BookRange GroupBooks(int group, int bookQty) {
  switch (group) {
    case bgAllBooks:
      return {1, bookQty};
    case bgOldTestament:
      return {1, 39};
    case bgNewTestament:
      return {40, 66};
    case bgApocrypha:
      return {67, bookQty};
    default:
      return {};
  }
}

PassageStart StartingPlace(const TBible& bible, int book) {
  PassageStart start;
  int line;
  if (book != -1 && bible.IsBible && bible.OldTestament) {
    // Example: book 45 falls in the New Testament (40 on), and its line is 45 - 40 = 5.
    start.Group = book >= 67 ? bgApocrypha : book >= 40 ? bgNewTestament : bgOldTestament;
    line = book - GroupBooks(start.Group, bible.BookQty).First;
  } else {
    start.Group = bgAllBooks;
    line = book == -1 ? 0 : book - 1;
  }
  const int count = GroupBooks(start.Group, bible.BookQty).Count();
  start.Line = line >= 0 && line < count ? line : -1;
  return start;
}

int ChapterCount(const TBible& bible, int book) {
  if (book < 1 || book > bible.BookQty || book > kMaxBooks) return 0;
  return bible.ChapterQty[book];
}

}  // namespace versana
