#include "search.h"

#include "dialog_buttons.h"

namespace versana {

TSearchForm* SearchForm = nullptr;
int LastBookIndex = 0;

TSearchForm::TSearchForm(TBible& bible, QWidget* parent) : QDialog(parent), bible_(bible) {
  setObjectName("SearchForm");
  setWindowTitle("SearchForm.Caption");
  setFixedSize(463, 310);
  QFont bold = font();
  bold.setBold(true);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(0, 0, 463, 254);
  ParamsTabSheet = new QWidget;
  ParamsTabSheet->setObjectName("ParamsTabSheet");
  PageControl1->addTab(ParamsTabSheet, "ParamsTabSheet");
  SearchingLabel = new QLabel("SearchingLabel", ParamsTabSheet);
  SearchingLabel->setObjectName("SearchingLabel");
  SearchingLabel->setGeometry(8, 11, 89, 15);
  SearchingLabel->setFont(bold);
  NotHaveLabel = new QLabel("NotHaveLabel", ParamsTabSheet);
  NotHaveLabel->setObjectName("NotHaveLabel");
  NotHaveLabel->setGeometry(8, 42, 78, 15);
  WithoutEdit = new QComboBox(ParamsTabSheet);
  WithoutEdit->setObjectName("WithoutEdit");
  WithoutEdit->setEditable(true);
  WithoutEdit->setGeometry(100, 38, 348, 23);
  HaveLabel = new QLabel("HaveLabel", ParamsTabSheet);
  HaveLabel->setObjectName("HaveLabel");
  HaveLabel->setGeometry(8, 73, 59, 15);
  WithEdit = new QComboBox(ParamsTabSheet);
  WithEdit->setObjectName("WithEdit");
  WithEdit->setEditable(true);
  WithEdit->setGeometry(100, 71, 348, 23);
  GroupBox3 = new QGroupBox(ParamsTabSheet);
  GroupBox3->setObjectName("GroupBox3");
  GroupBox3->setGeometry(0, 104, 455, 120);
  PartWordsCheckBox = new QCheckBox("PartWordsCheckBox", GroupBox3);
  PartWordsCheckBox->setObjectName("PartWordsCheckBox");
  PartWordsCheckBox->setGeometry(11, 18, 426, 17);
  PartWordsCheckBox->setChecked(true);
  PhraseSearchCheckBox = new QCheckBox("PhraseSearchCheckBox", GroupBox3);
  PhraseSearchCheckBox->setObjectName("PhraseSearchCheckBox");
  PhraseSearchCheckBox->setGeometry(11, 44, 426, 17);
  PhraseSearchCheckBox->setToolTip(
      QString::fromUtf8("в найденных стихах слова должны следовать точно в заданном порядке"));
  CaseSensitiveCheckBox = new QCheckBox("CaseSensitiveCheckBox", GroupBox3);
  CaseSensitiveCheckBox->setObjectName("CaseSensitiveCheckBox");
  CaseSensitiveCheckBox->setGeometry(11, 69, 426, 17);
  CaseSensitiveCheckBox->setToolTip(
      QString::fromUtf8("напр. различать в поиске \"Бог\" и \"бог\""));
  CreateNewPageCheckBox = new QCheckBox("CreateNewPageCheckBox", GroupBox3);
  CreateNewPageCheckBox->setObjectName("CreateNewPageCheckBox");
  CreateNewPageCheckBox->setGeometry(11, 93, 426, 17);

  BookTabSheet = new QWidget;
  BookTabSheet->setObjectName("BookTabSheet");
  PageControl1->addTab(BookTabSheet, "BookTabSheet");
  Panel1 = new QWidget(BookTabSheet);
  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(0, 0, 455, 225);
  BookList = new QListWidget(Panel1);
  BookList->setObjectName("BookList");
  BookList->setGeometry(5, 5, 445, 183);
  BookList->setSelectionMode(QAbstractItemView::MultiSelection);
  BookList->setEnabled(false);
  SearchAll = new QCheckBox("SearchAll", Panel1);
  SearchAll->setObjectName("SearchAll");
  SearchAll->setGeometry(5, 198, 433, 17);
  SearchAll->setChecked(true);
  PageControl1->setCurrentWidget(ParamsTabSheet);

  const DialogButtons buttons = MakeDialogButtons(this);
  OKButton = buttons.OKButton;
  OKButton->move(76, 265);
  CancelButton = buttons.CancelButton;
  CancelButton->move(242, 265);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  SearchForm = this;
}

TSearchForm::~TSearchForm() {
  if (SearchForm == this) SearchForm = nullptr;
}

}  // namespace versana
