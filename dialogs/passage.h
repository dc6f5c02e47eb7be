// TPassageForm: picks a passage of the open module by group, book, chapter
// and verses.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "bible.h"
#include "spin_edit.h"

namespace versana {

class TPassageForm : public QDialog {
  Q_OBJECT

 public:
  // `bible` is the main window's module; it must outlive the dialog. Runs
  // FormCreate with the module open at this time.
  explicit TPassageForm(TBible& bible, QWidget* parent = nullptr);
  ~TPassageForm() override;

  // The choice. Book is set by the main window before showing (-1: none)
  // and read with the others after the dialog closed with OK; an OK with no
  // book of the module selected leaves Book at -1 (nothing to show).
  int Book = -1;
  int Chapter = 1;
  int StartVerse = 1;
  int FinishVerse = kWholeChapter;

  QLabel* GroupLabel;
  QComboBox* GroupComboBox;
  QLabel* BookLabel;
  QComboBox* BookComboBox;
  QLabel* ChapterLabel;
  TSpinEdit* ChapterEdit;
  QRadioButton* VersesRadioButton;
  TSpinEdit* StartEdit;
  QLabel* ToLabel;
  TSpinEdit* FinishEdit;
  QRadioButton* ChapterRadioButton;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  // Centres the dialog; the chapter field's range is book 1's chapters.
  void FormCreate();
  // Rebuilds the groups and books from the open module around Book.
  void FormShow();
  // The books of the chosen group, its first selected, fields at 1.
  void GroupComboBoxChange();
  // The chapter range of the chosen book, fields at 1.
  void BookComboBoxChange();
  // Keeps a typed chapter within 1 and the chosen book's chapter count.
  void ChapterEditChange();
  // Takes the choice and closes the dialog as accepted.
  void OKButtonClick();
  // Esc cancels, Enter is OK; true when the key was consumed.
  bool FormKeyPress(char32_t character);

  // The book number the selected line of BookComboBox carries; -1 when no
  // line is selected.
  int SelectedBook() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Lists the books of `group` in BookComboBox, nothing selected.
  void ListGroupBooks(int group);
  // The chapter field's range: 1 to the selected book's chapters.
  void LimitChapterToBook();
  void ResetFields();

  TBible& bible_;
};

// The one passage dialog of the program, or nullptr before it is created.
extern TPassageForm* PassageForm;

}  // namespace versana
