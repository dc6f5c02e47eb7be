// Book names and places as the notes file and typed references give them.
#include <gtest/gtest.h>

#include "bible_books.h"
#include "place.h"

namespace versana {
namespace {

// Checks every standard book's OSIS id both ways, and checks that FindEnglishBook finds both the
// English name and the id.
TEST(BibleBooks, EveryOsisIdentifierReadsBackAsItsBook) {
  for (int book = 1; book <= kMaxStandardPlaceBook; ++book) {
    const std::string id = OsisBookId(book);
    ASSERT_FALSE(id.empty()) << book;
    EXPECT_EQ(BookOfOsisId(id), book) << id;
    EXPECT_EQ(FindEnglishBook(EnglishBookName(book)), book) << EnglishBookName(book);
    EXPECT_EQ(FindEnglishBook(id), book) << id;
  }
  EXPECT_EQ(OsisBookId(0), "");
  EXPECT_EQ(OsisBookId(kMaxStandardPlaceBook + 1), "");
  EXPECT_EQ(OsisBookId(43), "John");
  // Book 67 has no OSIS name and is spelled "Book" plus its number.
  EXPECT_EQ(OsisBookId(67), "Book67");
}

// FindEnglishBook ignores case, a trailing dot and the space after a leading number, and it
// accepts any unique start of a name. Empty, unknown or shared starts such as "Jud", "J" and "1 C"
// give 0, as do Book0 and Book301.
TEST(BibleBooks, EnglishNamesAsPeopleTypeThem) {
  const struct {
    const char* typed;
    int book;
  } cases[] = {
      {"Genesis", 1},  {"gen", 1},       {"Gen.", 1},        {"GENESIS", 1},  {"Ex", 2},
      {"Deut", 5},     {"1 Sam", 9},     {"1Sam", 9},        {"1 samuel", 9}, {"Ps", 19},
      {"Psalm", 19},   {"Song of Songs", 22}, {"Mt", 40},    {"Matt", 40},    {"John", 43},
      {"Jn", 43},      {"1 Cor.", 46},   {"1 Corinthians", 46}, {"Phil", 50}, {"Philem", 57},
      {"1 John", 62},  {"3 Jn", 64},     {"Rev", 66},        {"Revelation", 66},
      // Starts of a single book's name.
      {"Gene", 1},     {"Lament", 25},   {"Hebr", 58},
      // Nothing, or more than one book.
      {"", 0},         {"Jud", 0},       {"1", 0},           {"Xyz", 0},      {"J", 0},
      {"1 C", 0},      {"Book0", 0},     {"Book301", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindEnglishBook(c.typed), c.book) << c.typed;
}

// A range's end may repeat the whole place or give only the verse. A one-verse range is written as
// a single verse.
TEST(OsisPlace, ReadsWhatItWritesAndRefusesTheRest) {
  const struct {
    const char* text;
    TPlace place;
    const char* written;  // null: as read
  } good[] = {
      {"John.3.16", {43, 3, 16, 16}, nullptr},
      {"Gen.1.1-Gen.1.3", {1, 1, 1, 3}, nullptr},
      {"Gen.1.1-3", {1, 1, 1, 3}, "Gen.1.1-Gen.1.3"},
      {"Gen.1.2-Gen.1.2", {1, 1, 2, 2}, "Gen.1.2"},
      {"Book67.1.1", {67, 1, 1, 1}, nullptr},
      {"Ps.119.176", {19, 119, 176, 176}, nullptr},
      {"Rev.9999.9999", {66, 9999, 9999, 9999}, nullptr},
  };
  for (const auto& c : good) {
    TPlace place;
    ASSERT_TRUE(ParseOsisPlace(c.text, place)) << c.text;
    EXPECT_EQ(place, c.place) << c.text;
    EXPECT_EQ(FormatOsisPlace(place), c.written ? c.written : c.text) << c.text;
  }
  // The parser refuses lowercase ids, and Book66, since book 66 has a name. It also refuses zeros,
  // leading zeros, signs, numbers over 9999, backward ranges, ranges leaving a chapter or book,
  // blanks and English syntax.
  const char* bad[] = {
      "",           "John",          "John.3",           "john.3.16",       "John.3.16.1",
      "John.0.1",   "John.3.0",      "John.03.16",       "John.3.16-",      "John.3.16-15",
      "Gen.1.1-Gen.2.1", "Gen.1.1-Exod.1.2", "John.10000.1", "John.3.+1", "John 3:16",
      "Book66.1.1", "John.3.16-John.3", " John.3.16",
  };
  for (const char* text : bad) {
    TPlace place;
    EXPECT_FALSE(ParseOsisPlace(text, place)) << text;
  }
}

// A zero in the scope means a whole chapter or book. OSIS spelling and surrounding blanks are also
// accepted.
TEST(EnglishScope, BooksChaptersAndVerses) {
  const struct {
    const char* typed;
    TPlaceScope scope;
  } good[] = {
      {"John 3:16", {43, 3, 16, 16}},  {"John 3:16-18", {43, 3, 16, 18}},
      {"John 3", {43, 3, 0, 0}},       {"John", {43, 0, 0, 0}},
      {"1 Cor. 13:4-7", {46, 13, 4, 7}}, {"1 John", {62, 0, 0, 0}},
      {"1 John 2", {62, 2, 0, 0}},     {"  Gen 1:1 ", {1, 1, 1, 1}},
      {"John.3.16", {43, 3, 16, 16}},  {"John.3", {43, 3, 0, 0}},
      {"Gen.1.1-Gen.1.3", {1, 1, 1, 3}},
  };
  for (const auto& c : good) {
    TPlaceScope scope;
    ASSERT_TRUE(ParseEnglishScope(c.typed, scope)) << c.typed;
    EXPECT_EQ(scope.Book, c.scope.Book) << c.typed;
    EXPECT_EQ(scope.Chapter, c.scope.Chapter) << c.typed;
    EXPECT_EQ(scope.FromVerse, c.scope.FromVerse) << c.typed;
    EXPECT_EQ(scope.ToVerse, c.scope.ToVerse) << c.typed;
  }
  // The parser refuses backward verse ranges, missing chapter or verse numbers, chapter 0 and a
  // book name shared by more than one book.
  const char* bad[] = {"", "Xyz 3:16", "John 3:18-16", "John 3:", "John :16", "John 0", "Jud 1"};
  for (const char* typed : bad) {
    TPlaceScope scope;
    EXPECT_FALSE(ParseEnglishScope(typed, scope)) << typed;
  }
}

// A place is in scope when at least one verse is shared: range 16-18 matches 18-20 and 10-16, but
// not 19-20.
TEST(EnglishScope, APlaceIsInScopeWhenAnyOfItsVersesIs) {
  const TPlace range{43, 3, 16, 18};
  EXPECT_TRUE(InScope(range, {43, 0, 0, 0}));
  EXPECT_TRUE(InScope(range, {43, 3, 0, 0}));
  EXPECT_TRUE(InScope(range, {43, 3, 18, 20}));
  EXPECT_TRUE(InScope(range, {43, 3, 10, 16}));
  EXPECT_FALSE(InScope(range, {43, 3, 19, 20}));
  EXPECT_FALSE(InScope(range, {43, 4, 0, 0}));
  EXPECT_FALSE(InScope(range, {42, 0, 0, 0}));
  EXPECT_EQ(EnglishReference(range), "John 3:16-18");
  EXPECT_EQ(EnglishReference(TPlace::Verse(62, 1, 9)), "1 John 1:9");
}

}  // namespace
}  // namespace versana
