// The OK and Cancel buttons every dialog of the program carries.
#pragma once

#include <QPushButton>
#include <QWidget>

namespace versana {

// Two 145 × 36 buttons "OKButton" and "CancelButton" (captions are
// placeholders a language file replaces), children of `dialog`.
struct DialogButtons {
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
};
DialogButtons MakeDialogButtons(QWidget* dialog);

// Places `dialog` in the middle of the primary screen.
void CentreOnScreen(QWidget* dialog);

}  // namespace versana
