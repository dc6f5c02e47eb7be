/*
 * Reads and writes Bible places as OSIS text ("John.3.16" or "John.3.16-John.3.18") and as English
 * references ("John 3:16-18"). It also tests whether a place falls in a book, chapter or verse
 * scope, and splits a typed reference into a book name and numbers. Parsers write their output
 * only on success. A place is checked with IsValid before it is returned, and a range never
 * crosses a chapter.
 */
#include "place.h"

#include <cctype>
#include <vector>

#include "bible_books.h"

namespace versana {
namespace {

// A decimal number of 1..kMaxPlaceNumber making up all of `text`.
bool PlaceNumber(const std::string& text, int& value) {
  // Accepts 1 to 4 digits with no leading zero, so "0", "007" and "12345" are rejected.
  if (text.empty() || text.size() > 4 || text[0] == '0') return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  // Starts with one empty part, so n separators always give n+1 parts: "a..b" gives {"a", "", "b"}
  // and "" gives {""}.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// "Book.Chapter.Verse" into its numbers. Read for every line of the notes
// file, so it cuts no strings but the book's identifier.
bool ParseOsisVerse(const std::string& text, int& book, int& chapter, int& verse) {
  const std::size_t first = text.find('.');
  if (first == std::string::npos) return false;
  const std::size_t second = text.find('.', first + 1);
  // Exactly two dots: "John.3" and "John.3.16.1" both fail.
  if (second == std::string::npos || text.find('.', second + 1) != std::string::npos) return false;
  return (book = BookOfOsisId(text.substr(0, first))) != 0 &&
         PlaceNumber(text.substr(first + 1, second - first - 1), chapter) &&
         PlaceNumber(text.substr(second + 1), verse);
}

std::string Trimmed(const std::string& text) {
  std::size_t from = 0, to = text.size();
  while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
  while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
  return text.substr(from, to - from);
}

}  // namespace

bool TPlace::IsValid() const {
  // A place with its verses reversed, such as 18 to 16, is invalid.
  return Book >= 1 && Book <= kMaxStandardPlaceBook && Chapter >= 1 && Chapter <= kMaxPlaceNumber &&
         FromVerse >= 1 && FromVerse <= ToVerse && ToVerse <= kMaxPlaceNumber;
}

void AppendOsisPlace(std::string& out, const TPlace& place) {
  const auto chapter = [&] {
    out += OsisBookId(place.Book);
    out += '.';
    out += std::to_string(place.Chapter);
    out += '.';
  };
  // A range repeats the book and chapter, so {John 3:16-18} is written "John.3.16-John.3.18".
  chapter();
  out += std::to_string(place.FromVerse);
  if (!place.IsOneVerse()) {
    out += '-';
    chapter();
    out += std::to_string(place.ToVerse);
  }
}

std::string FormatOsisPlace(const TPlace& place) {
  std::string text;
  AppendOsisPlace(text, place);
  return text;
}

bool ParseOsisPlace(const std::string& text, TPlace& place) {
  const std::size_t dash = text.find('-');
  TPlace read;
  // With no dash, substr(0, npos) takes the whole text.
  if (!ParseOsisVerse(text.substr(0, dash), read.Book, read.Chapter, read.FromVerse)) return false;
  read.ToVerse = read.FromVerse;
  if (dash != std::string::npos) {
    const std::string end = text.substr(dash + 1);
    int book = 0, chapter = 0;
    // The end may be a bare verse ("John.3.16-18") or a full reference, which must name the same
    // book and chapter. "John.3.16-John.4.2" is therefore refused.
    if (PlaceNumber(end, read.ToVerse)) {
      book = read.Book;
      chapter = read.Chapter;
    } else if (!ParseOsisVerse(end, book, chapter, read.ToVerse)) {
      return false;
    }
    // A range stays within its chapter: that is what a page shows and
    // selects.
    if (book != read.Book || chapter != read.Chapter) return false;
  }
  if (!read.IsValid()) return false;
  place = read;
  return true;
}

std::string EnglishReference(const TPlace& place) {
  std::string text = EnglishBookName(place.Book) + " " + std::to_string(place.Chapter) + ":" +
                     std::to_string(place.FromVerse);
  if (!place.IsOneVerse()) text += "-" + std::to_string(place.ToVerse);
  return text;
}

bool InScope(const TPlace& place, const TPlaceScope& scope) {
  // A scope Chapter of 0 covers the whole book, and a FromVerse of 0 the whole chapter.
  if (place.Book != scope.Book) return false;
  if (scope.Chapter == 0) return true;
  if (place.Chapter != scope.Chapter) return false;
  if (scope.FromVerse == 0) return true;
  // Overlap, not containment: place 3:15-17 lies in scope 3:16-16 because 15 <= 16 and 17 >= 16.
  return place.FromVerse <= scope.ToVerse && place.ToVerse >= scope.FromVerse;
}

bool SplitReference(const std::string& typed, std::string& bookName, TPlaceScope& numbers) {
  const std::string text = Trimmed(typed);
  numbers = TPlaceScope();
  // OSIS: "John.3.16", "John.3".
  TPlace place;
  if (ParseOsisPlace(text, place)) {
    // The book is returned by its OSIS identifier, and the numbers leave the book at 0 for the
    // caller to look it up.
    bookName = OsisBookId(place.Book);
    numbers = {0, place.Chapter, place.FromVerse, place.ToVerse};
    return true;
  }
  const std::vector<std::string> dotted = Split(text, '.');
  // Catches "John.3", which ParseOsisPlace refuses for lack of a verse.
  if (dotted.size() == 2 && BookOfOsisId(dotted[0]) != 0) {
    bookName = dotted[0];
    return PlaceNumber(dotted[1], numbers.Chapter);
  }
  // The numbers are what follows the last blank when it starts with a
  // digit; a leading number belongs to the book's name ("1 John").
  const std::size_t blank = text.find_last_of(" \t");
  // `text` is trimmed, so a blank is never its last character and text[blank + 1] exists. "1 John"
  // has a letter after its blank and stays whole as the book name.
  if (blank == std::string::npos || !std::isdigit(static_cast<unsigned char>(text[blank + 1]))) {
    bookName = text;
    return !text.empty();
  }
  // For example, "1 John 3:16-18" gives book "1 John", chapter 3 and verses 16 to 18. "John 3"
  // gives the chapter only.
  bookName = Trimmed(text.substr(0, blank));
  const std::string numberText = text.substr(blank + 1);
  const std::size_t colon = numberText.find(':');
  if (colon == std::string::npos) return PlaceNumber(numberText, numbers.Chapter);
  if (!PlaceNumber(numberText.substr(0, colon), numbers.Chapter)) return false;
  const std::string verses = numberText.substr(colon + 1);
  const std::size_t dash = verses.find('-');
  if (!PlaceNumber(verses.substr(0, dash), numbers.FromVerse)) return false;
  numbers.ToVerse = numbers.FromVerse;
  if (dash != std::string::npos && !PlaceNumber(verses.substr(dash + 1), numbers.ToVerse)) return false;
  // Reversed verses such as "John 3:18-16" are refused.
  return numbers.FromVerse <= numbers.ToVerse;
}

bool ParseEnglishScope(const std::string& text, TPlaceScope& scope) {
  std::string bookName;
  TPlaceScope numbers;
  if (!SplitReference(text, bookName, numbers)) return false;
  const int book = FindEnglishBook(bookName);
  // An unknown book name gives 0, and `scope` is then left as it was.
  if (book == 0) return false;
  scope = numbers;
  scope.Book = book;
  return true;
}

}  // namespace versana
