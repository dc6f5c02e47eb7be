// The keys that move the caret without a modifier. The colour memo moves its
// own caret on them, and the main window sends them from the address line to
// the text, so both must agree on the one list.
#pragma once

#include <Qt>

namespace versana {

// True for the arrows, Home, End, Page Up and Page Down.
inline bool IsCaretMoveKey(int key) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

}  // namespace versana
