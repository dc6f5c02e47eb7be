// Parsing typed references and finding their book.
#include <gtest/gtest.h>

#include "bible.h"
#include "fixture.h"
#include "string_procs.h"

namespace versana {
namespace {

using test::U;
using test::W;

TEST(ParseReference, AcceptedForms) {
  const struct {
    const char* text;
    const char* book;
    // With no verse given, FromVerse is 1 and ToVerse is 1000, the whole chapter.
    int chapter, from, to;
  } cases[] = {
      {"Ин 3:16", "Ин", 3, 16, 16},
      {"Ин. 3:16", "Ин.", 3, 16, 16},
      {"Ин.3:16", "Ин.", 3, 16, 16},
      {"ИН 3", "ИН", 3, 1, 1000},
      {"Иоан 3:16 - 18", "Иоан", 3, 16, 18},
      {"  Ин  3 : 16  ", "Ин", 3, 16, 16},
      {"1 Кор. 13:4-7", "1 Кор.", 13, 4, 7},
      {"1Кор 13:4", "1Кор", 13, 4, 4},
      {"Ин. 3. 16", "Ин. 3.", 16, 1, 1000},  // a second dot ends the name
      {"3:16", "", 3, 16, 16},                   // no blank, no dot: empty name
      {"Ин $A:$10", "Ин", 10, 16, 16},
      {"Ин +3:16", "Ин", 3, 16, 16},  // a sign is part of a number
  };
  for (const auto& c : cases) {
    ParsedReference ref;
    EXPECT_TRUE(ParseReference(W(c.text), ref)) << c.text;
    EXPECT_EQ(U(ref.BookName), c.book) << c.text;
    EXPECT_EQ(ref.Chapter, c.chapter) << c.text;
    EXPECT_EQ(ref.FromVerse, c.from) << c.text;
    EXPECT_EQ(ref.ToVerse, c.to) << c.text;
  }
}

TEST(ParseReference, RefusedForms) {
  const char* cases[] = {
      "",            "   ",        "Ин",          "Ин 3:",      "Ин 3:16-",  "Ин 3:-5",
      "1 Кор 13:4",  "Ин3:16",     "Ин-Ин 3:16",  "Ин 3:16,18", "Ин 3-4",    "Ин x:1",
      "Ин 3:1-2-3",  "?бог",       "Ин 99999999999:1",
      "Ин -3:16" /* the hyphen ends a verse part that is empty */, "1 Кор. 13.",
  };
  // Some forms refused here, such as "1 Кор 13:4", are accepted by FindReference below once the
  // module holds that name.
  for (const char* text : cases) {
    ParsedReference ref;
    EXPECT_FALSE(ParseReference(W(text), ref)) << "'" << text << "'";
  }
}

class BookLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    // ShortName is indexed from 1; each list holds abbreviations separated by blanks, and some of
    // them contain blanks too ("1 Кор").
    bible.BookQty = 3;
    bible.ShortName[1] = W("Быт Бытие");
    bible.ShortName[2] = W("Ин. Ин Иоан Иоанна");
    bible.ShortName[3] = W("1Кор 1Кор. 1 Кор 1 Кор.");
  }
  TBible bible;
};

TEST_F(BookLookup, MatchesWholeAbbreviationsWithoutRegardToCase) {
  const struct {
    const char* name;
    int book;
  } cases[] = {
      {"Ин", 2},   {"ИН", 2},     {"ин.", 2},    {"Иоанна", 2}, {"1 Кор", 3}, {"1 кор.", 3},
      {"1Кор", 3}, {"Ио", 0},     {"Иоанн", 0},  {"", 0},       {"Кор", 3},   {"Бытие", 1},
      {"Быт Бытие", 1}, {"Бытие Ин", 0},
  };
  // A name matches one or more whole blank-separated words of a single list: "Кор" and "Быт Бытие"
  // match, while the prefix "Ио" and "Бытие Ин", which spans two books, give 0.
  for (const auto& c : cases) EXPECT_EQ(FindBookByShortName(bible, W(c.name)), c.book) << c.name;
}

