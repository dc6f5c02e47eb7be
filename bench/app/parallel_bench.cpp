// A chapter shown beside the same chapter of a second module, against the
// same chapter shown alone: from the command to the painted window, in the
// King James Version with the World English Bible beside it.
//
// Target (Release): the parallel chapter within twice the time of the
// chapter alone.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>
#include <vector>

#include "message_box.h"
#include "bench_window.h"
#include "leak_suppressions.h"
#include "reader_windows.h"
#include "step_times.h"

namespace {

int runCount = 21;

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  versana::SetApplicationTitle();
  const std::string first = std::string(VERSANA_PROGRAM_DIR) + "kjv/versana.ini";
  const std::string second = std::string(VERSANA_PROGRAM_DIR) + "web/versana.ini";
  runCount = RunCount(argc, argv, runCount);
  versana::SetMessageBoxHook([](const std::string&, versana::BoxKind) {});
  QTemporaryDir dir;
  versana::ReaderWindows windows;
  versana::TMainForm* shown = ShowBenchWindow(windows, dir, first);
  if (shown == nullptr) return 1;
  versana::TMainForm& form = *shown;

  const struct {
    const char* name;
    int book, chapter;
  } chapters[] = {{"John 3 (36 verses)", 43, 3}, {"Psalm 119 (176 verses)", 19, 119}};
  bool met = true;
  for (const auto& c : chapters) {
    Times alone;
    Times beside;
    PairedRuns(
        runCount, alone, beside,
        [&](bool parallel) {
          form.Page().ParallelModuleFile = parallel ? second : std::string();
          form.ShowPassage(c.book, c.chapter == 3 ? 2 : 1, 1, versana::kWholeChapter);
          UntilPainted();
        },
        [&](bool) {
          form.ShowPassage(c.book, c.chapter, 1, versana::kWholeChapter);
          UntilPainted();
        });
    const double ratio = beside.Wall() / alone.Wall();
    const double cpuRatio = beside.Cpu() / alone.Cpu();
    std::printf("%-24s alone: wall median %6.2f ms, CPU %6.2f ms; beside web: wall median %6.2f "
                "ms, CPU %6.2f ms; ratio %.2f (CPU %.2f), %d runs; target 2: %s\n",
                c.name, alone.Wall(), alone.Cpu(), beside.Wall(), beside.Cpu(), ratio, cpuRatio,
                runCount, Verdict(ratio <= 2, cpuRatio <= 2));
    met = met && (ratio <= 2 || cpuRatio <= 2);
  }
  versana::SetMessageBoxHook({});
  return met ? 0 : 1;
}
