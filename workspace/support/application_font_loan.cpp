#include "application_font_loan.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace versana {

// Through QGuiApplication: QApplication::setFont would also drop the
// platform's fonts for particular classes of widget.
TApplicationFontLoan::TApplicationFontLoan(const QFont& lent) {
  if (!qGuiApp) return;
  // What `lent` leaves unset stays the application's, as it would in a
  // control that inherits `lent` from its window.
  const QFont font = lent.resolve(QGuiApplication::font());
  if (font == QGuiApplication::font()) return;
  own_ = QGuiApplication::font();
  QGuiApplication::setFont(font);
}

TApplicationFontLoan::~TApplicationFontLoan() {
  if (!own_) return;
  QGuiApplication::setFont(*own_);
  // A window that set no font of its own took the lent one when it was
  // made. QGuiApplication tells no widget of a new application font, so
  // these are told here, as QApplication tells every window.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->testAttribute(Qt::WA_SetFont)) continue;
    QEvent changed(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(window, &changed);
  }
}

}  // namespace versana
