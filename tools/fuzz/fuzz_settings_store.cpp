// The settings store read from a file of arbitrary bytes: every read the
// reader makes at start-up, by its names and by names in other letter cases.
// Reads only; a store that cannot be read must still give answers.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fuzz_input.h"
#include "settings_store.h"

using namespace versana;

namespace {

const char* const kNames[] = {
    "FormWidth", "FormHeight", "FormLeft", "FormTop", "Maximized", "FontSize", "FontName",
    "FontColor", "BackgroundColor", "RememberLastPlace", "LastBible", "TabCount", "Tab0",
    "Tab1", "CurrentTab", "LANGUAGE", "fontsize", "AlwaysUseDesiredFont", "", "NoSuchValue"};

// One folder a process (the fuzzer's jobs may run side by side), removed at
// the end.
const QString& StoreFolder() {
  static const QString folder = [] {
    const QString path = QDir::tempPath() + "/versana-fuzz-settings-" + QString::number(::getpid());
    QDir().mkpath(path);
    std::atexit([] { QDir(StoreFolder()).removeRecursively(); });
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString path = StoreFolder() + "/Versana.ini";
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fuzz::Fail("cannot write the store file");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  {
    TSettingsStore store(path);
    store.OpenForReading();
    for (const char* name : kNames) {
      int number = 0;
      store.TryReadInteger(name, number);
      bool flag = false;
      store.TryReadBool(name, flag);
      store.ReadString(name);
      try {
        store.ReadInteger(name);
      } catch (const SettingsReadError&) {
      }
    }
  }
  return 0;
}
