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
  for (const char* text : cases) {
    ParsedReference ref;
    EXPECT_FALSE(ParseReference(W(text), ref)) << "'" << text << "'";
  }
}

class BookLookup : public ::testing::Test {
 protected:
  void SetUp() override {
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
  for (const auto& c : cases) EXPECT_EQ(FindBookByShortName(bible, W(c.name)), c.book) << c.name;
}

TEST_F(BookLookup, EmptyNameTakesTheFirstListWithTwoBlanksInARow) {
  EXPECT_EQ(FindBookByShortName(bible, ""), 0);
  bible.ShortName[2] = W("Ин  Иоан");
  bible.ShortName[3] = W("Кор  1Кор");
  EXPECT_EQ(FindBookByShortName(bible, ""), 2);
}

TEST_F(BookLookup, OnlyBooksUpToBookQtyAreLookedAt) {
  bible.BookQty = 2;
  EXPECT_EQ(FindBookByShortName(bible, W("1Кор")), 0);
  bible.BookQty = 1000;  // never beyond the tables
  EXPECT_EQ(FindBookByShortName(bible, W("нет")), 0);
}

}  // namespace
}  // namespace versana
