/*
 * Builds the search dialog with two pages: the words to find and to exclude with their options,
 * and the book list that can restrict the search. OK or Enter records both texts in their boxes'
 * histories. It then copies the options, both texts in the open module's code page and the current
 * book row into the public fields, and accepts; Escape rejects. Each program-requested show
 * refills the books from the module, goes back to searching all books and restores the current row
 * from LastBookIndex, which outlives the dialog. Key presses in the dialog and its children pass
 * through eventFilter first.
 */
#include "search.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "dialog_buttons.h"
#include "qt1251.h"
#include "search_history.h"

namespace versana {

TSearchForm* SearchForm = nullptr;
// Holds the book list's current row at the last OK; FormShow reads it back, and FormCreate resets
// it to 0 for each new dialog.
int LastBookIndex = 0;

namespace {

constexpr QSize kDesignedSize(463, 310);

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
  // The entries are copied out and PushHistory updates that list with the current text. The box is
  // then refilled from the result, with its first entry current.
  for (int i = 0; i < box->count(); ++i) history.append(box->itemText(i));
  PushHistory(history, text);
  // The box is blocked so that clearing and refilling it do not signal index and text changes for
  // the in-between states.
  const QSignalBlocker blocker(box);
  box->clear();
  box->addItems(history);
  box->setCurrentIndex(0);
}

}  // namespace

TSearchForm::TSearchForm(TBible& bible, QWidget* parent) : QDialog(parent), bible_(bible) {
  setObjectName("SearchForm");
  setWindowTitle("SearchForm.Caption");
  FitToTexts(this, kDesignedSize);
  QFont designFont("Arial");
  designFont.setPixelSize(12);
  setFont(designFont);
  QFont bold = font();
  bold.setBold(true);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  ParamsTabSheet = new QWidget;
  ParamsTabSheet->setObjectName("ParamsTabSheet");
  PageControl1->addTab(ParamsTabSheet, "ParamsTabSheet");
  SearchingLabel = new QLabel("SearchingLabel", ParamsTabSheet);
  SearchingLabel->setObjectName("SearchingLabel");
  SearchingLabel->setFont(bold);
  NotHaveLabel = new QLabel("NotHaveLabel", ParamsTabSheet);
  NotHaveLabel->setObjectName("NotHaveLabel");
  WithoutEdit = MakeTextBox("WithoutEdit", ParamsTabSheet);
  WithoutEdit->setMinimumWidth(348);
  HaveLabel = new QLabel("HaveLabel", ParamsTabSheet);
  HaveLabel->setObjectName("HaveLabel");
  WithEdit = MakeTextBox("WithEdit", ParamsTabSheet);
  WithEdit->setMinimumWidth(348);
  GroupBox3 = new QGroupBox(ParamsTabSheet);
  GroupBox3->setObjectName("GroupBox3");
  PartWordsCheckBox = new QCheckBox("PartWordsCheckBox", GroupBox3);
  PartWordsCheckBox->setObjectName("PartWordsCheckBox");
  PartWordsCheckBox->setChecked(true);
  PhraseSearchCheckBox = new QCheckBox("PhraseSearchCheckBox", GroupBox3);
  PhraseSearchCheckBox->setObjectName("PhraseSearchCheckBox");
  PhraseSearchCheckBox->setToolTip(
      QString::fromUtf8("в найденных стихах слова должны следовать точно в заданном порядке"));
  CaseSensitiveCheckBox = new QCheckBox("CaseSensitiveCheckBox", GroupBox3);
  CaseSensitiveCheckBox->setObjectName("CaseSensitiveCheckBox");
  CaseSensitiveCheckBox->setToolTip(
      QString::fromUtf8("напр. различать в поиске \"Бог\" и \"бог\""));
  CreateNewPageCheckBox = new QCheckBox("CreateNewPageCheckBox", GroupBox3);
  CreateNewPageCheckBox->setObjectName("CreateNewPageCheckBox");
  auto* options = new QVBoxLayout(GroupBox3);
  options->setContentsMargins(11, 6, 11, 6);
  for (QCheckBox* box :
       {PartWordsCheckBox, PhraseSearchCheckBox, CaseSensitiveCheckBox, CreateNewPageCheckBox})
    options->addWidget(box);
  auto* words = new QGridLayout(ParamsTabSheet);
  words->setContentsMargins(8, 8, 8, 4);
  words->addWidget(SearchingLabel, 0, 0, 1, 2);
  words->addWidget(NotHaveLabel, 1, 0);
  words->addWidget(WithoutEdit, 1, 1);
  words->addWidget(HaveLabel, 2, 0);
  words->addWidget(WithEdit, 2, 1);
  words->setColumnStretch(1, 1);
  words->setRowStretch(3, 1);
  words->addWidget(GroupBox3, 4, 0, 1, 2);

  BookTabSheet = new QWidget;
  BookTabSheet->setObjectName("BookTabSheet");
  PageControl1->addTab(BookTabSheet, "BookTabSheet");
  Panel1 = new QWidget(BookTabSheet);
  Panel1->setObjectName("Panel1");
  BookList = new QListWidget(Panel1);
  BookList->setObjectName("BookList");
  BookList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The list is disabled while SearchAll is checked; SearchAllClick keeps the two in step.
  BookList->setEnabled(false);
  SearchAll = new QCheckBox("SearchAll", Panel1);
  SearchAll->setObjectName("SearchAll");
  SearchAll->setChecked(true);
  auto* books = new QVBoxLayout(Panel1);
  books->setContentsMargins(5, 5, 5, 5);
  books->addWidget(BookList, 1);
  books->addWidget(SearchAll);
  auto* bookPage = new QVBoxLayout(BookTabSheet);
  bookPage->setContentsMargins(0, 0, 0, 0);
  bookPage->addWidget(Panel1);

  const DialogButtons buttons = MakeDialogButtons(this, 21);
  OKButton = buttons.OKButton;
  CancelButton = buttons.CancelButton;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 9);
  layout->addWidget(PageControl1, 1);
  layout->addLayout(buttons.Row);
  connect(OKButton, &QPushButton::clicked, this, &TSearchForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(SearchAll, &QCheckBox::toggled, this, &TSearchForm::SearchAllClick);

  // The dialog sees every key before its controls do.
  installEventFilter(this);
  // Only children that exist now get the filter. They include the line edits inside the editable
  // boxes, so Escape and Enter typed there reach eventFilter.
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
  // FormShow selects the search text only while this box, or its line edit, has the focus.
  WithEdit->setFocus();
}

