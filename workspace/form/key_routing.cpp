#include "key_routing.h"

#include "caret_keys.h"

namespace versana {
namespace {

// A modifier pressed on its own: it only prepares the key that follows
// (Shift+arrow selects, Ctrl+C copies), so it leaves the focus alone.
bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
      return true;
    default:
      return false;
  }
}

// Keys that edit the typed text when the address line has the focus:
// moving the cursor (Shift selecting) and the clipboard keys of a text field.
bool IsAddressEditingKey(int key, Qt::KeyboardModifiers held) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      return held == Qt::NoModifier || held == Qt::ShiftModifier;
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
      return held == Qt::ControlModifier;
    default:
      return false;
  }
}

}  // namespace

KeyDownAction RouteKeyDown(int key, Qt::KeyboardModifiers modifiers, FocusPlace focus) {
  const Qt::KeyboardModifiers held =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool isTab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
  if (isTab && held == (Qt::ControlModifier | Qt::ShiftModifier))
    return KeyDownAction::PreviousWindow;
  if (isTab && held == Qt::ControlModifier) return KeyDownAction::NextWindow;
  if (held & Qt::AltModifier) return KeyDownAction::None;
  if (IsModifierKey(key)) return KeyDownAction::None;
  if (focus == FocusPlace::AddressEdit && IsAddressEditingKey(key, held))
    return KeyDownAction::None;
  if (held == Qt::ControlModifier && key == Qt::Key_C) return KeyDownAction::CopySelection;
  if (held == Qt::ControlModifier && key == Qt::Key_L) return KeyDownAction::FocusAddressLine;
  if (IsCaretMoveKey(key) || (held & Qt::ControlModifier))
    return focus == FocusPlace::AddressEdit ? KeyDownAction::FocusMainMemo : KeyDownAction::None;
  // Enter and the plus keys ("=+" and the keypad's).
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Plus ||
      key == Qt::Key_Equal)
    return KeyDownAction::None;
  // The minus keys ("-_" and the keypad's) belong to the font command there.
  if ((key == Qt::Key_Minus || key == Qt::Key_Underscore) && focus == FocusPlace::MainMemo)
    return KeyDownAction::None;
  return KeyDownAction::FocusAddressEdit;
}

KeyPressAction RouteKeyPress(char32_t character, bool searching, FocusPlace focus) {
  if (character == 27 && searching) return KeyPressAction::StopSearch;
  if (character == U'+') return KeyPressAction::IncreaseFont;
  if (character == U'-' && focus == FocusPlace::MainMemo) return KeyPressAction::DecreaseFont;
  return KeyPressAction::PassOn;
}

}  // namespace versana
