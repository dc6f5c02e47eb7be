/*
 * Builds the notes page's widget (a filter line, a kind selector, a count and a list backed by
 * TNotesPageModel) and the two actions the window puts in its menus. Rows are made from the host's
 * notes only while the page shows, through Show or NotesChanged calling Rebuild, and Hide drops
 * them because they point into the notes. A change of filter text or kind only refilters the rows
 * already made. Enter or a double click emits OpenRequested with a copy of the row's place, and
 * ExportClick asks for books, format and path before writing the file.
 */
#include "notes_page.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>
#include <vector>

#include "Message.h"
#include "bible_books.h"
#include "message_box.h"
#include "module_places.h"
#include "notes_export_dialog.h"
#include "notes_file.h"
#include "notes_page_model.h"
#include "qt1251.h"
#include "shown_path.h"
#include "text1251.h"

namespace versana {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// A standard book as the module names it, in English when it lacks it.
QString BookName(const TBible& bible, int standardBook) {
  // A book number of 0 or below, or an empty full name in the module, falls back to the English
  // name.
  const int book = ModuleBook(bible, standardBook);
  if (book > 0 && !bible.FullName[book].empty())
    return ToQt(bible.FullName[book], bible.TextCodePage());
  return Utf8(EnglishBookName(standardBook));
}

}  // namespace

TNotesPage::TNotesPage(QWidget* window, QWidget* panel, TNotesPageHost& host)
    : QObject(window), window_(window), host_(host) {
  setObjectName("NotesPage");
  view_ = new QWidget(panel);
  view_->setObjectName("NotesPageView");
  auto* column = new QVBoxLayout(view_);
  column->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout();
  column->addLayout(bar);
  filterEdit_ = new QLineEdit(view_);
  filterEdit_->setObjectName("NotesFilterEdit");
  filterEdit_->setClearButtonEnabled(true);
  bar->addWidget(filterEdit_, 1);
  shownBox_ = new QComboBox(view_);
  shownBox_->setObjectName("NotesShownBox");
  // Empty items are placeholders that ApplyTexts fills in. The item index is the NotesShown value,
  // so their order must match the kinds array in ApplyTexts.
  for (int i = 0; i < kNotesShownChoices; ++i) shownBox_->addItem(QString());
  bar->addWidget(shownBox_);
  countLabel_ = new QLabel(view_);
  countLabel_->setObjectName("NotesCountLabel");
  bar->addWidget(countLabel_);
  list_ = new QListView(view_);
  list_->setObjectName("NotesList");
  // Every row two lines high: the view lays out thousands of them without
  // measuring each.
  list_->setUniformItemSizes(true);
  list_->setWordWrap(false);
  list_->setTextElideMode(Qt::ElideRight);
  list_->setAlternatingRowColors(true);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  model_ = new TNotesPageModel(this);
  list_->setModel(model_);
  column->addWidget(list_, 1);
  // Stays hidden until the window calls Show; while hidden the model holds no rows.
  view_->hide();

  connect(filterEdit_, &QLineEdit::textChanged, this, &TNotesPage::Refilter);
  // Both signals only refilter the rows already made; neither rebuilds them from the notes.
  connect(shownBox_, &QComboBox::currentIndexChanged, this, &TNotesPage::Refilter);
  connect(list_, &QListView::doubleClicked, this, &TNotesPage::OpenCurrent);
  // Key presses on the filter and the list pass through eventFilter first, which handles Enter and
  // the arrow keys.
  filterEdit_->installEventFilter(this);
  list_->installEventFilter(this);

  openPage_ = new QAction(QStringLiteral("NotesPageMenu"), this);
  openPage_->setObjectName("NotesPageMenu");
  openPage_->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_N);
  // WindowShortcut makes the shortcut work anywhere in the window, not only while the page has
  // focus.
  openPage_->setShortcutContext(Qt::WindowShortcut);
  connect(openPage_, &QAction::triggered, this, [this] {
    // Ignored while the host has a command running, like the page's other commands.
    if (!host_.NotesPageWait()) emit OpenPageRequested();
  });
  export_ = new QAction(QStringLiteral("ExportNotesMenu"), this);
  export_->setObjectName("ExportNotesMenu");
  connect(export_, &QAction::triggered, this, &TNotesPage::ExportClick);
  // ApplyTexts needs model_ and the combo's placeholder items made above.
  ApplyTexts();
}

void TNotesPage::ApplyTexts() {
  filterEdit_->setPlaceholderText(ToQt(Message("NotesFilterHint")));
  const char* const kinds[kNotesShownChoices] = {"NotesShowBoth", "NotesShowNotes",
                                                 "NotesShowHighlights"};
  for (int i = 0; i < kNotesShownChoices; ++i) shownBox_->setItemText(i, ToQt(Message(kinds[i])));
  model_->SetMarks(ToQt(Message("NotesVerseMissing")), ToQt(Message("NotesHighlightOnly")));
  ShowCount();
}

void TNotesPage::Show(const std::string& filter, NotesShown shown) {
  {
    // One filtering for both, after the rows are made.
    const QSignalBlocker editBlocker(filterEdit_);
    const QSignalBlocker boxBlocker(shownBox_);
    filterEdit_->setText(Utf8(filter));
    // The cast relies on NotesShown's values 0..2 matching the order of the combo's items.
    shownBox_->setCurrentIndex(static_cast<int>(shown));
  }
  view_->show();
  // Rebuild makes the rows and filters them once, using the text and kind just set.
  Rebuild();
}

void TNotesPage::Hide() {
  view_->hide();
  // The rows point into the notes: none are kept while nothing shows them.
  model_->SetRows({});
}

