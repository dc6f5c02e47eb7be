// THelpForm: the modal text viewer of the hot-key list and the list of
// book abbreviations.
#pragma once

#include <QDialog>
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

 protected:
  void showEvent(QShowEvent* event) override;
};

// The one text viewer of the program, or nullptr before it is created.
extern THelpForm* HelpForm;

}  // namespace versana
