// TSearchForm: the words to find and to exclude, the search options and the
// books to search.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <string>

#include "bible.h"

namespace versana {

class TSearchForm : public QDialog {
  Q_OBJECT

 public:
  // `bible` is the main window's module; it must outlive the dialog.
  explicit TSearchForm(TBible& bible, QWidget* parent = nullptr);
  ~TSearchForm() override;

  // The request, written when the dialog is accepted (1251 texts).
  std::string SearchText;
  std::string ExcludeText;
  bool SelectedBooksOnly = false;
  bool PhraseSearch = false;
  bool WholeWords = false;
  bool CaseSensitive = false;
  bool NewPage = false;

  QTabWidget* PageControl1;
  QWidget* ParamsTabSheet;
  QLabel* SearchingLabel;
  QLabel* NotHaveLabel;
  QComboBox* WithoutEdit;
  QLabel* HaveLabel;
  QComboBox* WithEdit;
  QGroupBox* GroupBox3;
  QCheckBox* PartWordsCheckBox;
  QCheckBox* PhraseSearchCheckBox;
  QCheckBox* CaseSensitiveCheckBox;
  QCheckBox* CreateNewPageCheckBox;
  QWidget* BookTabSheet;
  QWidget* Panel1;
  QListWidget* BookList;
  QCheckBox* SearchAll;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  TBible& bible_;
};

// The book list's current entry when the dialog was last accepted.
extern int LastBookIndex;

// The one search dialog of the program, or nullptr before it is created.
extern TSearchForm* SearchForm;

}  // namespace versana
