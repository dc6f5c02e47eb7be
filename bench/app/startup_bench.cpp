// Start-up time: from the moment a reader process is started until the first
// frame with its main text is drawn on the display (first_frame.h), with a
// module open at a remembered place, paired run by run with a bare Qt main window with a text edit (bare_window, built
// beside this bench). The parent starts both as child processes in turn,
// alternating which goes first, and reports the medians and the median of
// the pairs' ratios; the targets are under 300 ms and at most 1.3 times the
// bare window. The reader's child also reports where its own time went.
// With --commentary the remembered place is John 3 with the commentary pane
// open on it (Scofield's notes); --commentary-closed is the same tab with
// the pane closed, to tell the pane's share from the tab's. `--commentary
// --until-comments` times the start to the first frame that holds the
// pane's comments as well as the text (the same frame, unless the comments
// come late).
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ColMemo.h"
#include "first_frame.h"
#include "kept_tab.h"
#include "leak_suppressions.h"
#include "memory_policy.h"
#include "module_list.h"
#include "reader_windows.h"
#include "settings_store.h"
#include "step_times.h"

namespace {

constexpr int kRuns = 15;
constexpr double kTargetMs = 300.0;
constexpr double kTargetRatio = 1.3;

QElapsedTimer sinceMain;

// Milliseconds since main() began, for the child's own account.
double Now() { return sinceMain.nsecsElapsed() / 1e6; }

// Prints, before "painted", the child's phases in milliseconds since main():
// "phases APP WINDOWS SHOWN".
int RunChild(int argc, char* argv[], const QString& settingsFile, bool untilComments) {
  versana::KeepLargeBuffers();
  versana::StartHeapOnLargePages();
  QApplication application(argc, argv);
  const double app = Now();
  versana::ReaderWindows windows;
  if (!versana::PrepareReader(windows, VERSANA_PROGRAM_DIR, settingsFile)) return 2;
  // The bare window's size, so that both frames are as large.
  windows.MainForm->resize(kStartupWindowSize);
  const double created = Now();
  FirstFrame firstFrame(windows.MainForm->MainMemo->viewport(), windows.MainForm.get());
  if (untilComments) {
    // The pane's comments come just after the text's first frame; the start
    // the reader sees whole ends when they are drawn too.
    auto* comments = windows.MainForm->findChild<versana::TColorMemo*>("CommentaryMemo");
    if (comments == nullptr) return 3;
    firstFrame.AlsoWaitFor(comments->viewport(), [comments] { return !comments->Text().empty(); });
  }
  windows.MainForm->show();
  firstFrame.Watch();
  std::printf("phases %.2f %.2f %.2f\n", app, created, Now());
  std::fflush(stdout);
  return QApplication::exec();
}

struct Run {
  double ms = 0;
  std::vector<double> phases;  // the reader's only
};

// Starts `program` and times it to its "painted" line; false when it never
// painted.
bool TimeChild(const QString& program, const QStringList& arguments, Run& run) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer timer;
  timer.start();
  child.start(program, arguments);
  QByteArray output;
  bool painted = false;
  while (!painted && child.waitForReadyRead(10000)) {
    output += child.readAll();
    painted = output.contains("painted");
  }
  run.ms = timer.nsecsElapsed() / 1e6;
  child.waitForFinished(10000);
  const qsizetype at = output.indexOf("phases ");
  if (at >= 0) {
    const QList<QByteArray> fields = output.mid(at).split('\n').front().split(' ');
    for (qsizetype i = 1; i < fields.size(); ++i) run.phases.push_back(fields[i].toDouble());
  }
  return painted;
}

enum class Place { Default, JohnWithPane, JohnWithoutPane };

// A store that reopens the default module at Genesis 1, or the King James
// Version at John 3 as a kept tab, with or without the commentary pane.
bool WriteSettings(const QString& file, Place place) {
  versana::TSettingsStore store(file);
  if (!store.OpenForWriting()) return false;
  store.WriteInteger("FormLeft", 2560);
  store.WriteInteger("FormTop", 21840);
  store.WriteInteger("FormWidth", 20000);
  store.WriteInteger("FormHeight", 170000);
  store.WriteInteger("TextColor", static_cast<int>(versana::clWindowText));
  store.WriteInteger("TextBGColor", static_cast<int>(versana::clWindow));
  store.WriteInteger("TextSelColor", 0xFF);
  store.WriteString("FontName", "DejaVu Serif");
  for (const char* name : {"FontCharSet", "FontHeight", "FontPitch", "isBold", "isItalic",
                           "isUnderline", "isStrikeout", "AlwaysUseDesiredFont", "Maximized"})
    store.WriteInteger(name, 0);
  store.WriteInteger("FontSize", 14);
  store.WriteBool("RememberLastPlace", true);
  store.WriteString("LastBible", versana::DefaultModuleFile(VERSANA_PROGRAM_DIR));
  for (const char* name : {"LastBook", "LastChapter", "LastStartVerse"}) store.WriteInteger(name, 1);
  store.WriteInteger("LastFinishVerse", 1000);
  store.WriteString("LastLanguageFile", std::string(VERSANA_PROGRAM_DIR) + "russian.lng");
  if (place != Place::Default) {
    versana::TKeptTab tab;
    tab.What = versana::TKeptTab::Passage;
    tab.ModuleFile = std::string(VERSANA_PROGRAM_DIR) + "kjv/versana.ini";
    tab.Book = 43;
    tab.Chapter = 3;
    tab.CaretLine = 15;
    tab.Caption = "KJV John 3";
    tab.CommentaryShown = place == Place::JohnWithPane;
    tab.CommentaryFile = std::string(VERSANA_PROGRAM_DIR) + "scofield/versana.ini";
    store.WriteInteger("TabCount", 1);
    store.WriteInteger("CurrentTab", 0);
    store.WriteString("Tab1", versana::EncodeKeptTab(tab));
  }
  return store.Close();
}

}  // namespace

