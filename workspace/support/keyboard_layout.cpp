/*
 * Finds the XKB group whose name begins with "russian" and locks it as the keyboard's active
 * group, or reports which group is locked now. Each call creates a DisplayConnection. It borrows
 * Qt's X11 display when there is one, otherwise opens its own only if DISPLAY is set, and closes
 * only a display it opened itself. GroupNames turns the server's group atoms into strings, and
 * RussianGroupIndex picks the index that XkbLockGroup receives.
 */
#include "keyboard_layout.h"

#include <cstdlib>

#include "text1251.h"

#ifdef VERSANA_HAVE_X11
#include <QGuiApplication>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace versana {

int RussianGroupIndex(const std::vector<std::string>& groupNames) {
  static const std::string kRussian = "russian";
  for (std::size_t i = 0; i < groupNames.size(); ++i) {
    // Only the first seven characters are compared after lowering, so "Russian (phonetic)" at
    // index 2 gives 2. A shorter name never matches.
    if (LowerAscii(groupNames[i].substr(0, kRussian.size())) == kRussian)
      return static_cast<int>(i);
  }
  return -1;
}

#ifdef VERSANA_HAVE_X11
namespace {

// The reader's own connection to the X server when Qt has one open (a
// second connection cost a tenth of the start-up); otherwise one opened for
// the one request.
class DisplayConnection {
 public:
  DisplayConnection() {
    if (auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
      display_ = x11->display();
    if (display_ != nullptr) return;
    const char* name = std::getenv("DISPLAY");
    // XOpenDisplay(nullptr) reads DISPLAY itself; the check only skips the attempt when DISPLAY is
    // unset or empty.
    if (name != nullptr && *name != '\0') display_ = own_ = XOpenDisplay(nullptr);
  }
  ~DisplayConnection() {
    if (own_ != nullptr) XCloseDisplay(own_);
  }
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;
  Display* get() const { return display_; }

 private:
  Display* display_ = nullptr;
  Display* own_ = nullptr;
};

std::vector<std::string> GroupNames(Display* display) {
  std::vector<std::string> names;
  XkbDescPtr keyboard = XkbAllocKeyboard();
  if (keyboard == nullptr) return names;
  if (XkbGetNames(display, XkbGroupNamesMask, keyboard) == Success && keyboard->names != nullptr) {
    for (int i = 0; i < XkbNumKbdGroups; ++i) {
      const Atom atom = keyboard->names->groups[i];
      // Groups are filled from index 0, so the first unnamed slot ends the list.
      if (atom == 0) break;
      char* text = XGetAtomName(display, atom);
      names.emplace_back(text != nullptr ? text : "");
      if (text != nullptr) XFree(text);
    }
  }
  XkbFreeKeyboard(keyboard, 0, True);
  return names;
}

}  // namespace

bool LockRussianKeyboardLayout() {
  DisplayConnection connection;
  Display* display = connection.get();
  if (display == nullptr) return false;
  const int group = RussianGroupIndex(GroupNames(display));
  if (group < 0) return false;
  const bool locked = XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(group)) == True;
  // Sends the lock and waits for the server, which also matters when the connection is Qt's and
  // stays open.
  XSync(display, False);
  return locked;
}

int CurrentKeyboardGroup() {
  DisplayConnection connection;
  if (connection.get() == nullptr) return -1;
  XkbStateRec state;
  if (XkbGetState(connection.get(), XkbUseCoreKbd, &state) != Success) return -1;
  return state.locked_group;
}

#else

bool LockRussianKeyboardLayout() { return false; }
int CurrentKeyboardGroup() { return -1; }

#endif

}  // namespace versana
