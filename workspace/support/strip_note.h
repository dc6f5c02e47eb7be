// A note in the window's message strip that goes by itself.
#pragma once

#include <QString>

class QLabel;

namespace versana {

// Shows `note` in `strip` and hides it after `ms` milliseconds, unless
// another text has taken the strip by then.
void ShowStripNote(QLabel* strip, const QString& note, int ms);

}  // namespace versana
