// The OK and Cancel buttons every dialog of the program carries.
#pragma once

#include <QPushButton>
#include <QSize>
#include <QWidget>

namespace versana {

// Two buttons "OKButton" and "CancelButton" (captions are placeholders a
// language file replaces), children of `dialog`: 145 × 36, or wider where a
// caption needs it.
struct DialogButtons {
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
};
DialogButtons MakeDialogButtons(QWidget* dialog);

// Gives the dialog, which the user cannot resize, its designed size or the
// size its controls need to show their whole texts, whichever is larger.
// Called before each showing: the texts change with the language.
void FitToTexts(QWidget* dialog, QSize designed);

// Places `dialog` in the middle of the primary screen.
void CentreOnScreen(QWidget* dialog);

}  // namespace versana
