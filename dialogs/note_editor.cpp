/*
 * Edits one note in a modal dialog. Open sets the title and button texts, fills the editor and
 * records the opening text in original_; every way of leaving compares against that text. OK and
 * Ctrl+Enter both go through OKButtonClick. It passes a blank text to OnKeep only after the reader
 * agrees to delete the note, and it closes only when OnKeep accepts or is unset. Cancel, Escape
 * and the close button go through the overridden reject, which asks before dropping changes.
 */
#include "note_editor.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "Message.h"
#include "dialog_buttons.h"
#include "message_box.h"
#include "qt1251.h"

namespace versana {

// An empty text is blank too, because the loop never runs: both "" and "\n  \n" count as no note.
bool IsBlankNote(const QString& text) {
  for (const QChar c : text)
    if (!c.isSpace()) return false;
  return true;
}

TNoteEditorForm::TNoteEditorForm(QWidget* parent) : QDialog(parent) {
  setObjectName("NoteEditorForm");
  NoteEdit = new QPlainTextEdit(this);
  NoteEdit->setObjectName("NoteEdit");
  NoteEdit->setTabChangesFocus(true);
  // The filter sees the edit's keys before the edit inserts them. That is what lets Ctrl+Enter
  // keep the note instead of adding a line break.
  NoteEdit->installEventFilter(this);
  const DialogButtons buttons = MakeDialogButtons(this, -1, ButtonsPlace::Right);
  OKButton = buttons.OKButton;
  CancelButton = buttons.CancelButton;
  OKButton->setAutoDefault(false);
  CancelButton->setAutoDefault(false);
  connect(OKButton, &QPushButton::clicked, this, &TNoteEditorForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TNoteEditorForm::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(NoteEdit);
  layout->addLayout(buttons.Row);
  resize(520, 320);
}

void TNoteEditorForm::ApplyTexts(const QString& reference) {
  QString title = ToQt(Message("NoteEditorTitle"));
  // The reference is what tells two open notes apart: a text without its
  // place for it still names it.
  if (title.contains(QStringLiteral("%s")))
    title.replace(QStringLiteral("%s"), reference);
  else
    title += QStringLiteral(": ") + reference;
  setWindowTitle(title);
  OKButton->setText(ToQt(Message("NoteEditorKeep")));
  CancelButton->setText(ToQt(Message("NoteEditorCancel")));
}

void TNoteEditorForm::Open(const QString& reference, const QString& text) {
  ApplyTexts(reference);
  original_ = text;
  NoteEdit->setPlainText(text);
  NoteEdit->moveCursor(QTextCursor::End);
  NoteEdit->setFocus();
}

void TNoteEditorForm::OKButtonClick() {
  const QString text = Text();
  // Example: the original is "abc" and the text is emptied to "  ". The reader is asked; No leaves
  // the editor open, and Yes passes the blank text on to OnKeep, which takes it as deletion.
  if (IsBlankNote(text)) {
    // Nothing was there and nothing is: no note to keep or to delete.
    if (IsBlankNote(original_)) {
      // This calls QDialog::reject, not the override. A blank text can still differ from a blank
      // original ("" against " "), and the override would then ask about dropping changes.
      QDialog::reject();
      return;
    }
    if (!AskYesNo(Message("NoteDeleteAsk"))) return;
  }
  if (OnKeep && !OnKeep(text)) return;
  accept();
}

void TNoteEditorForm::reject() {
  // Unchanged text closes without a question. Changed text closes only on Yes; No keeps the dialog
  // open.
  if (Changed() && !AskYesNo(Message("NoteDropAsk"))) return;
  QDialog::reject();
}

bool TNoteEditorForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == NoteEdit && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // A plain Enter falls through to the editor and breaks the line; only Ctrl+Enter is consumed
    // here.
    if (enter && (key->modifiers() & Qt::ControlModifier) != 0) {
      OKButtonClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace versana
