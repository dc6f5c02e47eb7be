// TNoteEditorForm: writes the reader's note on a verse or a range of verses.
// Plain text of several lines; Ctrl+Enter or OK keeps it, Escape or Cancel
// drops it (asking first when it was changed); a note emptied and kept is
// deleted, after asking.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <functional>

namespace versana {

class TNoteEditorForm : public QDialog {
  Q_OBJECT

 public:
  explicit TNoteEditorForm(QWidget* parent = nullptr);

  // The note on `reference` (as the reader's module names it) with its
  // text so far (empty: a new note); the texts in the interface's language.
  void Open(const QString& reference, const QString& text);
  QString Text() const { return NoteEdit->toPlainText(); }
  // The text differs from the one opened.
  bool Changed() const { return Text() != original_; }

  // Called with the text to keep when the reader keeps it: blank text means
  // the note goes. False (the text could not be kept, the reader told why)
  // leaves the editor open with the text in it.
  std::function<bool(const QString& text)> OnKeep;

  QPlainTextEdit* NoteEdit;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  // What OK and Ctrl+Enter do.
  void OKButtonClick();

 protected:
  // Escape, Cancel and the close button.
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyTexts(const QString& reference);
  QString original_;
};

// Whether a note's text holds nothing but blanks and line breaks: such a
// note is no note.
bool IsBlankNote(const QString& text);

}  // namespace versana
