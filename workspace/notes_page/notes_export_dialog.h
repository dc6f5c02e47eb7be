// The small dialog of the export of notes: all of them or one book's, in
// Markdown or plain text.
#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

#include "notes_export_choice.h"

class QComboBox;
class QRadioButton;

namespace versana {

class TNotesExportDialog : public QDialog {
  Q_OBJECT

 public:
  // `books`: the standard books with notes and the names the list shows
  // them by, in Bible order; the list starts with every note.
  TNotesExportDialog(QWidget* parent, const std::vector<std::pair<int, QString>>& books);

  // What the reader chose.
  TNotesExportChoice Choice() const;

  QComboBox* BookBox;
  QRadioButton* MarkdownButton;
  QRadioButton* PlainTextButton;

 private:
  std::vector<int> books_;
};

}  // namespace versana
