// A chapter of one module beside the same chapter of another: rows of
// verses paired by their numbers, for the parallel view and the
// command-line tool.
#pragma once

#include <string>
#include <vector>

#include "bible.h"

namespace versana {

// The book of `other` that holds what book `book` of `bible` holds; 0 when
// `other` has no such book.
//
// Modules carry no shared book identity, so books are paired by their place
// in the 66-book canon, which is known for three layouts: 66 books (Genesis
// to Revelation, perhaps followed by more books, which pair by number with
// those of a module laid out alike), 39 (the Old Testament) and 27 (the New
// Testament). In
// either of the New Testament's two orders, the usual one (Romans after
// Acts) and the Russian Bible's (the General Epistles after Acts), told
// apart by the chapters of the book after Acts: 16 for Romans, 5 for James.
// A module of any other layout is paired by book number.
int MatchingBook(const TBible& bible, int book, const TBible& other);

// The place of `book` of `bible` in the 66-book canon in its usual order
// (1..66), by the layouts MatchingBook knows; 0 for a module of another
// layout and for a book past the canon.
int CanonicalBook(const TBible& bible, int book);

// The book of `bible` at place `canon` (1..66) of the canon; 0 when it has
// none or its layout is unknown.
int BookAtCanonPlace(const TBible& bible, int canon);

// The place of book `book` of `bible` in the 66-book canon as MatchingBook
// pairs it: its canon number, books after Revelation their own number, and
// `book` itself in a layout that cannot be placed (those pair by number).
// 0 for a book outside 1..BookQty.
int CanonBook(const TBible& bible, int book);

// One verse number of a parallel chapter. The texts are in each module's
// own code page, as GetPassage cuts them with verse numbers, without
// paragraph breaks; ShownVerse gives them as the module shows them.
struct TParallelRow {
  int Verse = 0;
  bool InFirst = false;   // the first module's chapter has this verse
  bool InSecond = false;  // the second module's chapter has this verse
  std::string First;
  std::string Second;
};

enum class ParallelStatus {
  Read,             // both chapters were read
  NoFirstChapter,   // the first module cannot give the chapter: no rows
  NoSecondBook,     // the second module has no such book: first module's rows only
  NoSecondChapter,  // the second module's book lacks the chapter or cannot be read
};

struct TParallelChapter {
  ParallelStatus Status = ParallelStatus::NoFirstChapter;
  int Chapter = 0;
  int SecondBook = 0;  // MatchingBook's answer
  // Every verse number of either chapter, ascending.
  std::vector<TParallelRow> Rows;
};

// The verses of a chapter as numbered rows: a verse line that begins with a
// number (after its markup) has that number when it is above the previous
// verse's; any other has the previous verse's number plus one. So a
// module that leaves a verse out keeps the numbers of the verses after it.
struct TNumberedVerse {
  int Verse = 0;
  std::string Text;
};
// False when `chapter` is not in `book` (as CutPassage's NoChapter).
bool NumberedVerses(const TBookText& book, int chapter, std::vector<TNumberedVerse>& verses);

// A verse of the rows as its module shows it: without its number (the text
// up to its first blank) unless the module's ShowVerseNumbers is set, as
// GetPassage does.
std::string ShownVerse(const TBible& bible, const std::string& verse);

// Chapter `chapter` of `book` of `first`, beside the matching book's
// chapter of `second`.
TParallelChapter ReadParallelChapter(const TBible& first, const TBible& second, int book,
                                     int chapter);

// The same from book texts already read; `secondBook` null when the second
// module has no matching book.
TParallelChapter PairChapters(const TBookText& firstBook, const TBookText* secondBook,
                              int chapter);

}  // namespace versana
