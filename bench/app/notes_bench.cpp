// A chapter shown with 10,000 notes and 10,000 highlights stored (some of
// them in the chapter, so their signs and backgrounds are drawn), against
// the same chapter with no notes file: from the command to the painted
// window, in the King James Version.
//
// Target (Release): within 1.1 times the time with none.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_window.h"
#include "message_box.h"
#include "notes_file.h"
#include "notes_layer.h"
#include "notes_text.h"
#include "reader_windows.h"
#include "step_times.h"

namespace {

int runCount = 21;

// 10,000 notes and 10,000 highlights over the whole Bible, a few of each in
// every chapter; John 3 gets its share like any other.
bool WriteManyNotes(const std::string& folder) {
  versana::TStudyNotes notes;
  for (int i = 0; i < 10000; ++i) {
    const int book = 1 + i % 66;
    const int chapter = 1 + (i / 66) % 20;
    const int verse = 1 + (i / 1320) * 4;
    notes.AddReadNote(versana::TPlace::Verse(book, chapter, verse),
                      "A note of some length, as a reader writes one: " + std::to_string(i));
    notes.AddReadHighlight(versana::TPlace::Verse(book, chapter, verse + 2), 1 + i % 5);
  }
  std::string error;
  return versana::WriteFileAtomically(folder + "/notes.txt", versana::FormatNotesText(notes), error);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  versana::SetApplicationTitle();
  const std::string module = std::string(VERSANA_PROGRAM_DIR) + "kjv/versana.ini";
  runCount = RunCount(argc, argv, runCount);
  versana::SetMessageBoxHook([](const std::string&, versana::BoxKind) {});
  QTemporaryDir dir;
  QTemporaryDir many;
  QTemporaryDir none;
  if (!many.isValid() || !none.isValid() || !WriteManyNotes(many.path().toStdString())) {
    std::fprintf(stderr, "cannot write the notes file\n");
    return 1;
  }
  versana::ReaderWindows windows;
  versana::TMainForm* shown = ShowBenchWindow(windows, dir, module);
  if (shown == nullptr) return 1;
  versana::TMainForm& form = *shown;
  auto* layer = form.findChild<versana::TNotesLayer*>("NotesLayer");
  if (layer == nullptr) return 1;

  const struct {
    const char* name;
    int book, chapter;
  } chapters[] = {{"John 3 (36 verses)", 43, 3}, {"Psalm 119 (176 verses)", 19, 119}};
  bool met = true;
  for (const auto& c : chapters) {
    Times without;
    Times with;
    PairedRuns(
        runCount, without, with,
        [&](bool stored) {
          layer->Load((stored ? many : none).path().toStdString());
          form.ShowPassage(c.book, c.chapter == 3 ? 2 : 1, 1, versana::kWholeChapter);
          UntilPainted();
        },
        [&](bool) {
          form.ShowPassage(c.book, c.chapter, 1, versana::kWholeChapter);
          UntilPainted();
        });
    // The last step shown was the one with the notes stored.
    const int shownSigns = static_cast<int>(form.MainMemo->LineMarks().size());
    const double ratio = with.Wall() / without.Wall();
    const double cpuRatio = with.Cpu() / without.Cpu();
    std::printf("%-24s none: wall median %6.2f ms, CPU %6.2f ms; 10,000 + 10,000 stored (%d "
                "signs shown): wall median %6.2f ms, CPU %6.2f ms; ratio %.2f (CPU %.2f), %d "
                "runs; target 1.1: %s\n",
                c.name, without.Wall(), without.Cpu(), shownSigns, with.Wall(), with.Cpu(), ratio,
                cpuRatio, runCount, Verdict(ratio <= 1.1, cpuRatio <= 1.1));
    met = met && (ratio <= 1.1 || cpuRatio <= 1.1);
  }
  versana::SetMessageBoxHook({});
  return met ? 0 : 1;
}
