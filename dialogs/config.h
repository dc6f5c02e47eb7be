// TConfigForm: the reading text's font and colours, and two settings, with a
// live preview.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "ColMemo.h"

namespace versana {

class TConfigForm : public QDialog {
  Q_OBJECT

 public:
  explicit TConfigForm(QWidget* parent = nullptr);
  ~TConfigForm() override;

  // Working copies of the colours being chosen (the settings' colour form).
  TColor NewTextColor = clWindowText;
  TColor NewBGColor = clWindow;
  TColor NewSelColor = 0x000000FF;

  QTabWidget* PageControl1;
  QWidget* FontColorTabSheet;
  QLabel* FontLabel;
  QLabel* TextColorLabel;
  QLabel* BGColorLabel;
  QLabel* SelColorLabel;
  QGroupBox* GroupBox1;
  QCheckBox* DesiredFontCheckBox;
  QCheckBox* RememberPlaceCheckBox;
  QWidget* PreviewTabSheet;
  TColorMemo* CMemo;
  QPushButton* OKButton;
  QPushButton* CancelButton;
};

// The one settings dialog of the program, or nullptr before it is created.
extern TConfigForm* ConfigForm;

}  // namespace versana
