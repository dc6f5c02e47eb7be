// The notes page with 10,000 notes and 10,000 highlighted verses stored:
// from the command to the painted window, and one keystroke of its filter
// (the list narrowed and painted again), in the King James Version.
//
// Target (Release): the page open within 100 ms.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench_window.h"
#include "leak_suppressions.h"
#include "message_box.h"
#include "notes_text.h"
#include "reader_windows.h"
#include "step_times.h"

namespace {

constexpr int kEntries = 10000;
constexpr double kTargetMs = 100.0;
int runCount = 15;

// Notes on the odd verses of the first 20 of each of the first 20 chapters,
// book after book, highlights on the even ones: spread as a reader's would
// be, a few of them past a short book's chapters.
versana::TStudyNotes ManyNotes() {
  versana::TStudyNotes notes;
  int notesMade = 0, highlightsMade = 0;
  for (int book = 1; book <= 66 && (notesMade < kEntries || highlightsMade < kEntries); ++book) {
    for (int chapter = 1; chapter <= 20; ++chapter) {
      for (int verse = 1; verse <= 20; ++verse) {
        const auto place = versana::TPlace::Verse(book, chapter, verse);
        if (verse % 2 == 1 && notesMade < kEntries) {
          notes.SetNote(place, "Note " + std::to_string(notesMade++) +
                                   ": grace and truth, the word made flesh\nsecond line");
        } else if (highlightsMade < kEntries) {
          notes.SetHighlight(place, 1 + highlightsMade++ % versana::kHighlightColours);
        }
      }
    }
  }
  return notes;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  versana::SetApplicationTitle();
  const std::string module = std::string(VERSANA_PROGRAM_DIR) + "kjv/versana.ini";
  runCount = RunCount(argc, argv, runCount);
  versana::SetMessageBoxHook([](const std::string&, versana::BoxKind) {});
  QTemporaryDir dir;
  {
    const versana::TStudyNotes notes = ManyNotes();
    std::ofstream out(dir.path().toStdString() + "/notes.txt", std::ios::binary);
    out << versana::FormatNotesText(notes);
    std::printf("stored: %zu notes, %zu highlights\n", notes.AllNotes().size(),
                notes.AllHighlights().size());
  }
  versana::ReaderWindows windows;
  versana::TMainForm* shown = ShowBenchWindow(windows, dir, module);
  if (shown == nullptr) return 1;
  versana::TMainForm& form = *shown;
  auto* open = form.findChild<QAction*>("NotesPageMenu");
  auto* filter = form.findChild<QLineEdit*>("NotesFilterEdit");
  if (open == nullptr || filter == nullptr) return 1;

  Times opening;
  Times keystroke;
  for (int run = 0; run < runCount + 1; ++run) {
    form.ShowPassage(43, 3, 1, versana::kWholeChapter);
    UntilPainted();
    const Stopwatch openWatch;
    open->trigger();
    UntilPainted();
    if (run > 0) opening.Add(openWatch);  // the first run warms the caches
    // Typing "grace" one letter more: the last keystroke is the costliest
    // to compare, as every row still holds it.
    filter->setText("grac");
    UntilPainted();
    const Stopwatch keyWatch;
    filter->setText("grace");
    UntilPainted();
    if (run > 0) keystroke.Add(keyWatch);
  }
  std::printf("notes page open: wall median %.2f ms, CPU %.2f ms (%d runs); target %.0f ms: %s\n",
              opening.Wall(), opening.Cpu(), runCount, kTargetMs,
              Verdict(opening.Wall() <= kTargetMs, opening.Cpu() <= kTargetMs));
  std::printf("one filter keystroke over %d rows: wall median %.2f ms, CPU %.2f ms\n",
              2 * kEntries, keystroke.Wall(), keystroke.Cpu());
  versana::SetMessageBoxHook({});
  return opening.Wall() <= kTargetMs || opening.Cpu() <= kTargetMs ? 0 : 1;
}
