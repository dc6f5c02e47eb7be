// TPassageForm: picks a passage by group, book, chapter and verses.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "bible.h"

namespace versana {

class TPassageForm : public QDialog {
  Q_OBJECT

 public:
  // `bible` is the main window's module; it must outlive the dialog.
  explicit TPassageForm(TBible& bible, QWidget* parent = nullptr);
  ~TPassageForm() override;

  // The choice. Book is set by the main window before showing (−1: none)
  // and read with the others after the dialog closed with OK.
  int Book = -1;
  int Chapter = 1;
  int StartVerse = 1;
  int FinishVerse = kWholeChapter;

  QLabel* GroupLabel;
  QComboBox* GroupComboBox;
  QLabel* BookLabel;
  QComboBox* BookComboBox;
  QLabel* ChapterLabel;
  QSpinBox* ChapterEdit;
  QRadioButton* VersesRadioButton;
  QSpinBox* StartEdit;
  QLabel* ToLabel;
  QSpinBox* FinishEdit;
  QRadioButton* ChapterRadioButton;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 private:
  TBible& bible_;
};

// The one passage dialog of the program, or nullptr before it is created.
extern TPassageForm* PassageForm;

}  // namespace versana
