// A topic's verses shown as a results page, and the topic list narrowed
// at each keystroke, in the main window of a whole-Bible-sized module.
// The topics are Nave's (topics.dat beside the program) when the build has
// made it, else as many generated names; either way one topic of 500
// verses is added for the page.
//
// Targets: a topic of 500 verses shown within 50 ms; the list narrowed
// within 16 ms a keystroke.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_window.h"
#include "bible_generator.h"
#include "message_box.h"
#include "step_times.h"
#include "topics.h"
#include "topics_form.h"
#include "topics_menu.h"

namespace {

constexpr int kRuns = 15;
constexpr double kPageTargetMs = 50.0;
constexpr double kKeyTargetMs = 16.0;
constexpr char kBenchTopic[] = "BENCH TOPIC OF 500 VERSES";

// The topics file the bench reads: the shipped topics when there are, and
// the topic of 500 verses spread over the Bible.
std::string TopicsBytes(bool& shipped) {
  std::vector<std::pair<std::string, std::vector<versana::TTopicPlace>>> topics;
  versana::TopicIndex index;
  if (index.Load(std::string(VERSANA_PROGRAM_DIR) + "topics.dat") == versana::TopicsStatus::Ok) {
    for (std::size_t t = 0; t < index.Count(); ++t) topics.emplace_back(index.Name(t), index.Places(t));
  } else {
    for (int t = 0; t < 4673; ++t)
      topics.emplace_back("TOPIC " + std::to_string(t) + (t % 7 == 0 ? " LOVE" : " WORD"),
                          std::vector<versana::TTopicPlace>{{1 + t % 66, 1, 1, 2}});
  }
  shipped = index.Count() > 0;
  // 500 verses, each book's first chapter from its first verse on.
  std::vector<versana::TTopicPlace> places;
  for (int i = 0; i < 500; ++i) places.push_back({1 + i % 66, 1, 1 + i / 66, 1 + i / 66});
  topics.emplace_back(kBenchTopic, places);
  return versana::TopicsFileBytes(topics);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  versana::SetApplicationTitle();
  versana::SetMessageBoxHook([](const std::string& text, versana::BoxKind) {
    std::fprintf(stderr, "message: %s\n", text.c_str());
  });
  QTemporaryDir dir;
  const std::string program = dir.path().toStdString() + "/program/";
  bool shipped = false;
  std::string module;
  QDir().mkpath(QString::fromStdString(program + "bible"));
  try {
    module = versana::bench::WriteGeneratedModule(program + "bible");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  {
    std::ofstream file(program + "topics.dat", std::ios::binary);
    file << TopicsBytes(shipped);
    if (!file) {
      std::fprintf(stderr, "cannot write %stopics.dat\n", program.c_str());
      return 1;
    }
  }
  versana::KeepLargeBuffers();
  versana::ReaderWindows windows;
  if (!versana::CreateReaderWindows(windows, program, dir.path() + "/Versana.ini")) {
    std::fprintf(stderr, "cannot create the reader's windows\n");
    return 1;
  }
  versana::TMainForm& form = *windows.MainForm;
  form.OpenModule(module);
  form.resize(1000, 700);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "the window was not shown\n");
  form.ShowPassage(43, 3, 1, versana::kWholeChapter);
  UntilPainted();

  // The first use reads the file, the first context menu indexes every
  // verse: each once a run.
  auto* topics = form.findChild<versana::TTopics*>("Topics");
  Stopwatch firstRead;
  const versana::TopicIndex* index = topics != nullptr ? topics->Index(true) : nullptr;
  if (index == nullptr) return 1;
  Times read;
  read.Add(firstRead);
  Stopwatch firstMenu;
  index->TopicsNaming(19, 23, 1);
  Times menu;
  menu.Add(firstMenu);
  std::printf("first use: the file read in %.1f ms, the verse index built in %.1f ms (wall)\n",
              read.Wall(), menu.Wall());
  const long benchTopic = index->Find(kBenchTopic);
  std::printf("%zu topics (%s)\n", index->Count(),
              shipped ? "the shipped topics.dat" : "generated, as many as Nave's");

  // The page: from the passage to the topic's page, painted.
  Times page;
  for (int run = 0; run < kRuns + 1; ++run) {
    form.HistoryBackClick();
    UntilPainted();
    Stopwatch watch;
    emit topics->TopicChosen(static_cast<std::size_t>(benchTopic));
    UntilPainted();
    form.repaint();
    if (run > 0) page.Add(watch);  // the first run warms the caches
    if (form.Page().ResultLines.size() != 500) {
      std::fprintf(stderr, "the page lists %zu verses\n", form.Page().ResultLines.size());
      return 1;
    }
  }
  std::printf("topic of %zu verses shown: median %.1f ms wall, %.1f ms CPU (target %.0f ms)\n",
              form.Page().ResultLines.size(), page.Wall(), page.Cpu(), kPageTargetMs);

  // The list: typed letter by letter, then emptied key by key; the empty
  // field lists every topic, the widest refill.
  versana::TTopicsForm& list = *topics->Form();
  list.SetIndex(*index);
  list.SetFilterText(QString());
  list.show();
  UntilPainted();
  Times keys;
  double worst = 0, worstCpu = 0;
  const char* typed = "love";
  for (int run = 0; run < kRuns / 3 + 1; ++run) {
    std::vector<int> strokes;
    for (const char* c = typed; *c != '\0'; ++c) strokes.push_back(*c);
    for (const char* c = typed; *c != '\0'; ++c) strokes.push_back(Qt::Key_Backspace);
    for (const int key : strokes) {
      Stopwatch watch;
      if (key == Qt::Key_Backspace)
        QTest::keyClick(list.FilterEdit, Qt::Key_Backspace);
      else
        QTest::keyClick(list.FilterEdit, static_cast<char>(key));
      list.repaint();
      if (key == 'e' && list.TopicList->count() >= static_cast<int>(index->Count())) {
        std::fprintf(stderr, "typing did not narrow the list\n");
        return 1;
      }
      if (run > 0) {
        keys.Add(watch);
        worst = std::max(worst, keys.wall.back());
        worstCpu = std::max(worstCpu, keys.cpu.back());
      }
    }
  }
  if (list.TopicList->count() != static_cast<int>(index->Count())) {
    std::fprintf(stderr, "the emptied field does not list every topic\n");
    return 1;
  }
  std::printf("topic list narrowed a keystroke: median %.2f ms wall, %.2f ms CPU, "
              "slowest %.2f ms wall, %.2f ms CPU (target %.0f ms)\n",
              keys.Wall(), keys.Cpu(), worst, worstCpu, kKeyTargetMs);
  list.hide();
  const bool met = page.Wall() <= kPageTargetMs && keys.Wall() <= kKeyTargetMs;
  std::printf("%s\n", met ? "targets met" : "targets NOT met");
  return 0;
}
