#include "pickbible.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialog_buttons.h"

namespace versana {

TPickBibleForm* PickBibleForm = nullptr;

TPickBibleForm::TPickBibleForm(TBible& bible, const std::string& programFolder, QWidget* parent)
    : QDialog(parent), bible_(bible), programFolder_(programFolder) {
  setObjectName("PickBibleForm");
  setWindowTitle("PickBibleForm");
  BookListBox = new QListWidget(this);
  BookListBox->setObjectName("BookListBox");
  BookListBox->setFixedSize(470, 226);
  NewPageCheckBox = new QCheckBox("NewPageCheckBox", this);
  NewPageCheckBox->setObjectName("NewPageCheckBox");
  NewPageCheckBox->setChecked(true);
  const DialogButtons buttons = MakeDialogButtons(this);
  OKButton = buttons.OKButton;
  CancelButton = buttons.CancelButton;

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(OKButton);
  buttonRow->addWidget(CancelButton);
  buttonRow->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BookListBox);
  layout->addWidget(NewPageCheckBox);
  layout->addLayout(buttonRow);

  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  PickBibleForm = this;
}

TPickBibleForm::~TPickBibleForm() {
  if (PickBibleForm == this) PickBibleForm = nullptr;
}

}  // namespace versana
