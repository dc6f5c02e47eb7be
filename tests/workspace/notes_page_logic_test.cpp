// What the notes page lists and what the export of notes writes, decided
// without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes_export_choice.h"
#include "notes_page_rows.h"

namespace versana {
namespace {

// Names every place by its OSIS form; chapters past 2 are not in the
// module.
class FakeTexts : public TPlaceTexts {
 public:
  // References use the OSIS form, so rows read like "Gen.1.1".
  std::string Reference(const TPlace& place) override { return FormatOsisPlace(place); }
  bool Verses(const TPlace& place, std::string& text) override {
    // Chapter 3 and later give no text and false, which is how the John 3:16 note becomes a
    // missing row.
    text = place.Chapter > 2 ? std::string() : "Text of " + FormatOsisPlace(place);
    return place.Chapter <= 2;
  }
};

TPlace Verse(int book, int chapter, int verse) { return TPlace::Verse(book, chapter, verse); }

struct Expected {
  std::string reference;
  bool note;
  int colour;
  bool missing;
};

// Reduces rows to comparable values, turning the Note pointer into whether a note is attached.
std::vector<Expected> Listed(const std::vector<TNotesPageRow>& rows) {
  std::vector<Expected> listed;
  for (const TNotesPageRow& row : rows)
    listed.push_back({row.Reference, row.Note != nullptr, row.Colour, row.Missing});
  return listed;
}

// Equality and printing let EXPECT_EQ compare whole vectors of Expected and show any row that
// differs.
bool operator==(const Expected& a, const Expected& b) {
  return a.reference == b.reference && a.note == b.note && a.colour == b.colour &&
         a.missing == b.missing;
}

std::ostream& operator<<(std::ostream& out, const Expected& e) {
  return out << e.reference << (e.note ? " note" : "") << " colour " << e.colour
             << (e.missing ? " missing" : "");
}

// The braced places like {1, 1, 1, 3} are verse ranges: the note one lists as "Gen.1.1-Gen.1.3",
// and the highlight one expands to rows for Gen 1:2 and 1:3.
TStudyNotes Sample() {
  TStudyNotes notes;
  notes.SetNote(Verse(43, 3, 16), "For God so loved\nthe world");
  notes.SetNote(Verse(1, 1, 1), "In the beginning");
  notes.SetNote({1, 1, 1, 3}, "The first days");
  notes.SetNote(Verse(2, 2, 5), "The basket");
  notes.SetHighlight(Verse(1, 1, 1), 2);   // with the note on the same verse
  notes.SetHighlight({1, 1, 2, 3}, 4);     // two verses without notes
  notes.SetHighlight(Verse(66, 1, 1), 5);  // after every note
  return notes;
}

TEST(NotesPageRowsTest, NotesAndHighlightsAreListedTogetherInBibleOrder) {
  const TStudyNotes notes = Sample();
  FakeTexts texts;
  // The rows are in Bible order. The note and the colour-2 highlight on Gen 1:1 share one row, and
  // the range note follows the single verse it starts on. The colour-4 range gives one row per
  // verse, and Rev 1:1 comes last, with a colour but no note.
  const std::vector<Expected> expected = {
      {"Gen.1.1", true, 2, false},        {"Gen.1.1-Gen.1.3", true, 0, false},
      {"Gen.1.2", false, 4, false},       {"Gen.1.3", false, 4, false},
      {"Exod.2.5", true, 0, false},       {"John.3.16", true, 0, true},
      {"Rev.1.1", false, 5, false},
  };
  const std::vector<TNotesPageRow> rows = NotesPageRows(notes, texts);
  EXPECT_EQ(Listed(rows), expected);
  // The rows point at the notes themselves.
  ASSERT_EQ(rows.size(), expected.size());
  // Rows point at the notes held in the store, so rows must not outlive the TStudyNotes they came
  // from.
  EXPECT_EQ(rows[0].Note, notes.Note(Verse(1, 1, 1)));
  // The missing row, John 3:16, carries an empty verse text.
  EXPECT_EQ(rows[5].VerseText, "");

  TStudyNotes none;
  EXPECT_TRUE(NotesPageRows(none, texts).empty());
}

TEST(NotesPageRowsTest, TheFilterHoldsTypedTextAnywhereInARowWithoutRegardToCase) {
  TStudyNotes notes = Sample();
  notes.SetNote(Verse(19, 1, 1), "Блаженный Муж");
  FakeTexts texts;
  // With the added Psalm note, the rows shift as the comment below lists.
  const TNotesPageList list(NotesPageRows(notes, texts));
  // Rows: 0 Gen.1.1, 1 Gen.1.1-3, 2 Gen.1.2, 3 Gen.1.3, 4 Exod.2.5, 5 Ps.1.1,
  // 6 John.3.16, 7 Rev.1.1.
  const struct {
    std::string typed;
    NotesShown shown;
    std::vector<std::size_t> rows;
  } cases[] = {
      {"", NotesShown::Both, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"   ", NotesShown::Both, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"", NotesShown::Notes, {0, 1, 4, 5, 6}},
      {"", NotesShown::Highlights, {0, 2, 3, 7}},
      {"BASKET", NotesShown::Both, {4}},                // the note, any case
      {" basket ", NotesShown::Both, {4}},              // blanks around
      {"the world", NotesShown::Both, {6}},             // the note's second line
      {"text of exod", NotesShown::Both, {4}},          // the verse's text
      {"gen.1.1", NotesShown::Both, {0, 1}},            // the reference
      {"gen.1.1", NotesShown::Highlights, {0}},
      {"муж", NotesShown::Both, {5}},                   // Cyrillic folded
      {"БЛАЖЕННЫЙ", NotesShown::Notes, {5}},
      {"basket", NotesShown::Highlights, {}},
      {"nowhere", NotesShown::Both, {}},
  };
  // Filtered returns row indices. A blank filter matches everything, and typed text is trimmed and
  // matched without regard to case in the note, the verse text or the reference. Notes keeps rows
  // with a note (0, 1, 4, 5, 6), and Highlights keeps rows with a colour (0, 2, 3, 7). Row 0 is in
  // both.
  for (const auto& c : cases)
    EXPECT_EQ(list.Filtered(c.typed, c.shown), c.rows)
        << "'" << c.typed << "' shown " << static_cast<int>(c.shown);
}

TEST(NotesExportChoiceTest, TheDocumentHoldsTheChosenNotesAndTheNameSaysWhich) {
  const TStudyNotes notes = Sample();
  TExportSource source;
  // In a choice, book 0 stands for every book. A Markdown document opens with "# ", while the
  // plain one has no such heading.
  const std::string all = NotesExportDocument(notes, {0, ExportFormat::Markdown}, source);
  const std::string genesis = NotesExportDocument(notes, {1, ExportFormat::PlainText}, source);
  for (const char* reference : {"Genesis 1:1", "Genesis 1:1-3", "Exodus 2:5", "John 3:16"})
    EXPECT_NE(all.find(reference), std::string::npos) << reference;
  EXPECT_EQ(all.rfind("# ", 0), 0u);
  EXPECT_NE(genesis.find("Genesis 1:1-3"), std::string::npos);
  EXPECT_EQ(genesis.find("Exodus"), std::string::npos);
  EXPECT_EQ(genesis.find("# "), std::string::npos);
  // A book without notes: the title alone.
  EXPECT_EQ(NotesExportDocument(notes, {3, ExportFormat::PlainText}, source), "Notes\n");

  const struct {
    TNotesExportChoice choice;
    const char* name;
  } names[] = {
      {{0, ExportFormat::Markdown}, "notes.md"},
      {{0, ExportFormat::PlainText}, "notes.txt"},
      {{43, ExportFormat::Markdown}, "notes-John.md"},
      {{1, ExportFormat::PlainText}, "notes-Gen.txt"},
  };
  // A single book adds its OSIS name to the file name, as in "notes-John.md" for book 43.
  for (const auto& n : names) EXPECT_EQ(SuggestedExportName(n.choice), n.name) << n.name;

  // Only books with notes are listed, in order. Book 66 has a highlight and no note, so it is left
  // out.
  EXPECT_EQ(BooksWithNotes(notes), (std::vector<int>{1, 2, 43}));
}

// WithExportExtension adds the format's extension only when the last path component has none. A
// dot in a folder name or the leading dot of a hidden file does not count. An existing extension
// is kept even when it names the other format, and an empty path stays empty.
TEST(NotesExportChoiceTest, APathWithoutExtensionTakesTheFormats) {
  const struct {
    const char* path;
    ExportFormat format;
    const char* result;
  } cases[] = {
      {"/home/u/notes", ExportFormat::Markdown, "/home/u/notes.md"},
      {"/home/u/notes", ExportFormat::PlainText, "/home/u/notes.txt"},
      {"/home/u/notes.md", ExportFormat::PlainText, "/home/u/notes.md"},
      {"/home/u/my.notes/list", ExportFormat::Markdown, "/home/u/my.notes/list.md"},
      {"/home/u/.notes", ExportFormat::Markdown, "/home/u/.notes.md"},  // a hidden file's dot
      {"notes.txt", ExportFormat::Markdown, "notes.txt"},
      {"", ExportFormat::Markdown, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithExportExtension(c.path, c.format), c.result) << c.path;
}

}  // namespace
}  // namespace versana