int main(int argc, char* argv[]) {
  sinceMain.start();
  if ((argc == 3 || argc == 4) && QString(argv[1]) == "--child")
    return RunChild(1, argv, argv[2], argc == 4 && QString(argv[3]) == "--until-comments");
  // For timing the child as a whole process with other tools:
  // `startup_bench --write-settings FILE [--commentary | --commentary-closed]`,
  // then `startup_bench --child FILE`.
  const auto placeNamed = [](const QString& option) {
    return option == "--commentary"          ? Place::JohnWithPane
           : option == "--commentary-closed" ? Place::JohnWithoutPane
                                             : Place::Default;
  };
  if ((argc == 3 || argc == 4) && QString(argv[1]) == "--write-settings") {
    QCoreApplication application(argc, argv);
    const Place place = placeNamed(argc == 4 ? QString(argv[3]) : QString());
    return WriteSettings(QString::fromLocal8Bit(argv[2]), place) ? 0 : 1;
  }

  const Place place = placeNamed(argc >= 2 ? QString(argv[1]) : QString());
  // With the pane open, --until-comments times the start to the frame that
  // holds the pane's comments as well as the text.
  const bool untilComments =
      place == Place::JohnWithPane && argc == 3 && QString(argv[2]) == "--until-comments";
  QCoreApplication application(argc, argv);
  QTemporaryDir dir;
  const QString settings = dir.path() + "/Versana.ini";
  if (!dir.isValid() || !WriteSettings(settings, place)) {
    std::fprintf(stderr, "cannot write the settings\n");
    return 1;
  }
  if (place != Place::Default)
    std::printf("module: kjv at John 3, the commentary pane %s%s\n",
                place == Place::JohnWithPane ? "open with scofield" : "closed",
                untilComments ? ", timed until its comments are drawn" : "");
  else
    std::printf("module: %s\n", versana::DefaultModuleFile(VERSANA_PROGRAM_DIR).c_str());
  std::vector<double> reader, bare, ratios;
  std::vector<std::vector<double>> phases(3);
  for (int run = 0; run < kRuns; ++run) {
    Run ours, theirs;
    const auto timeReader = [&] {
      QStringList arguments{"--child", settings};
      if (untilComments) arguments << "--until-comments";
      return TimeChild(QCoreApplication::applicationFilePath(), arguments, ours);
    };
    const auto timeBare = [&] { return TimeChild(BARE_WINDOW, {}, theirs); };
    // Alternating the order keeps a drift of the machine out of the ratio.
    const bool painted = run % 2 == 0 ? timeReader() && timeBare() : timeBare() && timeReader();
    if (!painted) {
      std::fprintf(stderr, "run %d: no paint\n", run);
      return 1;
    }
    reader.push_back(ours.ms);
    bare.push_back(theirs.ms);
    ratios.push_back(ours.ms / theirs.ms);
    for (std::size_t i = 0; i < phases.size() && i < ours.phases.size(); ++i)
      phases[i].push_back(ours.phases[i]);
  }
  const double median = Median(reader);
  std::printf("start to first paint: median %.1f ms, min %.1f ms, max %.1f ms (%d runs)\n",
              median, *std::min_element(reader.begin(), reader.end()),
              *std::max_element(reader.begin(), reader.end()), kRuns);
  std::printf("bare window: median %.1f ms, min %.1f ms, max %.1f ms\n", Median(bare),
              *std::min_element(bare.begin(), bare.end()),
              *std::max_element(bare.begin(), bare.end()));
  if (!phases[0].empty()) {
    std::printf("reader's own phases since main(), medians: application %.1f ms, windows created "
                "%.1f ms, shown %.1f ms\n",
                Median(phases[0]), Median(phases[1]), Median(phases[2]));
  }
  const double ratio = Median(ratios);
  std::printf("reader / bare window, median of %d pairs: %.2f (min %.2f, max %.2f)\n", kRuns,
              ratio, *std::min_element(ratios.begin(), ratios.end()),
              *std::max_element(ratios.begin(), ratios.end()));
  std::printf("target %.0f ms: %s\n", kTargetMs, median < kTargetMs ? "met" : "MISSED");
  std::printf("target %.1f x bare window: %s\n", kTargetRatio,
              ratio <= kTargetRatio ? "met" : "MISSED");
  return 0;
}
