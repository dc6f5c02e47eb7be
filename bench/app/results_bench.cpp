// Switching to a reading page that holds a very long results list: the
// time from the tab change to the painted window, and what the entries
// cost in memory. For comparison, what filling a list widget item by item
// with the same entries takes (how the page was shown before its list read
// the page's own entries).
//
// Target: switching to a page with 500,000 results within 16 ms (one frame).
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "crossref.h"
#include "message_box.h"
#include "bench_window.h"
#include "leak_suppressions.h"
#include "reader_windows.h"
#include "step_times.h"

namespace {

constexpr int kEntries = 500000;
constexpr int kRuns = 15;
constexpr double kTargetMs = 16.0;

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  versana::SetApplicationTitle();
  versana::SetMessageBoxHook([](const std::string& text, versana::BoxKind) {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  });
  QTemporaryDir dir;
  versana::ReaderWindows windows;
  versana::TMainForm* shown = ShowBenchWindow(windows, dir, std::string());
  if (shown == nullptr) return 1;
  versana::TMainForm& form = *shown;

  // Tab 1: a results page of kEntries entries, as a search leaves it.
  form.AddWindowButtonClick();
  versana::TBiblePage& page = form.Page();
  page.FoundVerses.reserve(kEntries);
  page.ResultLines.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    const int book = 1 + (i / 30000) % 66, chapter = 1 + (i / 150) % 200, verse = 1 + i % 150;
    const versana::VerseCode code = versana::MakeVerseCode(book, chapter, verse);
    page.FoundVerses.push_back(code);
    page.ResultLines.push_back(
        {"Gen" + std::to_string(chapter) + ":" + std::to_string(verse), code});
  }
  page.ResultRow = 0;
  form.ShowPageContent(versana::pmSearchResults, false);

  // Tab 0 -> tab 1 as a tab click does it, then everything the change
  // leaves to do until the window is painted.
  std::vector<double> times;
  for (int run = 0; run < kRuns + 1; ++run) {
    form.MemoPages->setCurrentIndex(0);
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    form.MemoPages->setCurrentIndex(1);
    QApplication::processEvents();
    form.repaint();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (run > 0) times.push_back(ms);  // the first run warms the caches
    if (form.ResultsListBox->count() != kEntries) {
      std::fprintf(stderr, "the list shows %d entries\n", form.ResultsListBox->count());
      return 1;
    }
  }

  // The old way: one list widget item per entry, filled on every switch;
  // a tenth of the entries, once (the whole takes minutes).
  constexpr int kWidgetEntries = kEntries / 10;
  double widgetMs = 0;
  {
    QListWidget list;
    list.setUniformItemSizes(true);
    QElapsedTimer clock;
    clock.start();
    list.setUpdatesEnabled(false);
    for (int i = 0; i < kWidgetEntries; ++i) {
      const versana::ResultLine& line = page.ResultLines[static_cast<std::size_t>(i)];
      auto* item = new QListWidgetItem(QString::fromStdString(line.Text), &list);
      item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(line.Code));
    }
    list.setUpdatesEnabled(true);
    widgetMs = clock.nsecsElapsed() / 1e6;
  }

  const double median = Median(times);
  std::printf("switch to a page of %d results: median %.2f ms (min %.2f, max %.2f, %d runs), "
              "target %.0f ms: %s\n",
              kEntries, median, *std::min_element(times.begin(), times.end()),
              *std::max_element(times.begin(), times.end()), kRuns, kTargetMs,
              median <= kTargetMs ? "met" : "MISSED");
  std::printf("entries held by the page: %zu bytes each (text %zu bytes inline), none by the "
              "list\n",
              sizeof(versana::ResultLine), sizeof(std::string));
  std::printf("for comparison, filling a list widget item by item with %d entries: %.0f ms\n",
              kWidgetEntries, widgetMs);
  return 0;
}
