/*
 * A dialog for picking a topic by typing. SetIndex must come first, because it builds the
 * TTopicFilter and the Qt copy of every name that the other methods rely on. Each change of the
 * field reruns the filter, refills the list and selects the best row. OK, a double click or Enter
 * stores the current row's topic in chosen_ and accepts. Showing the dialog resets chosen_, so a
 * cancelled dialog leaves -1.
 */
#include "topics_form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "key_preview.h"
#include "qt1251.h"

namespace versana {
namespace {

// The size the dialog is laid out at, which FitToTexts receives again on each show.
constexpr QSize kDesignedSize(420, 460);

}  // namespace

TTopicsForm::TTopicsForm(QWidget* parent) : QDialog(parent) {
  setObjectName("TopicsForm");
  setWindowTitle("TopicsForm.Caption");
  QFont arial("Arial");
  arial.setPixelSize(12);
  setFont(arial);

  FilterLabel = new QLabel("FilterLabel", this);
  FilterLabel->setObjectName("FilterLabel");
  FilterEdit = new QLineEdit(this);
  FilterEdit->setObjectName("FilterEdit");
  FilterLabel->setBuddy(FilterEdit);
  TopicList = new QListWidget(this);
  TopicList->setObjectName("TopicList");
  TopicList->setSelectionMode(QAbstractItemView::SingleSelection);
  // Thousands of one-line names: laid out without measuring each.
  TopicList->setUniformItemSizes(true);
  const DialogButtons buttons = MakeDialogButtons(this);
  OKButton = buttons.OKButton;
  CancelButton = buttons.CancelButton;

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(FilterLabel);
  layout->addWidget(FilterEdit);
  layout->addWidget(TopicList, 1);
  layout->addLayout(buttons.Row);
  resize(kDesignedSize);

  connect(FilterEdit, &QLineEdit::textChanged, this, &TTopicsForm::FilterChanged);
  connect(TopicList, &QListWidget::itemDoubleClicked, this, &TTopicsForm::Take);
  connect(OKButton, &QPushButton::clicked, this, &TTopicsForm::Take);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  FilterEdit->installEventFilter(this);
  InstallKeyPreview(this, [this](char32_t character) { return FormKeyPress(character); });
}

void TTopicsForm::SetIndex(const TopicIndex& index) {
  // With the same index and one cached name per topic, the filter is kept, and so is any scope
  // already set on it.
  if (index_ == &index && names_.size() == static_cast<qsizetype>(index.Count())) return;
  index_ = &index;
  filter_ = std::make_unique<TTopicFilter>(index);
  names_.clear();
  names_.reserve(static_cast<qsizetype>(index.Count()));
  for (std::size_t t = 0; t < index.Count(); ++t) names_.append(ToQt(index.Name(t)));
}

void TTopicsForm::SetScope(std::vector<std::size_t> scope) {
  if (filter_ != nullptr) filter_->SetScope(std::move(scope));
}

void TTopicsForm::SetFilterText(const QString& typed) {
  // setText emits textChanged only when the text differs, so an unchanged text reruns the filter
  // directly, for example after a new scope.
  if (FilterEdit->text() == typed && filter_ != nullptr) {
    FilterChanged();
    return;
  }
  FilterEdit->setText(typed);  // narrows the list through textChanged
}

void TTopicsForm::FilterChanged() {
  if (filter_ == nullptr) return;
  const std::vector<std::size_t>& shown = filter_->Apply(FromQt(FilterEdit->text()));
  QStringList rows;
  rows.reserve(static_cast<qsizetype>(shown.size()));
  // names_ is indexed by topic number, since SetIndex filled it in index order.
  for (const std::size_t topic : shown) rows.append(names_[static_cast<qsizetype>(topic)]);
  // Updates stay off while thousands of rows are swapped, so the list repaints once.
  TopicList->setUpdatesEnabled(false);
  TopicList->clear();
  TopicList->addItems(rows);
  TopicList->setUpdatesEnabled(true);
  // On an empty list no row is selected, and OK is disabled below.
  if (filter_->BestRow() >= 0) {
    TopicList->setCurrentRow(filter_->BestRow());
    TopicList->scrollToItem(TopicList->currentItem(), QAbstractItemView::PositionAtTop);
  }
  OKButton->setEnabled(!shown.empty());
}

void TTopicsForm::showEvent(QShowEvent* event) {
  chosen_ = -1;
  FitToTexts(this, kDesignedSize);
  FilterEdit->setFocus();
  FilterEdit->selectAll();
  QDialog::showEvent(event);
}

void TTopicsForm::Take() {
  if (filter_ == nullptr) return;
  // currentRow is -1 when nothing is selected, so TopicAt then takes the best row.
  chosen_ = filter_->TopicAt(TopicList->currentRow());
  if (chosen_ >= 0) accept();
}

bool TTopicsForm::FormKeyPress(char32_t character) {
  // Only Enter is consumed; any other character returns false and is handled as usual.
  if (character != U'\r') return false;
  Take();
  return true;
}

bool TTopicsForm::eventFilter(QObject* watched, QEvent* event) {
  // The arrows and page keys in the field walk the list, so the reader
  // types and picks without leaving the field.
  if (watched == FilterEdit && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
        key == Qt::Key_PageDown) {
      // A fresh event with the same key and modifiers goes to the list, and returning true keeps
      // the field from handling the key as well.
      QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
      QCoreApplication::sendEvent(TopicList, &copy);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace versana
