// A place in the Bible that a note or a highlight belongs to: a book by its
// standard number (see bible_books.h), a chapter and a range of its verses.
// It names the same verses in every module whose books pair with it.
#pragma once

#include <string>
#include <tuple>

namespace versana {

// Chapters and verses past this are no place any module has; the limit
// keeps the numbers of a hand-edited file within int.
constexpr int kMaxPlaceNumber = 9999;

struct TPlace {
  int Book = 0;
  int Chapter = 0;
  int FromVerse = 0;
  int ToVerse = 0;  // FromVerse for one verse

  static TPlace Verse(int book, int chapter, int verse) { return {book, chapter, verse, verse}; }
  bool IsOneVerse() const { return FromVerse == ToVerse; }
  // Book, chapter and both verses within their limits, FromVerse <= ToVerse.
  bool IsValid() const;
};

// Bible order: book, chapter, first verse; the shorter range first.
inline bool operator<(const TPlace& a, const TPlace& b) {
  return std::tie(a.Book, a.Chapter, a.FromVerse, a.ToVerse) <
         std::tie(b.Book, b.Chapter, b.FromVerse, b.ToVerse);
}
inline bool operator==(const TPlace& a, const TPlace& b) {
  return std::tie(a.Book, a.Chapter, a.FromVerse, a.ToVerse) ==
         std::tie(b.Book, b.Chapter, b.FromVerse, b.ToVerse);
}
inline bool operator!=(const TPlace& a, const TPlace& b) { return !(a == b); }

// "John.3.16", or "Gen.1.1-Gen.1.3" for a range. Requires a valid place.
std::string FormatOsisPlace(const TPlace& place);
// The same at the end of `out`.
void AppendOsisPlace(std::string& out, const TPlace& place);

// Reads FormatOsisPlace's forms, and the short range "Gen.1.1-3". False for
// anything else, or a place that is not valid.
bool ParseOsisPlace(const std::string& text, TPlace& place);

// "John 3:16", "Genesis 1:1-3".
std::string EnglishReference(const TPlace& place);

// What a reference typed to list notes covers: a whole book (Chapter 0), a
// chapter (FromVerse 0) or a range of a chapter's verses.
struct TPlaceScope {
  int Book = 0;
  int Chapter = 0;
  int FromVerse = 0;
  int ToVerse = 0;
};

// Whether any verse of `place` lies in `scope`.
bool InScope(const TPlace& place, const TPlaceScope& scope);

// Splits "1 Cor 13:4-7", "John 3", "Gen" and "John.3.16" into the book's
// name and the numbers after it: false when the numbers do not read.
// Shared by the English reading below and the reading in a module's names.
bool SplitReference(const std::string& text, std::string& bookName, TPlaceScope& numbers);

// A reference in English or OSIS names (FindEnglishBook): "John 3:16",
// "John 3:16-18", "John 3", "John", "1 Cor. 13", "John.3.16". False when
// the book is not found or the numbers do not read.
bool ParseEnglishScope(const std::string& text, TPlaceScope& scope);

}  // namespace versana
