// Notes exported to Markdown and plain text.
#include <gtest/gtest.h>

#include "notes_export.h"

namespace versana {
namespace {

// Three notes are set out of Bible order: John 3:16, Genesis 1:1-3, then John 4:1. The first note
// holds a blank line, so each export must keep its paragraphs apart.
TStudyNotes Sample() {
  TStudyNotes notes;
  notes.SetNote({43, 3, 16, 16}, "loved\n\nthe world");
  notes.SetNote({1, 1, 1, 3}, "beginning");
  notes.SetNote({43, 4, 1, 1}, "Samaria");
  return notes;
}

// A zero field widens the scope, so {43,0,0,0} takes both John notes. {43,3,1,15} stops short of
// verse 16 and finds nothing, while {1,1,3,9} overlaps Genesis 1:1-3 at verse 3 and finds one
// note.
TEST(NotesExport, ScopesSelectNotesInBibleOrder) {
  const TStudyNotes notes = Sample();
  const struct {
    TPlaceScope scope;
    std::size_t count;
  } cases[] = {
      {{0, 0, 0, 0}, 3}, {{43, 0, 0, 0}, 2}, {{43, 3, 0, 0}, 1}, {{43, 3, 1, 15}, 0},
      {{1, 1, 3, 9}, 1}, {{2, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NotesInScope(notes, c.scope).size(), c.count)
        << c.scope.Book << " " << c.scope.Chapter << ":" << c.scope.FromVerse;
  }
  // A default scope takes every note, and the result is sorted: Genesis comes first and John 4
  // comes last.
  const auto all = NotesInScope(notes, {});
  EXPECT_EQ(all[0].first.Book, 1);
  EXPECT_EQ(all[2].first.Chapter, 4);
}

TEST(NotesExport, MarkdownAndPlainText) {
  const TStudyNotes notes = Sample();
  const auto selected = NotesInScope(notes, {43, 3, 0, 0});
  TExportSource source;
  source.VerseText = [](const TPlace&) { return std::string("For God so loved the world"); };
  // In Markdown, the verse is quoted with "> " and the note's first line gets two trailing spaces
  // before its break. In plain text, the verse is indented by four spaces.
  EXPECT_EQ(ExportNotes(selected, ExportFormat::Markdown, source),
            "# Notes\n\n## John 3:16\n\n> For God so loved the world\n\nloved  \n\nthe world\n");
  EXPECT_EQ(ExportNotes(selected, ExportFormat::PlainText, source),
            "Notes\n\nJohn 3:16\n    For God so loved the world\nloved\n\nthe world\n");
  // With no VerseText, the quoted verse line is left out, and a Reference function replaces the
  // English heading.
  source.VerseText = nullptr;
  source.Reference = [](const TPlace&) { return std::string("Ин3:16"); };
  EXPECT_EQ(ExportNotes(selected, ExportFormat::PlainText, source),
            "Notes\n\nИн3:16\nloved\n\nthe world\n");
}

}  // namespace
}  // namespace versana
