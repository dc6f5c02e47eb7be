#include "passage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialog_buttons.h"

namespace versana {

TPassageForm* PassageForm = nullptr;

TPassageForm::TPassageForm(TBible& bible, QWidget* parent) : QDialog(parent), bible_(bible) {
  setObjectName("PassageForm");
  setWindowTitle("PassageForm");
  QFont bold = font();
  bold.setBold(true);

  GroupLabel = new QLabel("GROUP", this);
  GroupLabel->setObjectName("GroupLabel");
  GroupLabel->setFont(bold);
  GroupComboBox = new QComboBox(this);
  GroupComboBox->setObjectName("GroupComboBox");
  BookLabel = new QLabel("BOOK", this);
  BookLabel->setObjectName("BookLabel");
  BookLabel->setFont(bold);
  BookComboBox = new QComboBox(this);
  BookComboBox->setObjectName("BookComboBox");
  BookComboBox->setMaxVisibleItems(20);
  ChapterLabel = new QLabel("CHAPTER", this);
  ChapterLabel->setObjectName("ChapterLabel");
  ChapterLabel->setFont(bold);
  ChapterEdit = new QSpinBox(this);
  ChapterEdit->setObjectName("ChapterEdit");
  ChapterEdit->setRange(1, 1);
  VersesRadioButton = new QRadioButton("verses", this);
  VersesRadioButton->setObjectName("VersesRadioButton");
  StartEdit = new QSpinBox(this);
  StartEdit->setObjectName("StartEdit");
  StartEdit->setRange(1, 200);
  ToLabel = new QLabel("to", this);
  ToLabel->setObjectName("ToLabel");
  FinishEdit = new QSpinBox(this);
  FinishEdit->setObjectName("FinishEdit");
  FinishEdit->setRange(1, 200);
  ChapterRadioButton = new QRadioButton("ChapterRadioButton", this);
  ChapterRadioButton->setObjectName("ChapterRadioButton");
  ChapterRadioButton->setChecked(true);
  const DialogButtons buttons = MakeDialogButtons(this);
  OKButton = buttons.OKButton;
  CancelButton = buttons.CancelButton;

  auto* fields = new QGridLayout;
  fields->addWidget(GroupLabel, 0, 0);
  fields->addWidget(GroupComboBox, 0, 1, 1, 4);
  fields->addWidget(BookLabel, 1, 0);
  fields->addWidget(BookComboBox, 1, 1, 1, 4);
  fields->addWidget(ChapterLabel, 2, 0);
  fields->addWidget(ChapterEdit, 2, 1);
  fields->addWidget(VersesRadioButton, 3, 0);
  fields->addWidget(StartEdit, 3, 1);
  fields->addWidget(ToLabel, 3, 2);
  fields->addWidget(FinishEdit, 3, 3);
  fields->addWidget(ChapterRadioButton, 4, 0, 1, 4);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(OKButton);
  buttonRow->addWidget(CancelButton);
  buttonRow->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttonRow);

  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  PassageForm = this;
}

TPassageForm::~TPassageForm() {
  if (PassageForm == this) PassageForm = nullptr;
}

}  // namespace versana
