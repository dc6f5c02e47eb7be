// THelpForm: the modal text viewer of the hot-key list and the list of
// book abbreviations.
#pragma once

#include <QDialog>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include "ColMemo.h"

namespace versana {

class THelpForm : public QDialog {
  Q_OBJECT

 public:
  explicit THelpForm(QWidget* parent = nullptr);
  ~THelpForm() override;

  QWidget* Panel1;
  TColorMemo* HelpMemo;

  // Centres the dialog and takes the application title as its caption.
  void FormShow();
  // Esc closes the dialog; true when the key was consumed.
  bool FormKeyPress(char32_t character);

 protected:
  void showEvent(QShowEvent* event) override;
};

// The one text viewer of the program, or nullptr before it is created.
extern THelpForm* HelpForm;

// The system's fixed-width font at the largest pixel size, from `largest`
// down to a legible least, at which every one of `lines` fits `width`
// pixels; the least when none does. Columns lined up with spaces stay
// lined up in it.
QFont FittingFixedFont(const QStringList& lines, int width, int largest);

}  // namespace versana
