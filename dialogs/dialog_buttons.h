// The OK and Cancel buttons every dialog of the program carries.
#pragma once

#include <QHBoxLayout>
#include <QPushButton>
#include <QSize>
#include <QWidget>

namespace versana {

// Where the buttons stand in their row.
enum class ButtonsPlace { Centred, Right };

// Two buttons "OKButton" and "CancelButton" (captions are placeholders a
// language file replaces), children of `dialog`: 145 × 36, or wider where a
// caption needs it; and the row that holds them, `gap` pixels apart (-1:
// the layout's own spacing), for the dialog's layout to take and own.
struct DialogButtons {
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QHBoxLayout* Row = nullptr;
};
DialogButtons MakeDialogButtons(QWidget* dialog, int gap = -1,
                                ButtonsPlace place = ButtonsPlace::Centred);

// Gives the dialog, which the user cannot resize, its designed size or the
// size its controls need to show their whole texts, whichever is larger.
// Called before each showing: the texts change with the language.
void FitToTexts(QWidget* dialog, QSize designed);

// Places `dialog` in the middle of the primary screen.
void CentreOnScreen(QWidget* dialog);

}  // namespace versana
