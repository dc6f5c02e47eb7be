// TPickBibleForm: lists the module folders beside the program and hands
// back the description file of the one chosen.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "bible.h"

namespace versana {

class TPickBibleForm : public QDialog {
  Q_OBJECT

 public:
  // `bible` is the main window's module; `programFolder` ends with its
  // separator. The module folders are scanned here, once (FormCreate).
  // `bible` must outlive the dialog.
  TPickBibleForm(TBible& bible, const std::string& programFolder, QWidget* parent = nullptr);
  ~TPickBibleForm() override;

  // Full path of the description file last chosen; empty until a choice.
  // Kept from one use of the dialog to the next.
  std::string ChosenModuleFile;
  // Line i: the description file of the module on line i of BookListBox.
  std::vector<std::string> ModuleFiles;

  QWidget* Panel1;
  QListWidget* BookListBox;
  QCheckBox* NewPageCheckBox;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  // Centres the dialog and lists the module folders of the program folder,
  // then those of the user's module folder (UserModuleFolder), each holding
  // versana.ini, hidden ones left out, in name order, by the names their
  // descriptions give.
  void FormCreate();
  // Selects the first line naming the open module, case aside; none when
  // no line does.
  void FormShow();
  // With a line selected: takes its module and closes as accepted. With
  // none: nothing happens.
  void BookListBoxDblClick();
  // Takes the selected line when there is one; closes as accepted anyway.
  void OKButtonClick();
  // Esc cancels, Enter acts as a double click; true when consumed.
  bool FormKeyPress(char32_t character);

  // The selected line of BookListBox; -1 when none is selected.
  int SelectedLine() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TBible& bible_;
  std::string programFolder_;
};

// The one module picker of the program, or nullptr before it is created.
extern TPickBibleForm* PickBibleForm;

}  // namespace versana
