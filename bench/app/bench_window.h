// The reader's windows as the window benchmarks use them: the reader's
// memory policy, settings in a temporary folder, the main window shown at
// 1000 x 700, a module open.
#pragma once

#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <string>

#include "memory_policy.h"
#include "reader_windows.h"

// Makes the windows in `windows` with their settings in `dir`, opens
// `module` (empty: the module a first start opens) and shows the main
// window. Null, with the reason on stderr, when that cannot be done.
inline versana::TMainForm* ShowBenchWindow(versana::ReaderWindows& windows,
                                           const QTemporaryDir& dir, const std::string& module) {
  versana::KeepLargeBuffers();
  if (!dir.isValid() ||
      !versana::CreateReaderWindows(windows, VERSANA_PROGRAM_DIR, dir.path() + "/Versana.ini")) {
    std::fprintf(stderr, "cannot create the reader's windows\n");
    return nullptr;
  }
  versana::TMainForm& form = *windows.MainForm;
  if (!module.empty()) {
    form.OpenModule(module);
    if (!form.Bible.IsLoaded) {
      std::fprintf(stderr, "%s is missing; build the target `modules` first\n", module.c_str());
      return nullptr;
    }
  }
  form.resize(1000, 700);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "the window was not shown\n");
  return &form;
}

// Handles the events now pending, the paints they cause included.
inline void UntilPainted() {
  QApplication::processEvents();
  QApplication::processEvents();
}
