#include "pickbible.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "key_preview.h"
#include "module_list.h"
#include "qt1251.h"
#include "text1251.h"

namespace versana {

TPickBibleForm* PickBibleForm = nullptr;

namespace {

constexpr QSize kDesignedSize(490, 326);

}  // namespace

TPickBibleForm::TPickBibleForm(TBible& bible, const std::string& programFolder, QWidget* parent)
    : QDialog(parent), bible_(bible), programFolder_(programFolder) {
  setObjectName("PickBibleForm");
  setWindowTitle("PickBibleForm.Caption");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  FitToTexts(this, kDesignedSize);
  QFont arial("Arial");
  arial.setPixelSize(12);
  setFont(arial);

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  BookListBox = new QListWidget(Panel1);
  BookListBox->setObjectName("BookListBox");
  BookListBox->setFixedSize(470, 226);
  BookListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  NewPageCheckBox = new QCheckBox("NewPageCheckBox", Panel1);
  NewPageCheckBox->setObjectName("NewPageCheckBox");
  NewPageCheckBox->setChecked(true);
  const DialogButtons buttons = MakeDialogButtons(Panel1);
  OKButton = buttons.OKButton;
  CancelButton = buttons.CancelButton;

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(OKButton);
  buttonRow->addWidget(CancelButton);
  buttonRow->addStretch();
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(10, 10, 10, 10);
  panelLayout->addWidget(BookListBox);
  panelLayout->addWidget(NewPageCheckBox);
  panelLayout->addStretch();
  panelLayout->addLayout(buttonRow);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel1);

  connect(BookListBox, &QListWidget::itemDoubleClicked, this,
          &TPickBibleForm::BookListBoxDblClick);
  connect(OKButton, &QPushButton::clicked, this, &TPickBibleForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  InstallKeyPreview(this, [this](char32_t character) { return FormKeyPress(character); });
  PickBibleForm = this;
  FormCreate();
}

TPickBibleForm::~TPickBibleForm() {
  if (PickBibleForm == this) PickBibleForm = nullptr;
}

void TPickBibleForm::FormCreate() {
  CentreOnScreen(this);
  ModuleFiles = ListModuleFiles(programFolder_);
  BookListBox->clear();
  for (const std::string& path : ModuleFiles) BookListBox->addItem(ToQt(ReadModuleName(path)));
}

void TPickBibleForm::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) FitToTexts(this, kDesignedSize);
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TPickBibleForm::FormShow() {
  const std::string openName = ReadModuleName(bible_.ModuleFile);
  BookListBox->clearSelection();
  BookListBox->setCurrentRow(-1);
  for (int line = 0; line < BookListBox->count(); ++line) {
    if (SameText1251(FromQt(BookListBox->item(line)->text()), openName)) {
      BookListBox->setCurrentRow(line);
      break;
    }
  }
}

int TPickBibleForm::SelectedLine() const {
  const QListWidgetItem* item = BookListBox->currentItem();
  if (item == nullptr || !item->isSelected()) return -1;
  return BookListBox->row(item);
}

void TPickBibleForm::BookListBoxDblClick() {
  const int line = SelectedLine();
  if (line < 0 || line >= static_cast<int>(ModuleFiles.size())) return;
  ChosenModuleFile = ModuleFiles[line];
  accept();
}

void TPickBibleForm::OKButtonClick() {
  BookListBoxDblClick();
  accept();
}

bool TPickBibleForm::FormKeyPress(char32_t character) {
  if (character == 27) {
    reject();
    return true;
  }
  if (character == 13) {
    BookListBoxDblClick();
    return true;
  }
  return false;
}

}  // namespace versana
