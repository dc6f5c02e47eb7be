/*
 * A list view over a vector of result lines that the model borrows and never copies. The model
 * reads each entry by pointer, turning its Text into a QString through the stored code page only
 * when the view asks for it. It reports only the first shown_ entries. The owner fills the vector
 * and calls ShowEntries to reset the list, then calls EntriesAppended after pushing more lines, so
 * the view grows by inserted rows instead of a full reset. The row helpers wrap the selection
 * model so callers work with plain row numbers.
 */
#include "results_list.h"

#include <QItemSelectionModel>
#include <algorithm>

#include "qt1251.h"

namespace versana {

void TResultsModel::SetEntries(const std::vector<ResultLine>* entries, const CodePage& page) {
  beginResetModel();
  page_ = page;
  entries_ = entries;
  // A null pointer shows an empty list. The vector must stay alive while the model points at it.
  shown_ = entries_ != nullptr ? static_cast<int>(entries_->size()) : 0;
  endResetModel();
}

void TResultsModel::EntriesAppended() {
  const int size = entries_ != nullptr ? static_cast<int>(entries_->size()) : 0;
  // A vector that shrank cannot be reported as appended rows, so the model is reset instead:
  // shown_ 10 and size 4 reset to 4 rows.
  if (size < shown_) {
    SetEntries(entries_, page_);
    return;
  }
  if (size == shown_) return;
  // With shown_ 10 and size 15, rows 10 to 14 are announced as inserted.
  beginInsertRows(QModelIndex(), shown_, size - 1);
  shown_ = size;
  endInsertRows();
}

int TResultsModel::rowCount(const QModelIndex& parent) const {
  // A flat list: no index has children.
  return parent.isValid() ? 0 : shown_;
}

QVariant TResultsModel::data(const QModelIndex& index, int role) const {
  // Checked against both shown_ and the vector size, so a row not yet announced or past a shrunk
  // vector gives an empty value.
  if (!index.isValid() || index.row() >= shown_ ||
      static_cast<std::size_t>(index.row()) >= entries_->size())
    return {};
  const ResultLine& entry = (*entries_)[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      // Display and tooltip both give the whole Text, converted through page_.
      return ToQt(entry.Text, page_);
    case Qt::UserRole:
      // The verse code lives under Qt::UserRole, which EntryCode reads back.
      return entry.Code;
    default:
      return {};
  }
}

TResultsListBox::TResultsListBox(QWidget* parent) : QListView(parent) {
  model_ = new TResultsModel(this);
  setModel(model_);
  // Uniform sizes let the view skip measuring each row of a long listing.
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { emit SelectionChanged(); });
}

void TResultsListBox::ShowEntries(const std::vector<ResultLine>* entries, const CodePage& page) {
  model_->SetEntries(entries, page);
}

void TResultsListBox::EntriesAppended() { model_->EntriesAppended(); }

int TResultsListBox::count() const { return model_->rowCount(); }

int TResultsListBox::currentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TResultsListBox::setCurrentRow(int row) {
  // ClearAndSelect makes the row current and the only one selected. SetCurrentRowOnly moves the
  // current index with NoUpdate and leaves the selection as it was.
  selectionModel()->setCurrentIndex(model_->index(row),
                                    QItemSelectionModel::ClearAndSelect);
}

void TResultsListBox::SetCurrentRowOnly(int row) {
  selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::NoUpdate);
}

void TResultsListBox::SetRowSelected(int row, bool selected) {
  selectionModel()->select(model_->index(row), selected ? QItemSelectionModel::Select
                                                        : QItemSelectionModel::Deselect);
}

std::vector<int> TResultsListBox::SelectedRows() const {
  std::vector<int> rows;
  // Ranges, not indexes: a selection of every entry of a long list stays
  // one range here.
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
  }
  // Sorted and unique, so overlapping ranges give each row once.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

bool TResultsListBox::SeveralSelected() const {
  int first = -1;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    // True as soon as one range spans two rows or two ranges start at different rows. Single-row
    // ranges with the same top count as one.
    if (range.height() > 1) return true;
    if (first >= 0 && range.top() != first) return true;
    first = range.top();
  }
  return false;
}

QString TResultsListBox::EntryText(int row) const {
  return model_->data(model_->index(row)).toString();
}

int TResultsListBox::EntryCode(int row) const {
  return model_->data(model_->index(row), Qt::UserRole).toInt();
}

}  // namespace versana
