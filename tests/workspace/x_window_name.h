// The title a window manager reads from a window, apart from Qt: Xlib's
// macros and Qt's headers do not mix in one file.
#pragma once

#include <string>

namespace versana {

// The UTF-8 text of the window's _NET_WM_NAME on the display $DISPLAY, as
// `xprop` shows it; "<none>" when the window has none.
std::string WindowManagerName(unsigned long window);

}  // namespace versana
