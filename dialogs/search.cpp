#include "search.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "dialog_buttons.h"
#include "qt1251.h"
#include "search_history.h"

namespace versana {

TSearchForm* SearchForm = nullptr;
int LastBookIndex = 0;

namespace {

// An editable box whose text is only ever what the reader typed or picked:
// no completion (its case-insensitive guesses would change the typed text)
// and no entries added by Enter (the history is kept by OKButtonClick).
QComboBox* MakeTextBox(const char* name, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->setMaxVisibleItems(16);
  return box;
}

// The entries stay Unicode: what was typed for a module in one script
// outlives a switch to a module in another.
void RememberText(QComboBox* box) {
  const QString text = box->currentText();
  QStringList history;
  for (int i = 0; i < box->count(); ++i) history.append(box->itemText(i));
  PushHistory(history, text);
  const QSignalBlocker blocker(box);
  box->clear();
  box->addItems(history);
  box->setCurrentIndex(0);
}

}  // namespace

TSearchForm::TSearchForm(TBible& bible, QWidget* parent) : QDialog(parent), bible_(bible) {
  setObjectName("SearchForm");
  setWindowTitle("SearchForm.Caption");
  setFixedSize(463, 310);
  QFont designFont("Arial");
  designFont.setPixelSize(12);
  setFont(designFont);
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
  WithoutEdit = MakeTextBox("WithoutEdit", ParamsTabSheet);
  WithoutEdit->setGeometry(100, 38, 348, 23);
  HaveLabel = new QLabel("HaveLabel", ParamsTabSheet);
  HaveLabel->setObjectName("HaveLabel");
  HaveLabel->setGeometry(8, 73, 59, 15);
  WithEdit = MakeTextBox("WithEdit", ParamsTabSheet);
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
  BookList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  BookList->setEnabled(false);
  SearchAll = new QCheckBox("SearchAll", Panel1);
  SearchAll->setObjectName("SearchAll");
  SearchAll->setGeometry(5, 198, 433, 17);
  SearchAll->setChecked(true);

  const DialogButtons buttons = MakeDialogButtons(this);
  OKButton = buttons.OKButton;
  OKButton->move(76, 265);
  CancelButton = buttons.CancelButton;
  CancelButton->move(242, 265);
  connect(OKButton, &QPushButton::clicked, this, &TSearchForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(SearchAll, &QCheckBox::toggled, this, &TSearchForm::SearchAllClick);

  // The dialog sees every key before its controls do.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);

  FormCreate();
  SearchForm = this;
}

TSearchForm::~TSearchForm() {
  if (SearchForm == this) SearchForm = nullptr;
}

void TSearchForm::FormCreate() {
  CentreOnScreen(this);
  LastBookIndex = 0;
  PageControl1->setCurrentWidget(ParamsTabSheet);
  WithEdit->setFocus();
}

void TSearchForm::FormShow() {
  BookList->setUpdatesEnabled(false);
  BookList->clear();
  const int books = std::max(0, std::min(bible_.BookQty, kMaxBooks));
  for (int book = 1; book <= books; ++book)
    BookList->addItem(ToQt(bible_.FullName[book], bible_.TextCodePage()));
  BookList->setUpdatesEnabled(true);
  const int current = LastBookIndex >= 0 && LastBookIndex < books ? LastBookIndex : 0;
  // The current entry only has the focus frame: no book is chosen until
  // the reader chooses one.
  if (books > 0) BookList->setCurrentRow(current, QItemSelectionModel::NoUpdate);
  SearchAll->setChecked(true);
  BookList->setEnabled(false);
  // Typing replaces the words of the last search; the arrow keys keep them.
  if (const QWidget* focus = focusWidget(); focus == WithEdit || focus == WithEdit->lineEdit())
    WithEdit->lineEdit()->selectAll();
}

bool TSearchForm::FormKeyPress(char32_t character) {
  if (character == 27) {
    reject();
    return true;
  }
  if (character == U'\r' || character == U'\n') {
    OKButtonClick();
    return true;
  }
  return false;
}

void TSearchForm::OKButtonClick() {
  RememberText(WithEdit);
  RememberText(WithoutEdit);
  StoreOptions();
}

void TSearchForm::SearchAllClick() { BookList->setEnabled(!SearchAll->isChecked()); }

void TSearchForm::StoreOptions() {
  SelectedBooksOnly = !SearchAll->isChecked();
  // Typed for the open module: in its code page.
  SearchText = FromQt(WithEdit->currentText(), bible_.TextCodePage());
  ExcludeText = FromQt(WithoutEdit->currentText(), bible_.TextCodePage());
  NewPage = CreateNewPageCheckBox->isChecked();
  PhraseSearch = PhraseSearchCheckBox->isChecked();
  WholeWords = !PartWordsCheckBox->isChecked();
  CaseSensitive = CaseSensitiveCheckBox->isChecked();
  LastBookIndex = BookList->currentRow();
  accept();
}

bool TSearchForm::BookSelected(int index) const {
  const QListWidgetItem* item = BookList->item(index);
  return item != nullptr && item->isSelected();
}

int TSearchForm::SelectedBookCount() const {
  return static_cast<int>(BookList->selectedItems().size());
}

std::vector<std::string> TSearchForm::History(const QComboBox* box) {
  std::vector<std::string> entries;
  for (int i = 0; i < box->count(); ++i) entries.push_back(FromQt(box->itemText(i)));
  return entries;
}

void TSearchForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

bool TSearchForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // An open drop-down list is a window of its own and keeps its keys.
  if (widget == nullptr || widget->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Escape:
      return FormKeyPress(27);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return FormKeyPress(U'\r');
    default:
      return false;
  }
}

}  // namespace versana
