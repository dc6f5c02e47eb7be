// TSearchForm: the words to find and to exclude, the search options and the
// books to search. Created once; its texts, histories, options and open tab
// survive between showings for the life of the program.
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
#include <vector>

#include "bible.h"

namespace versana {

class TSearchForm : public QDialog {
  Q_OBJECT

 public:
  // `bible` is the main window's module; it must outlive the dialog.
  // Runs FormCreate.
  explicit TSearchForm(TBible& bible, QWidget* parent = nullptr);
  ~TSearchForm() override;

  // The request, written when the dialog is accepted (1251 texts); a quick
  // search writes some of it directly. Cancel changes none of it.
  std::string SearchText;
  std::string ExcludeText;
  bool SelectedBooksOnly = false;
  bool PhraseSearch = false;
  bool WholeWords = false;
  bool CaseSensitive = false;
  bool NewPage = false;

  // Centres the dialog, resets LastBookIndex, opens the first tab with the
  // words to find focused.
  void FormCreate();
  // At every showing: the book list refilled from the module, its current
  // entry LastBookIndex (entry 0 when the module has fewer books), all
  // books searched again.
  void FormShow();
  // Esc: Cancel; Enter, from any control: OKButtonClick. True when consumed.
  bool FormKeyPress(char32_t character);
  // Both texts go to the top of their histories; then StoreOptions.
  void OKButtonClick();
  // The book list is usable exactly when not all books are searched.
  void SearchAllClick();
  // Copies the controls into the request and closes the dialog with OK.
  void StoreOptions();

  // True when entry `index` (book index + 1) of the book list is selected;
  // false for an index the list does not hold.
  bool BookSelected(int index) const;
  // The number of selected entries of the book list.
  int SelectedBookCount() const;
  // The entries of a text box's history, newest first.
  static std::vector<std::string> History(const QComboBox* box);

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

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TBible& bible_;
};

// The book list's current entry when the dialog was last accepted; 0 at
// start.
extern int LastBookIndex;

// The one search dialog of the program, or nullptr before it is created.
extern TSearchForm* SearchForm;

}  // namespace versana
