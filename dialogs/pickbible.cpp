/*
 * Runs the module picker. FormCreate is called once, from the constructor; it finds the module
 * description files and lists each module's title in its own code page, keeping ModuleFiles line
 * for line with the list. Each program-requested show selects the line whose title matches the
 * open module's. A double click, Enter or OK copies the selected line's file into ChosenModuleFile
 * and accepts, while Escape and Cancel reject. PickBibleForm points at the dialog from
 * construction until destruction.
 */
#include "pickbible.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "key_preview.h"
#include "all_modules.h"
#include "qt1251.h"
#include "text1251.h"
#include "user_folders.h"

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

  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(10, 10, 10, 10);
  panelLayout->addWidget(BookListBox);
  panelLayout->addWidget(NewPageCheckBox);
  panelLayout->addStretch();
  panelLayout->addLayout(buttons.Row);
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
  // The user's own modules follow the shipped ones.
  ModuleFiles = ListAllModuleFiles(programFolder_, UserModuleFolder());
  // The list is rebuilt together with ModuleFiles because BookListBoxDblClick relies on line i of
  // the list being ModuleFiles[i].
  BookListBox->clear();
  // Each title in its own module's code page.
  for (const std::string& path : ModuleFiles) {
    const ModuleTitle title = ReadModuleTitle(path);
    BookListBox->addItem(ToQt(title.Name, ModuleCodePage(title.Charset)));
  }
}

void TPickBibleForm::showEvent(QShowEvent* event) {
  // Refitting and reselecting happen only for shows the program asks for; a spontaneous show from
  // the window system leaves the reader's selection alone.
  if (!event->spontaneous()) FitToTexts(this, kDesignedSize);
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TPickBibleForm::FormShow() {
  const ModuleTitle open = ReadModuleTitle(bible_.ModuleFile);
  const QString openName = ToQt(open.Name, ModuleCodePage(open.Charset));
  // Clearing first means that when no title matches the open module, nothing is selected, rather
  // than the line chosen on the last use.
  BookListBox->clearSelection();
  BookListBox->setCurrentRow(-1);
  for (int line = 0; line < BookListBox->count(); ++line) {
    // Titles are compared, not paths. If two modules share a title, ignoring case, the first of
    // them is selected.
    if (BookListBox->item(line)->text().compare(openName, Qt::CaseInsensitive) == 0) {
      BookListBox->setCurrentRow(line);
      break;
    }
  }
}

int TPickBibleForm::SelectedLine() const {
  const QListWidgetItem* item = BookListBox->currentItem();
  // A current item that is not selected, as after clearSelection, counts as no line.
  if (item == nullptr || !item->isSelected()) return -1;
  return BookListBox->row(item);
}

void TPickBibleForm::BookListBoxDblClick() {
  const int line = SelectedLine();
  // No line, or a line with no file behind it, counts as no choice: ChosenModuleFile keeps its
  // earlier value and the dialog stays open.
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
    // Enter with nothing selected does nothing and leaves the dialog open; OK accepts even then.
    BookListBoxDblClick();
    return true;
  }
  return false;
}

}  // namespace versana
