// TPickBibleForm: lists the module folders beside the program and hands
// back the description file of the one chosen.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "bible.h"

namespace versana {

class TPickBibleForm : public QDialog {
  Q_OBJECT

 public:
  // `bible` is the main window's module; `programFolder` ends with its
  // separator. Both must outlive the dialog.
  TPickBibleForm(TBible& bible, const std::string& programFolder, QWidget* parent = nullptr);
  ~TPickBibleForm() override;

  // Full path of the description file last chosen; empty until a choice.
  std::string ChosenModuleFile;
  // Line i: the description file of the module on line i of BookListBox.
  std::vector<std::string> ModuleFiles;

  QListWidget* BookListBox;
  QCheckBox* NewPageCheckBox;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  TBible& bible_;
  std::string programFolder_;
};

// The one module picker of the program, or nullptr before it is created.
extern TPickBibleForm* PickBibleForm;

}  // namespace versana
