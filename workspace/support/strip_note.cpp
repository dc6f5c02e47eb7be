/*
 * Shows a note that hides itself later unless the strip's text has been replaced meanwhile.
 */
#include "strip_note.h"

#include <QLabel>
#include <QTimer>

namespace versana {

void ShowStripNote(QLabel* strip, const QString& note, int ms) {
  strip->setText(note);
  strip->show();
  QTimer::singleShot(ms, strip, [strip, note] {
    if (strip->text() == note) strip->hide();
  });
}

}  // namespace versana
