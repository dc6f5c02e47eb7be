/*
 * Builds the export dialog: a combo box that lists every note first and then the given books, plus
 * two radio buttons for Markdown or plain text. Choice reads both back once exec has returned. The
 * constructor keeps books_ in step with the combo's items, so that item i stands for books_[i].
 */
#include "notes_export_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Message.h"
#include "qt1251.h"

namespace versana {

TNotesExportDialog::TNotesExportDialog(QWidget* parent,
                                       const std::vector<std::pair<int, QString>>& books)
    : QDialog(parent) {
  setObjectName("NotesExportForm");
  setWindowTitle(ToQt(Message("NotesExportCaption")));
  // Wide enough for its title and a long book name.
  setMinimumWidth(360);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  layout->addLayout(form);

  BookBox = new QComboBox(this);
  BookBox->setObjectName("NotesExportBookBox");
  BookBox->addItem(ToQt(Message("NotesExportAll")));
  // Book 0 goes with the leading all-notes item, which keeps books_ index for index with the
  // combo's items. A chosen Book of 0 therefore means every note rather than one book.
  books_.push_back(0);
  for (const auto& [book, name] : books) {
    BookBox->addItem(name);
    books_.push_back(book);
  }
  form->addRow(ToQt(Message("NotesExportWhich")), BookBox);

  auto* formats = new QVBoxLayout();
  MarkdownButton = new QRadioButton(ToQt(Message("NotesExportMarkdown")), this);
  MarkdownButton->setObjectName("NotesExportMarkdown");
  // Markdown starts checked, and Choice treats anything but a checked plain-text button as
  // Markdown.
  MarkdownButton->setChecked(true);
  PlainTextButton = new QRadioButton(ToQt(Message("NotesExportPlainText")), this);
  PlainTextButton->setObjectName("NotesExportPlainText");
  formats->addWidget(MarkdownButton);
  formats->addWidget(PlainTextButton);
  form->addRow(ToQt(Message("NotesExportFormat")), formats);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName("NotesExportButtons");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TNotesExportChoice TNotesExportDialog::Choice() const {
  TNotesExportChoice choice;
  const int index = BookBox->currentIndex();
  // The bounds check also covers a currentIndex of -1; choice.Book then keeps the value
  // TNotesExportChoice starts with. For example, picking the second book listed (index 2) yields
  // books_[2], that book's standard number.
  if (index >= 0 && static_cast<std::size_t>(index) < books_.size())
    choice.Book = books_[static_cast<std::size_t>(index)];
  choice.Format = PlainTextButton->isChecked() ? ExportFormat::PlainText : ExportFormat::Markdown;
  return choice;
}

}  // namespace versana
