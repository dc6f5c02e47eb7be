// The notes page's list: Bible order, and the filter as one types.
#include <gtest/gtest.h>

#include "notes_list.h"

namespace versana {
namespace {

// Latin, Cyrillic and Greek capitals, including Ё and accented Greek, become lowercase. Capital
// sigma becomes σ even at the end of a word. ×, Chinese, emoji, empty text and text cut inside a
// character stay unchanged.
TEST(NotesList, FoldCaseMakesCapitalsSmallInTheReadersScripts) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"John LOVED", "john loved"},       {"ВНАЧАЛЕ Ёлка", "вначале ёлка"},
      {"ΛΌΓΟΣ Λόγος ΆΈΉΊΎΏ", "λόγοσ λόγος άέήίύώ"},     {"ÄÖ×É 太初 🕊", "äö×é 太初 🕊"},
      {"", ""},                           {"cut \xD0", "cut \xD0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldCase(c.text), c.folded) << c.text;
}

// Rows follow Bible order and carry English references. Filtered returns row indexes and matches
// folded text against both the reference and the note, as "john 3" and "1:1" show.
TEST(NotesList, RowsInBibleOrderFilteredWithoutRegardToCase) {
  TStudyNotes notes;
  notes.SetNote({43, 3, 16, 16}, "God so LOVED the world");
  notes.SetNote({1, 1, 1, 3}, "В начале");
  notes.SetNote({43, 1, 1, 1}, "the Word");
  const TNotesList list(notes);
  ASSERT_EQ(list.Rows().size(), 3u);
  EXPECT_EQ(list.Rows()[0].Reference, "Genesis 1:1-3");
  EXPECT_EQ(list.Rows()[1].Reference, "John 1:1");
  EXPECT_EQ(*list.Rows()[2].Note, "God so LOVED the world");
  const struct {
    const char* typed;
    std::vector<std::size_t> rows;
  } cases[] = {
      {"", {0, 1, 2}},    {"loved", {2}},   {"THE", {1, 2}}, {"в НАЧАЛЕ", {0}},
      {"john", {1, 2}},   {"john 3", {2}},  {"nothing", {}}, {"1:1", {0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(list.Filtered(c.typed), c.rows) << c.typed;
}

}  // namespace
}  // namespace versana
