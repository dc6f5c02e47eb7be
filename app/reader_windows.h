// The reader's windows, created once in their order: the main window (its
// instance guard first, then its creation handler), then the dialogs.
#pragma once

#include <memory>
#include <string>

#include "config.h"
#include "main_form.h"
#include "passage.h"
#include "pickbible.h"
#include "quickhelp.h"
#include "search.h"

namespace versana {

struct ReaderWindows {
  // Declared in creation order; destroyed in reverse, the main window last.
  std::unique_ptr<TMainForm> MainForm;
  std::unique_ptr<TSearchForm> SearchForm;
  std::unique_ptr<TPassageForm> PassageForm;
  std::unique_ptr<TPickBibleForm> PickBibleForm;
  std::unique_ptr<TConfigForm> ConfigForm;
  std::unique_ptr<THelpForm> HelpForm;
};

// The application's title before a language names it.
void SetApplicationTitle();

// The desktop entry the windows belong to; set before any window is made.
void SetDesktopEntry();

// The icon of every window (the desktop icon's PNG sizes, built in) and the
// desktop entry. Reading the pictures takes a few milliseconds, so the
// reader sets the icon after its first paint; a window shown before takes
// it then.
void SetApplicationIcon();

// When the dialogs are made: with the main window, or once its text has
// been painted for the first time (the reader's own start: nothing in them
// is needed to see the window, and making them took a few milliseconds).
enum class DialogsMade { AtOnce, AfterFirstPaint };

// Creates every window. Returns false, with only the main window's design
// built and nothing read, when another instance runs: that one has been
// asked to come forward and this one ends. `settingsFile` empty: the
// user's store; `programFolder` empty: the executable's folder.
bool CreateReaderWindows(ReaderWindows& windows, const std::string& programFolder = {},
                         const QString& settingsFile = {},
                         DialogsMade dialogs = DialogsMade::AtOnce);

// The reader's start up to showing its main window: title, desktop entry,
// style, the windows (the dialogs after the first paint, as the icon).
// False as CreateReaderWindows.
bool PrepareReader(ReaderWindows& windows, const std::string& programFolder = {},
                   const QString& settingsFile = {});

}  // namespace versana
