// Ends a test's reader windows in the order the application does.
#pragma once

#include "reader_windows.h"

namespace versana {

// Dialogs first: the main window holds them as its children.
inline void CloseReaderWindows(ReaderWindows& windows) {
  windows.HelpForm.reset();
  windows.ConfigForm.reset();
  windows.PickBibleForm.reset();
  windows.PassageForm.reset();
  windows.SearchForm.reset();
  windows.MainForm.reset();
}

}  // namespace versana
