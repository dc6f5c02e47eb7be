/*
 * Reads a window's _NET_WM_NAME through a separate Xlib connection to the display named by
 * $DISPLAY, independent of Qt's own connection. It returns the property's bytes as text, or a
 * marker string when there is no display or no property.
 */
#include "x_window_name.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace versana {

std::string WindowManagerName(unsigned long window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return "<no display>";
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string text = "<none>";
  if (XGetWindowProperty(display, static_cast<Window>(window), name, 0, 4096, False, utf8, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr) {
    text.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  XCloseDisplay(display);
  return text;
}

}  // namespace versana
