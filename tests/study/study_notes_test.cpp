// The notes and highlights in memory: what a chapter shows, and how this
// session's changes are made again on a file read anew.
#include <gtest/gtest.h>

#include "study_notes.h"

namespace versana {
namespace {

TEST(StudyNotes, AChapterGetsItsOwnNotesAndHighlightsOnly) {
  TStudyNotes notes;
  notes.SetNote({43, 3, 16, 16}, "loved");
  notes.SetNote({43, 3, 1, 5}, "Nicodemus");
  notes.SetNote({43, 2, 25, 25}, "before");
  notes.SetNote({43, 4, 1, 1}, "after");
  notes.SetNote({44, 3, 16, 16}, "other book");
  notes.SetHighlight({43, 3, 17, 19}, 2);
  notes.SetHighlight({43, 4, 1, 1}, 1);

  const auto chapter = notes.ChapterNotes(43, 3);
  ASSERT_EQ(chapter.size(), 2u);
  EXPECT_EQ(chapter[0].first, (TPlace{43, 3, 1, 5}));
  EXPECT_EQ(*chapter[0].second, "Nicodemus");
  EXPECT_EQ(*chapter[1].second, "loved");
  const auto highlights = notes.ChapterHighlights(43, 3);
  ASSERT_EQ(highlights.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(highlights[static_cast<std::size_t>(i)].first, TPlace::Verse(43, 3, 17 + i));
    EXPECT_EQ(highlights[static_cast<std::size_t>(i)].second, 2);
  }
  EXPECT_TRUE(notes.ChapterNotes(43, 5).empty());
  EXPECT_TRUE(notes.ChapterNotes(1, 1).empty());
}

TEST(StudyNotes, EmptyTextRemovesANoteAndColourZeroAHighlight) {
  TStudyNotes notes;
  notes.SetNote({1, 1, 1, 1}, "a");
  notes.SetHighlight({1, 1, 1, 3}, 4);
  notes.ForgetChanges();
  notes.SetNote({1, 1, 1, 1}, "");
  notes.SetHighlight({1, 1, 2, 2}, 0);
  EXPECT_EQ(notes.Note({1, 1, 1, 1}), nullptr);
  EXPECT_EQ(notes.Highlight(TPlace::Verse(1, 1, 1)), 4);
  EXPECT_EQ(notes.Highlight(TPlace::Verse(1, 1, 2)), 0);
  EXPECT_EQ(notes.Highlight(TPlace::Verse(1, 1, 3)), 4);
  EXPECT_TRUE(notes.HasChanges());
  // Removing what is not there changes nothing.
  TStudyNotes empty;
  empty.SetNote({1, 1, 1, 1}, "");
  empty.SetHighlight({1, 1, 1, 5}, 0);
  EXPECT_FALSE(empty.HasChanges());
}

TEST(StudyNotes, ChangesReplayedOnAnotherCopyKeepItsOwnEntries) {
  // Both started from one file; "disk" is what another reader saved since.
  TStudyNotes disk;
  disk.AddReadNote({1, 1, 1, 1}, "theirs, changed");
  disk.AddReadNote({1, 1, 3, 3}, "theirs, new");
  disk.AddReadNote({1, 1, 4, 4}, "both changed: theirs");
  disk.AddReadHighlight(TPlace::Verse(1, 1, 6), 3);

  TStudyNotes mine;
  mine.AddReadNote({1, 1, 1, 1}, "original");
  mine.AddReadNote({1, 1, 2, 2}, "to delete");
  mine.AddReadNote({1, 1, 4, 4}, "original");
  mine.SetNote({1, 1, 2, 2}, "");
  mine.SetNote({1, 1, 4, 4}, "both changed: mine");
  mine.SetNote({1, 1, 5, 5}, "mine, new");
  mine.SetHighlight({1, 1, 6, 6}, 0);
  mine.SetHighlight({1, 1, 7, 7}, 5);
  mine.ReplayChangesOn(disk);

  EXPECT_EQ(*disk.Note({1, 1, 1, 1}), "theirs, changed");
  EXPECT_EQ(disk.Note({1, 1, 2, 2}), nullptr);
  EXPECT_EQ(*disk.Note({1, 1, 3, 3}), "theirs, new");
  EXPECT_EQ(*disk.Note({1, 1, 4, 4}), "both changed: mine");
  EXPECT_EQ(*disk.Note({1, 1, 5, 5}), "mine, new");
  // The highlight removed here had not been read here: it was added there
  // after, and SetHighlight(0) on a verse without one records nothing.
  EXPECT_EQ(disk.Highlight(TPlace::Verse(1, 1, 6)), 3);
  EXPECT_EQ(disk.Highlight(TPlace::Verse(1, 1, 7)), 5);
  EXPECT_TRUE(disk.HasChanges());
}

}  // namespace
}  // namespace versana
