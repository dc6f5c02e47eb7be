// A whole-module search run through the reader's main window, against the
// same search by versana-cli, on the imported King James Version.
//
// The window's search shows its progress, lists each book's finds and lets
// the window run its events while it scans, as the reader does; the CLI
// scans and prints. Targets: the window's search within 1.5x of the CLI's
// (process start included), and Esc ending a running search within 50 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "message_box.h"
#include "qt1251.h"
#include "bench_window.h"
#include "leak_suppressions.h"
#include "reader_windows.h"
#include "step_times.h"

namespace {

constexpr int kRuns = 7;
constexpr double kRatioTarget = 1.5;
constexpr double kEscTargetMs = 50.0;
const char* const kTerm = "God";
const char* const kSlowTerm = "the unto";

// The module searched: the first argument, or the KJV beside the program.
std::string moduleFile = std::string(VERSANA_PROGRAM_DIR) + "kjv/versana.ini";
std::string ModuleFile() { return moduleFile; }

// One search of the term with the dialog's default options, as the search
// button runs it.
void RunWindowSearch(versana::TMainForm& form, const char* term = kTerm, bool wholeWords = false) {
  versana::TSearchForm& request = *versana::SearchForm;
  request.SearchText = term;
  request.ExcludeText.clear();
  request.SelectedBooksOnly = request.PhraseSearch = false;
  request.WholeWords = wholeWords;
  request.CaseSensitive = request.NewPage = false;
  form.RunSearch();
  form.Busy = false;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  versana::SetApplicationTitle();
  if (argc > 1) moduleFile = argv[1];
  // No box may wait for a click: messages are noted (and those before the
  // measurements, such as a missing language file, reported).
  QElapsedTimer clock;
  double messageAt = 0;
  bool measuring = false;
  versana::SetMessageBoxHook([&](const std::string& text, versana::BoxKind) {
    messageAt = clock.nsecsElapsed() / 1e6;
    if (!measuring) std::fprintf(stderr, "message: %s\n", text.c_str());
  });
  QTemporaryDir dir;
  versana::ReaderWindows windows;
  versana::TMainForm* shown = ShowBenchWindow(windows, dir, ModuleFile());
  if (shown == nullptr) return 1;
  versana::TMainForm& form = *shown;
  form.ShowPassage(1, 1, 1, versana::kWholeChapter);
  measuring = true;

  // The window: whole searches, with the longest wait between two turns of
  // the event loop.
  std::vector<double> windowTimes;
  double longestGap = 0;
  int found = 0;
  for (int run = 0; run < kRuns; ++run) {
    double lastTurn = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
      const double now = clock.nsecsElapsed() / 1e6;
      if (form.Bible.Searching && lastTurn > 0) longestGap = std::max(longestGap, now - lastTurn);
      lastTurn = now;
    });
    turns.start();
    clock.start();
    RunWindowSearch(form);
    windowTimes.push_back(clock.nsecsElapsed() / 1e6);
    turns.stop();
    found = form.FoundCount();
  }

  // The engine alone, in this process: the floor of the window's search.
  std::vector<double> coreTimes;
  {
    std::vector<versana::TSearchRecord> words;
    versana::PrepareSearchWords(form.Bible, kTerm, "", false, words);
    for (int run = 0; run < kRuns; ++run) {
      std::vector<versana::VerseCode> codes;
      QElapsedTimer timer;
      timer.start();
      form.Bible.ProcessEvents = nullptr;
      form.Bible.Searching = true;
      for (int book = 1; book <= form.Bible.BookQty; ++book)
        form.Bible.SearchBook(book, words, static_cast<int>(words.size()), false, false, false,
                              codes);
      form.Bible.Searching = false;
      coreTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
  }

  // The CLI: the same search, its output thrown away.
  std::vector<double> cliTimes;
  const QString cli = QCoreApplication::applicationDirPath() + "/versana-cli";
  for (int run = 0; run < kRuns; ++run) {
    QProcess child;
    child.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    child.start(cli, {"--module", versana::ToQt(ModuleFile()), "search", kTerm});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
      std::fprintf(stderr, "versana-cli failed\n");
      return 1;
    }
    cliTimes.push_back(timer.nsecsElapsed() / 1e6);
  }

  // Esc pressed while a search runs: a slower search (every verse line
  // holding "the" is tested word by word), so that the key lands inside it;
  // the time counts from the moment the key is due
  // (it waits in the queue until the window next lets events through) until
  // the search has ended and its result is reported.
  std::vector<double> escTimes;
  double pressedAt = 0;
  int delay = 0;
  for (int run = 0; run < kRuns; ++run) {
    pressedAt = 0;
    delay = 2 + run * 5;
    QTimer press;
    press.setSingleShot(true);
    QObject::connect(&press, &QTimer::timeout, [&] {
      if (!form.Bible.Searching) return;
      QWidget* focus = form.focusWidget() ? form.focusWidget() : &form;
      pressedAt = delay;
      QTest::keyClick(focus, Qt::Key_Escape);
    });
    clock.start();
    press.start(delay);
    RunWindowSearch(form, kSlowTerm, true);
    press.stop();
    if (pressedAt > 0) escTimes.push_back(messageAt - pressedAt);
  }
  versana::SetMessageBoxHook({});

  const double window = Median(windowTimes);
  const double cliMedian = Median(cliTimes);
  std::printf("search \"%s\" in %s: %d verses found\n", kTerm, ModuleFile().c_str(), found);
  std::printf("window search: median %.1f ms (min %.1f, max %.1f, %d runs)\n", window,
              *std::min_element(windowTimes.begin(), windowTimes.end()),
              *std::max_element(windowTimes.begin(), windowTimes.end()), kRuns);
  std::printf("engine alone:  median %.1f ms (in this process, no events)\n", Median(coreTimes));
  std::printf("versana-cli:   median %.1f ms (min %.1f, max %.1f, %d runs)\n", cliMedian,
              *std::min_element(cliTimes.begin(), cliTimes.end()),
              *std::max_element(cliTimes.begin(), cliTimes.end()), kRuns);
  std::printf("ratio %.2f, target %.1f: %s\n", window / cliMedian, kRatioTarget,
              window <= kRatioTarget * cliMedian ? "met" : "MISSED");
  std::printf("longest wait between event-loop turns during a search: %.2f ms\n", longestGap);
  if (escTimes.empty()) {
    std::printf("Esc: no search was still running when it was pressed\n");
  } else {
    const double worst = *std::max_element(escTimes.begin(), escTimes.end());
    std::printf("Esc to search ended and reported: median %.2f ms, worst %.2f ms (%zu presses), "
                "target %.0f ms: %s\n",
                Median(escTimes), worst, escTimes.size(), kEscTargetMs,
                worst <= kEscTargetMs ? "met" : "MISSED");
  }
  return 0;
}