void TSearchForm::FormShow() {
  BookList->setUpdatesEnabled(false);
  BookList->clear();
  // The count is clamped to 0..kMaxBooks. A module reporting more books than that lists only the
  // first kMaxBooks, and a negative count lists none.
  const int books = std::max(0, std::min(bible_.BookQty, kMaxBooks));
  for (int book = 1; book <= books; ++book)
    BookList->addItem(ToQt(bible_.FullName[book], bible_.TextCodePage()));
  BookList->setUpdatesEnabled(true);
  // Example: LastBookIndex 40 with a 27-book module falls back to row 0.
  const int current = LastBookIndex >= 0 && LastBookIndex < books ? LastBookIndex : 0;
  // The current entry only has the focus frame: no book is chosen until
  // the reader chooses one.
  if (books > 0) BookList->setCurrentRow(current, QItemSelectionModel::NoUpdate);
  // Every show starts from searching all books, whatever was chosen last.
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
  // Both line-end characters count. eventFilter sends '\r' for Return and for keypad Enter alike.
  if (character == U'\r' || character == U'\n') {
    OKButtonClick();
    return true;
  }
  return false;
}

void TSearchForm::OKButtonClick() {
  // The histories are updated before StoreOptions reads currentText from the refilled boxes;
  // StoreOptions also accepts the dialog.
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
  // The check box asks for matches inside words, so WholeWords is its opposite.
  WholeWords = !PartWordsCheckBox->isChecked();
  CaseSensitive = CaseSensitiveCheckBox->isChecked();
  // This is -1 when the list has no current row; FormShow then falls back to row 0.
  LastBookIndex = BookList->currentRow();
  accept();
}

bool TSearchForm::BookSelected(int index) const {
  const QListWidgetItem* item = BookList->item(index);
  // An index out of range gives a null item, and so false.
  return item != nullptr && item->isSelected();
}

int TSearchForm::SelectedBookCount() const {
  return static_cast<int>(BookList->selectedItems().size());
}

std::vector<std::string> TSearchForm::History(const QComboBox* box) {
  std::vector<std::string> entries;
  // FromQt is called here without the module's code page, unlike in StoreOptions.
  for (int i = 0; i < box->count(); ++i) entries.push_back(FromQt(box->itemText(i)));
  return entries;
}

void TSearchForm::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) FitToTexts(this, kDesignedSize);
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

bool TSearchForm::eventFilter(QObject* watched, QEvent* event) {
  // Returning false for every other event lets the watched control handle it as usual.
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // An open drop-down list is a window of its own and keeps its keys.
  if (widget == nullptr || widget->window() != this) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Escape:
      // FormKeyPress consumes both keys, so the focused control never sees them: Enter in a text
      // box starts the search instead.
      return FormKeyPress(27);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return FormKeyPress(U'\r');
    default:
      return false;
  }
}

}  // namespace versana
