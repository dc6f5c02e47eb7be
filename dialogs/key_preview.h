// Keys reach a dialog before its controls: the dialog's FormKeyPress sees
// Enter and Esc first, whichever control has the focus.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace versana {

// The character a key press types for a dialog's FormKeyPress: 13 for
// Enter (main or keypad), 27 for Escape, otherwise 0 (left to the control).
char32_t DialogKeyCharacter(const QKeyEvent& event);

// Hands every Enter and Escape press in `form` and in all its controls
// existing now to `formKeyPress`; a press it returns true for goes no
// further. Drop-down lists of combo boxes keep their own keys.
void InstallKeyPreview(QWidget* form, std::function<bool(char32_t)> formKeyPress);

}  // namespace versana
