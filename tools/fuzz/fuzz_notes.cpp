// A notes file of arbitrary bytes: reading it never fails but by refusing
// it whole; what is written back reads as the same notes, highlights and
// kept lines, and is written the same again, so a save never changes the
// user's file beyond what was asked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "notes_text.h"

using namespace versana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TStudyNotes notes;
  const TNotesTextResult read = ParseNotesText(bytes, notes);
  if (read.Status != NotesTextStatus::Read) {
    if (!notes.AllNotes().empty() || !notes.AllHighlights().empty() || notes.UnknownLines().size() != 0)
      fuzz::Fail("a refused file left notes behind");
    return 0;
  }
  if (static_cast<std::size_t>(read.UnknownLines) != notes.UnknownLines().size())
    fuzz::Fail("the count of kept lines is not what was kept");
  const std::string written = FormatNotesText(notes);
  std::size_t bad = 0;
  if (!IsValidUtf8(written, bad)) fuzz::Fail("the written file is not UTF-8");
  // Every entry and every kept line has a line of its own, after the header.
  const std::size_t lines = 1 + notes.AllNotes().size() + notes.AllHighlights().size() +
                            notes.UnknownLines().size();
  std::size_t breaks = 0;
  for (char c : written) breaks += c == '\n';
  if (breaks != lines) fuzz::Fail("a note or a kept line is not one line of the file");

  TStudyNotes again;
  const TNotesTextResult reread = ParseNotesText(written, again);
  if (reread.Status != NotesTextStatus::Read) fuzz::Fail("the written file cannot be read");
  if (again.AllNotes() != notes.AllNotes()) fuzz::Fail("a note changed on its way through the file");
  if (again.AllHighlights() != notes.AllHighlights()) fuzz::Fail("a highlight changed");
  if (again.UnknownLines().size() != notes.UnknownLines().size()) fuzz::Fail("a kept line was lost");
  if (FormatNotesText(again) != written) fuzz::Fail("a second save wrote another file");
  return 0;
}
