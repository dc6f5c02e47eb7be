// Driving a modal dialog from a test: the action runs inside the dialog's
// own event loop once the dialog is on screen.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace versana {

// Runs `action` as soon as `dialog` is visible, from the event loop that
// exec() starts; `action` must close the dialog. Call before the code that
// shows the dialog modally.
inline void WhenShown(QDialog* dialog, std::function<void()> action) {
  auto* timer = new QTimer(dialog);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, dialog, [dialog, timer, action] {
    if (!dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start();
}

}  // namespace versana