bool TNotesPage::Shown() const { return !view_->isHidden(); }

void TNotesPage::Focus() { filterEdit_->setFocus(); }

std::string TNotesPage::Filter() const { return filterEdit_->text().toStdString(); }

NotesShown TNotesPage::ShownKinds() const {
  const int index = shownBox_->currentIndex();
  // An index outside 0..2, such as -1 for an empty box, reads as Both.
  return index >= 0 && index < kNotesShownChoices ? static_cast<NotesShown>(index)
                                                  : NotesShown::Both;
}

int TNotesPage::ListedRows() const { return model_->rowCount(); }

int TNotesPage::AllRows() const { return static_cast<int>(model_->AllRows()); }

const TNotesPageRow* TNotesPage::ListedRow(int index) const { return model_->RowAt(index); }

bool TNotesPage::Contains(const QWidget* widget) const {
  // isAncestorOf reaches nested widgets too, such as the list's viewport.
  return widget != nullptr && (widget == view_ || view_->isAncestorOf(widget));
}

void TNotesPage::NotesChanged() {
  // A hidden page holds no rows, so there is nothing to rebuild; the next Show rebuilds anyway.
  if (Shown()) Rebuild();
}

void TNotesPage::Rebuild() {
  // The row number is kept, not the row itself. After Refilter has moved the selection to row 0,
  // the old position is selected again if it still exists: row 5 stays selected if at least 6 rows
  // remain.
  const int current = list_->currentIndex().row();
  // A fresh TModulePlaceTexts is made for each rebuild, because it caches one book's text and the
  // module may have changed since the last build.
  TModulePlaceTexts texts(host_.NotesModule());
  model_->SetRows(NotesPageRows(host_.StudyNotes(), texts));
  Refilter();
  if (current >= 0 && current < model_->rowCount()) list_->setCurrentIndex(model_->index(current));
}

void TNotesPage::Refilter() {
  model_->Filter(Filter(), ShownKinds());
  // Each new filter result selects its first row, so Enter opens something without any arrow key
  // being pressed.
  if (model_->rowCount() > 0) list_->setCurrentIndex(model_->index(0));
  ShowCount();
}

void TNotesPage::ShowCount() {
  countLabel_->setText(QStringLiteral("%1 / %2").arg(model_->rowCount()).arg(model_->AllRows()));
}

void TNotesPage::OpenCurrent() {
  // Uses the same busy check as the actions.
  if (host_.NotesPageWait()) return;
  const TNotesPageRow* row = model_->RowAt(list_->currentIndex().row());
  if (row == nullptr) return;
  // A copy: opening the place puts the page, and its rows, away.
  const TPlace place = row->Place;
  emit OpenRequested(place);
}

bool TNotesPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // The keypad modifier is masked off so that the keypad's Enter still counts as plain.
  const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (plain && enter) {
    OpenCurrent();
    return true;
  }
  // The filter hands the arrows to the list: typing and choosing go
  // together without the mouse.
  if (watched == filterEdit_ && plain &&
      (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up ||
       key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)) {
    // A new event is built for the list, and returning true stops the filter edit from handling
    // the original key as well.
    QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
    QCoreApplication::sendEvent(list_, &copy);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void TNotesPage::ExportClick() {
  if (host_.NotesPageWait()) return;
  const TStudyNotes& notes = host_.StudyNotes();
  // Only AllNotes is checked, so highlights without any notes do not open the dialog.
  if (notes.AllNotes().empty()) {
    ShowMessageKey("NoNotesToExport");
    return;
  }
  const TBible& bible = host_.NotesModule();
  std::vector<std::pair<int, QString>> books;
  for (const int book : BooksWithNotes(notes)) books.emplace_back(book, BookName(bible, book));
  // The dialog is modal and lives on the stack; exec returns once the reader closes it.
  TNotesExportDialog dialog(window_, books);
  if (dialog.exec() != QDialog::Accepted) return;
  const TNotesExportChoice choice = dialog.Choice();

  const QString suggested = Utf8(SuggestedExportName(choice));
  QString answer;
  // When AskExportPath is set it replaces the save dialog, letting tests supply the path.
  if (AskExportPath) {
    answer = AskExportPath(suggested);
  } else {
    const QString filter = choice.Format == ExportFormat::Markdown
                               ? QStringLiteral("Markdown (*.md);;* (*)")
                               : QStringLiteral("Text (*.txt);;* (*)");
    answer = QFileDialog::getSaveFileName(window_, ToQt(Message("NotesExportCaption")), suggested,
                                          filter);
  }
  if (answer.isEmpty()) return;
  const std::string path = WithExportExtension(PathFromQt(answer), choice.Format);

  // Both lambdas below capture texts by reference. It lives until the end of this function, which
  // covers the NotesExportDocument call that uses them.
  TModulePlaceTexts texts(bible);
  TExportSource source;
  source.Title = Cp1251ToUtf8(Message("NotesExportTitle"));
  // An export of one book adds that book's module name to the title after ": ".
  if (choice.Book > 0) source.Title += ": " + BookName(bible, choice.Book).toStdString();
  source.Reference = [&texts](const TPlace& place) { return texts.Reference(place); };
  source.VerseText = [&texts](const TPlace& place) {
    std::string verses;
    texts.Verses(place, verses);
    return verses;
  };
  std::string error;
  // A failed write reports the shown form of the path followed by the writer's error text.
  if (!WriteFileAtomically(path, NotesExportDocument(notes, choice, source), error))
    ShowFormattedMessage("CannotExportNotes", ShownPath(path) + ": " + error);
}

}  // namespace versana
