/*
 * Builds the OK and Cancel pair, with their row, that dialogs add to their layouts, and it sizes
 * and centres fixed-size dialogs. A dialog calls MakeDialogButtons while it builds its layout,
 * then FitToTexts once its controls have their texts.
 */
#include "dialog_buttons.h"

#include <QGuiApplication>
#include <QScreen>

namespace versana {
namespace {

constexpr int kButtonWidth = 145;
constexpr int kButtonHeight = 36;

}  // namespace

DialogButtons MakeDialogButtons(QWidget* dialog, int gap, ButtonsPlace place) {
  DialogButtons buttons;
  buttons.OKButton = new QPushButton("OKButton", dialog);
  buttons.OKButton->setObjectName("OKButton");
  buttons.OKButton->setMinimumSize(kButtonWidth, kButtonHeight);
  buttons.OKButton->setDefault(true);
  buttons.CancelButton = new QPushButton("CancelButton", dialog);
  buttons.CancelButton->setObjectName("CancelButton");
  buttons.CancelButton->setMinimumSize(kButtonWidth, kButtonHeight);
  buttons.Row = new QHBoxLayout;
  buttons.Row->addStretch();
  buttons.Row->addWidget(buttons.OKButton);
  // With a negative gap no spacing is added, and the row's default spacing separates the buttons.
  if (gap >= 0) buttons.Row->addSpacing(gap);
  buttons.Row->addWidget(buttons.CancelButton);
  // Without the trailing stretch, the leading stretch pushes both buttons to the right edge.
  if (place == ButtonsPlace::Centred) buttons.Row->addStretch();
  return buttons;
}

void FitToTexts(QWidget* dialog, QSize designed) {
  // expandedTo takes the larger value of each dimension: designed 483×416 and a need of 520×300
  // give 520×416.
  dialog->setFixedSize(designed.expandedTo(dialog->minimumSizeHint()));
}

void CentreOnScreen(QWidget* dialog) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize size = screen->geometry().size();
  // Half the space left over in each direction, measured from the screen's full geometry rather
  // than its available area.
  dialog->move((size.width() - dialog->width()) / 2, (size.height() - dialog->height()) / 2);
}

}  // namespace versana
