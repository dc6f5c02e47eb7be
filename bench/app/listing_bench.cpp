// The whole result list of a quick search for "the" in the King James
// Version shown coloured in the main text (the "all found verses" command),
// and what the window does with that very large text afterwards: a resize,
// a scroll step with all of it selected, a full paint.
//
// Targets (Release): command to painted window within 150 ms; one resize
// within 16 ms (one frame); a scroll step with the whole text selected
// within 5 ms; a full paint within 2 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <time.h>
#include <string>
#include <vector>

#include "ColMemo.h"
#include "message_box.h"
#include "bench_window.h"
#include "leak_suppressions.h"
#include "reader_windows.h"
#include "step_times.h"

namespace {

// Runs of each measure; the first argument after the module may change it.
int runCount = 9;
constexpr int kResizeSteps = 10;
constexpr int kScrollSteps = 10;
constexpr int kPaints = 20;

void Report(const char* what, const Times& times, double target) {
  const double wall = times.Wall();
  const double cpu = times.Cpu();
  std::printf("%-40s wall median %7.2f ms (min %7.2f), CPU median %7.2f ms (min %7.2f), %zu runs; "
              "target %5.1f ms: %s\n",
              what, wall, *std::min_element(times.wall.begin(), times.wall.end()), cpu,
              *std::min_element(times.cpu.begin(), times.cpu.end()), times.wall.size(), target,
              wall <= target ? "met" : cpu <= target ? "met in CPU time" : "MISSED");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  versana::SetApplicationTitle();
  std::string module = std::string(VERSANA_PROGRAM_DIR) + "kjv/versana.ini";
  if (argc > 1) module = argv[1];
  if (argc > 2) runCount = std::max(1, std::atoi(argv[2]));
  versana::SetMessageBoxHook([](const std::string&, versana::BoxKind) {});
  QTemporaryDir dir;
  versana::ReaderWindows windows;
  versana::TMainForm* shown = ShowBenchWindow(windows, dir, module);
  if (shown == nullptr) return 1;
  versana::TMainForm& form = *shown;
  form.QuickSearch("the");
  QApplication::processEvents();
  versana::TColorMemo& memo = *form.MainMemo;

  // The command, from the menu's click to the painted window.
  Times commandTimes;
  for (int run = 0; run < runCount; ++run) {
    form.ShowPassage(1, 1, 1, versana::kWholeChapter);
    form.QuickSearch("the");
    QApplication::processEvents();
    const Stopwatch watch;
    form.ShowAllSearchResultsMenuClick();
    UntilPainted();
    commandTimes.Add(watch);
  }
  const int lines = memo.blockCount();

  // Resizes of the window, one step at a time, each painted.
  Times resizeTimes;
  for (int run = 0; run < runCount; ++run) {
    for (int step = 1; step <= kResizeSteps; ++step) {
      const Stopwatch watch;
      form.resize(1000 - (run % 2 == 0 ? step : kResizeSteps - step) * 20, 700);
      UntilPainted();
      resizeTimes.Add(watch);
    }
  }
  form.resize(1000, 700);
  QApplication::processEvents();

  // Wheel steps (three lines each) with the whole text selected.
  memo.selectAll();
  QApplication::processEvents();
  Times scrollTimes;
  QScrollBar* bar = memo.verticalScrollBar();
  for (int run = 0; run < runCount; ++run) {
    for (int step = 0; step < kScrollSteps; ++step) {
      const Stopwatch watch;
      const QPointF at(200, 200);
      QWheelEvent wheel(at, memo.viewport()->mapToGlobal(at), QPoint(),
                        QPoint(0, run % 2 == 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(memo.viewport(), &wheel);
      UntilPainted();
      scrollTimes.Add(watch);
    }
  }

  // Full paints of the main text, at the top and deep inside the text.
  Times paintTimes;
  for (int place = 0; place < 2; ++place) {
    bar->setValue(place == 0 ? 0 : bar->maximum() / 2);
    QApplication::processEvents();
    for (int run = 0; run < kPaints; ++run) {
      const Stopwatch watch;
      memo.viewport()->repaint();
      paintTimes.Add(watch);
    }
  }
  versana::SetMessageBoxHook({});

  std::printf("\"all found verses\" of \"the\" in %s: %d lines, %d characters\n", module.c_str(),
              lines, static_cast<int>(memo.Text().size()));
  Report("command to painted window", commandTimes, 150);
  Report("one resize step, painted", resizeTimes, 16);
  Report("one scroll step, all selected, painted", scrollTimes, 5);
  Report("full paint of the main text", paintTimes, 2);
  return 0;
}
