// Start-up time: from the moment a reader process is started to the first
// paint of its main text, with a module open at a remembered place. The
// parent starts the reader's start-up several times as child processes and
// reports the median; the target is under 300 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "module_list.h"
#include "reader_windows.h"
#include "settings_store.h"

namespace {

constexpr int kRuns = 9;
constexpr double kTargetMs = 300.0;

// Ends the child right after the main text's first paint.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        std::printf("painted\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

int RunChild(int argc, char* argv[], const QString& settingsFile) {
  QApplication application(argc, argv);
  versana::SetApplicationTitle();
  versana::ReaderWindows windows;
  if (!versana::CreateReaderWindows(windows, VERSANA_PROGRAM_DIR, settingsFile)) return 2;
  FirstPaint firstPaint;
  windows.MainForm->MainMemo->viewport()->installEventFilter(&firstPaint);
  windows.MainForm->show();
  return QApplication::exec();
}

// A store that reopens the default module at Genesis 1.
bool WriteSettings(const QString& file) {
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
  return store.Close();
}

}  // namespace

// A sanitizer build reports what the desktop's own libraries keep until exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

int main(int argc, char* argv[]) {
  if (argc == 3 && QString(argv[1]) == "--child") return RunChild(1, argv, argv[2]);

  QCoreApplication application(argc, argv);
  QTemporaryDir dir;
  const QString settings = dir.path() + "/Versana.ini";
  if (!dir.isValid() || !WriteSettings(settings)) {
    std::fprintf(stderr, "cannot write the settings\n");
    return 1;
  }
  std::printf("module: %s\n", versana::DefaultModuleFile(VERSANA_PROGRAM_DIR).c_str());
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {"--child", settings});
    bool painted = false;
    while (!painted && child.waitForReadyRead(10000))
      painted = child.readAll().contains("painted");
    const double ms = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    if (!painted) {
      std::fprintf(stderr, "run %d: no paint\n", run);
      return 1;
    }
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  std::printf("start to first paint: median %.1f ms, min %.1f ms, max %.1f ms (%d runs)\n",
              median, times.front(), times.back(), kRuns);
  std::printf("target %.0f ms: %s\n", kTargetMs, median < kTargetMs ? "met" : "MISSED");
  return 0;
}
