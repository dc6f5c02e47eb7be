// The groups of books the passage dialog offers, and where it opens.
#pragma once

#include "bible.h"

namespace versana {

// Positions in the group list.
enum BookGroup { bgAllBooks = 0, bgOldTestament = 1, bgNewTestament = 2, bgApocrypha = 3 };

// Book numbers First..Last in rising order; empty when Last < First.
struct BookRange {
  int First = 1;
  int Last = 0;
  int Count() const { return Last < First ? 0 : Last - First + 1; }
};

// The books group `group` lists: all books 1..bookQty, the Old Testament
// 1..39, the New Testament 40..66 (both whatever bookQty is), the
// Apocrypha 67..bookQty. Empty for any other group.
BookRange GroupBooks(int group, int bookQty);

// How the dialog opens for the book of the current page.
struct PassageStart {
  int Group = bgAllBooks;  // the group whose books are listed
  int Line = -1;           // the line to select; -1: none
};

// For a Bible with the Old Testament and a book other than -1: the group
// of that book (67 on: Apocrypha, 40 on: New Testament, else Old) and its
// line in it. Otherwise all books, line book - 1 (the first for -1). Line
// is -1 when the book is not among the listed ones.
PassageStart StartingPlace(const TBible& bible, int book);

// The chapter count of `book`; 0 for a book outside 1..BookQty.
int ChapterCount(const TBible& bible, int book);

}  // namespace versana
