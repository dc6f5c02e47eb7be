// Making the Russian keyboard layout the active one, where the desktop lets
// a program do that (X11 with a Russian XKB group configured).
#pragma once

#include <string>
#include <vector>

namespace versana {

// The index of the first group whose name begins with "Russian" (ASCII
// case ignored), or -1.
int RussianGroupIndex(const std::vector<std::string>& groupNames);

// Locks the XKB group of the Russian layout on the X display named by
// DISPLAY. Returns false, changing nothing, without X11, without a display
// or without a Russian group.
bool LockRussianKeyboardLayout();

// The XKB group locked now, or -1 when it cannot be asked.
int CurrentKeyboardGroup();

}  // namespace versana
