// Where the main window sends a key before the focused control sees it.
// Decided from the key, the modifiers and which control has the focus, so
// tests can walk the whole table without a window.
#pragma once

#include <Qt>

namespace versana {

enum class FocusPlace { AddressEdit, MainMemo, Other };

enum class KeyDownAction {
  None,            // the key goes on unchanged
  PreviousWindow,  // consumed
  NextWindow,      // consumed
  FocusMainMemo,   // the key goes on
  FocusAddressEdit, // the key goes on
  CopySelection,   // consumed: Ctrl+C outside the address line
  FocusAddressLine // consumed: Ctrl+L, the line's text selected
};

// A pressed key (Qt key code, modifiers without the keypad flag). The two
// window switches, Ctrl+C and Ctrl+L consume the key. In the address line
// the editing keys (Left, Right, Home, End, Ctrl+A, Ctrl+C, Ctrl+V) stay
// there; the other navigation keys and Ctrl keys go to the main text.
KeyDownAction RouteKeyDown(int key, Qt::KeyboardModifiers modifiers, FocusPlace focus);

enum class KeyPressAction { PassOn, StopSearch, IncreaseFont, DecreaseFont };

// A typed character. Every action but PassOn consumes it.
KeyPressAction RouteKeyPress(char32_t character, bool searching, FocusPlace focus);

}  // namespace versana