TEST_F(BookLookup, EmptyNameTakesTheFirstListWithTwoBlanksInARow) {
  EXPECT_EQ(FindBookByShortName(bible, ""), 0);
  bible.ShortName[2] = W("Ин  Иоан");
  // Two blanks in a row leave an empty word between them, which the empty name matches; book 2 is
  // the first list that holds one.
  bible.ShortName[3] = W("Кор  1Кор");
  EXPECT_EQ(FindBookByShortName(bible, ""), 2);
}

TEST_F(BookLookup, OnlyBooksUpToBookQtyAreLookedAt) {
  bible.BookQty = 2;
  EXPECT_EQ(FindBookByShortName(bible, W("1Кор")), 0);
  bible.BookQty = 1000;  // never beyond the tables
  EXPECT_EQ(FindBookByShortName(bible, W("нет")), 0);
}

// The address line reads the forms people write: a numbered book with a
// blank, and a one-chapter book's verse without its chapter (a 1 stays the
// whole chapter, as for any book: it begins with verse 1).
TEST(FindReference, NumberedAndOneChapterBooks) {
  TBible bible;
  const struct {
    const char* shortNames;
    int chapters;
  } books[] = {{"Ps Psa Psalms", 150},          {"1Cor 1Co 1 Cor 1Cor. 1 Cor.", 16},
               {"3John 3Jn 3 John 3John. 3 Jn.", 1}, {"Jude Jud", 1},
               {"Obad Ob Obadiah", 1},          {"Phlm Philem Phm", 1},
               {"Ин. Ин Иоан", 21},             {"1Ин 1 Ин", 5}};
  // Books are appended from 1 upward, each with its own chapter count, so a book's index is its
  // place in the list: Ps 1, 3 John 3, Jude 4.
  bible.BookQty = 0;
  for (const auto& b : books) {
    ++bible.BookQty;
    bible.ShortName[bible.BookQty] = W(b.shortNames);
    bible.ChapterQty[bible.BookQty] = b.chapters;
  }
  const struct {
    const char* typed;
    int book, chapter, from, to;
  } cases[] = {
      {"3 John 1", 3, 1, 1, 1000},  {"Jude 3", 4, 1, 3, 3},       {"Obad 1", 5, 1, 1, 1000},
      {"Philem 4", 6, 1, 4, 4},     {"3 John 1:4", 3, 1, 4, 4},   {"3John 1:4", 3, 1, 4, 4},
      {"3 Jn 1:14", 3, 1, 14, 14},  {"3 John 4", 3, 1, 4, 4},  {"3John 15", 3, 1, 15, 15},   {"jude 3-5", 4, 1, 3, 5},
      {"Jude 1:25", 4, 1, 25, 25},  {"Jude 1", 4, 1, 1, 1000},       {"Ps 23", 1, 23, 1, 1000},
      {"Ps 23:1-3", 1, 23, 1, 3},   {"1 Cor 13:4", 2, 13, 4, 4},  {"1 Cor. 13:4-7", 2, 13, 4, 7},
      {"1Cor 13", 2, 13, 1, 1000},  {"1  Cor 13:4", 2, 13, 4, 4}, {"Ин 3:16", 7, 3, 16, 16},
      {"1 Ин 4:8", 8, 4, 8, 8},     {"1 ин 4", 8, 4, 1, 1000},
  };
  for (const auto& c : cases) {
    ParsedReference ref;
    EXPECT_EQ(FindReference(bible, W(c.typed), ref), c.book) << c.typed;
    EXPECT_EQ(ref.Chapter, c.chapter) << c.typed;
    EXPECT_EQ(ref.FromVerse, c.from) << c.typed;
    EXPECT_EQ(ref.ToVerse, c.to) << c.typed;
  }
  // Each of these finds no book: a missing name or number, a name no list holds ("4 John", "Нет"),
  // or a verse part that is not a number.
  for (const char* typed : {"", "3", "3 John", "4 John 1", "Jude", "Jude x", "Jude 1:", "Ps",
                            "3 John 1:x", "Нет 1", "1 Нет 4:8"}) {
    ParsedReference ref;
    EXPECT_EQ(FindReference(bible, W(typed), ref), 0) << "'" << typed << "'";
  }
}

}  // namespace
}  // namespace versana
