#include "dialog_buttons.h"

#include <QGuiApplication>
#include <QScreen>

namespace versana {

DialogButtons MakeDialogButtons(QWidget* dialog) {
  DialogButtons buttons;
  buttons.OKButton = new QPushButton("OKButton", dialog);
  buttons.OKButton->setObjectName("OKButton");
  buttons.OKButton->setFixedSize(145, 36);
  buttons.OKButton->setDefault(true);
  buttons.CancelButton = new QPushButton("CancelButton", dialog);
  buttons.CancelButton->setObjectName("CancelButton");
  buttons.CancelButton->setFixedSize(145, 36);
  return buttons;
}

void CentreOnScreen(QWidget* dialog) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize size = screen->geometry().size();
  dialog->move((size.width() - dialog->width()) / 2, (size.height() - dialog->height()) / 2);
}

}  // namespace versana
