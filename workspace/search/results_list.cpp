/*
 * Shows a page's result entries as a virtual list. TResultsModel exposes a borrowed vector of
 * ResultLine as rows and converts each entry's text through its code page. TResultsListBox places,
 * hit-tests and paints those rows using only a fixed row size and the vertical scroll bar, whose
 * value is the number of the first visible row. Entries appended to the vector are announced
 * through EntriesAppended, which inserts only the new rows; a vector that shrinks gets a full
 * model reset instead. The row size is cached in row_size_ and cleared on reset, on a font or
 * style change and on insertions starting at row 0, so every geometry method divides by the same
 * height.
 */
#include "results_list.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "qt1251.h"

namespace versana {

void TResultsModel::SetEntries(const std::vector<ResultLine>* entries, const CodePage& page) {
  beginResetModel();
  page_ = page;
  entries_ = entries;
  // shown_ is the row count the views have been told of; a null vector gives zero rows.
  shown_ = entries_ != nullptr ? static_cast<int>(entries_->size()) : 0;
  endResetModel();
}

void TResultsModel::EntriesAppended() {
  const int size = entries_ != nullptr ? static_cast<int>(entries_->size()) : 0;
  // A vector that shrank below shown_ cannot be announced as an insertion, so the model is reset
  // with the same vector and page.
  if (size < shown_) {
    SetEntries(entries_, page_);
    return;
  }
  if (size == shown_) return;
  // For example, shown_ 10 and size 25 announce rows 10 to 24, so views lay out only the new rows.
  beginInsertRows(QModelIndex(), shown_, size - 1);
  shown_ = size;
  endInsertRows();
}

int TResultsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shown_;
}

QVariant TResultsModel::data(const QModelIndex& index, int role) const {
  // When entries_ is null, shown_ is 0, so the row checks return before entries_ is read; the size
  // check covers a vector shrunk without a call to EntriesAppended.
  if (!index.isValid() || index.row() >= shown_ ||
      static_cast<std::size_t>(index.row()) >= entries_->size())
    return {};
  const ResultLine& entry = (*entries_)[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return ToQt(entry.Text, page_);
    case Qt::UserRole:
      // The verse code is returned as qlonglong, and EntryCode reads it back.
      return QVariant::fromValue<qlonglong>(entry.Code);
    default:
      return {};
  }
}

TResultsListBox::TResultsListBox(QWidget* parent) : QAbstractItemView(parent) {
  model_ = new TResultsModel(this);
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Per-item scrolling makes the vertical scroll value a row number, which FirstVisibleRow and
  // verticalOffset rely on.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { emit SelectionChanged(); });
}

QSize TResultsListBox::RowSize() const {
  if (!row_size_.isValid()) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QSize size(0, fontMetrics().height());
    // The delegate sizes only the first entry; with no rows, the height falls back to the font's.
    if (count() > 0) size = itemDelegate()->sizeHint(option, model_->index(0));
    // The height is at least 1, so FullyVisibleRows and RowAtY never divide by zero.
    row_size_ = QSize(std::max(size.width(), 0), std::max(size.height(), 1));
  }
  return row_size_;
}

int TResultsListBox::FirstVisibleRow() const { return verticalScrollBar()->value(); }

int TResultsListBox::FullyVisibleRows() const {
  // A 95 px viewport with 20 px rows gives 4; a viewport lower than one row still counts 1.
  return std::max(1, viewport()->height() / RowSize().height());
}

int TResultsListBox::RowAtY(int y) const {
  const int height = RowSize().height();
  // The division rounds down for negative y: with height 20, y = -1 gives -1 and y = -21 gives -2,
  // whereas plain division would map -1 to the first visible row.
  const int rows = y >= 0 ? y / height : -((height - 1 - y) / height);
  return FirstVisibleRow() + rows;
}

QRect TResultsListBox::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model_ || index.row() >= count()) return {};
  const QSize size = RowSize();
  // The rect is at least as wide as the viewport, so a selected row's highlight spans it, and it
  // is shifted left by the horizontal scroll.
  return QRect(-horizontalOffset(), (index.row() - FirstVisibleRow()) * size.height(),
               std::max(size.width(), viewport()->width()), size.height());
}

void TResultsListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.row() >= count()) return;
  const int row = index.row();
  const int first = FirstVisibleRow();
  const int visible = FullyVisibleRows();
  int top = first;
  switch (hint) {
    case EnsureVisible:
      if (row < first) top = row;
      else if (row >= first + visible) top = row - visible + 1;
      break;
    case PositionAtTop:
      top = row;
      break;
    case PositionAtBottom:
      top = row - visible + 1;
      break;
    case PositionAtCenter:
      top = row - visible / 2;
      break;
  }
  // Tops below 0 or past the end are clamped by the scroll bar to the range set in
  // updateGeometries.
  verticalScrollBar()->setValue(top);
}

QModelIndex TResultsListBox::indexAt(const QPoint& point) const {
  const int row = RowAtY(point.y());
  // Points left or right of the viewport, or above or below the entries, give an invalid index.
  if (row < 0 || row >= count() || point.x() < 0 || point.x() >= viewport()->width()) return {};
  return model_->index(row);
}

void TResultsListBox::reset() {
  // Clearing the cache lets the new entries decide the row size, and the scroll bar returns to the
  // top.
  row_size_ = QSize();
  QAbstractItemView::reset();
  verticalScrollBar()->setValue(0);
}

QModelIndex TResultsListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int rows = count();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
  // With no current entry, any move lands on the first entry.
  if (!current.isValid()) return model_->index(0);
  int row = current.row();
  switch (action) {
    case MoveUp:
    case MovePrevious:
      --row;
      break;
    case MoveDown:
    case MoveNext:
      ++row;
      break;
    case MovePageUp:
      row -= FullyVisibleRows();
      break;
    case MovePageDown:
      row += FullyVisibleRows();
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = rows - 1;
      break;
    case MoveLeft:
    case MoveRight:
      break;
  }
  // The clamp keeps page moves in range; for example, row 2 with PageUp of 4 goes to -2, which
  // becomes 0.
  return model_->index(std::clamp(row, 0, rows - 1));
}

int TResultsListBox::horizontalOffset() const { return horizontalScrollBar()->value(); }

// The offset in pixels is rows times height, because the scroll bar counts rows.
int TResultsListBox::verticalOffset() const { return FirstVisibleRow() * RowSize().height(); }

bool TResultsListBox::isIndexHidden(const QModelIndex&) const { return false; }

void TResultsListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  // The rectangle may reach beyond the viewport (a Shift+click or a
  // Shift+arrow from an entry scrolled out of view): rows are counted from
  // it, not looked up.
  const QRect area = rect.normalized();
  const int rows = count();
  // If the area lies wholly above or below the entries, top exceeds bottom, and the empty
  // selection still goes to select so a clearing command takes effect.
  const int top = std::max(RowAtY(area.top()), 0);
  const int bottom = std::min(RowAtY(area.bottom()), rows - 1);
  QItemSelection selection;
  if (top <= bottom) selection.select(model_->index(top), model_->index(bottom));
  selectionModel()->select(selection, command);
}

QRegion TResultsListBox::visualRegionForSelection(const QItemSelection& selection) const {
  const int first = FirstVisibleRow();
  const int last = first + FullyVisibleRows();  // the partly shown row too
  const QSize size = RowSize();
  const int width = std::max(size.width(), viewport()->width());
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    const int top = std::max(range.top(), first);
    const int bottom = std::min(range.bottom(), last);
    // Ranges wholly outside the shown rows add nothing to the region.
    if (top > bottom) continue;
    region += QRect(-horizontalOffset(), (top - first) * size.height(), width,
                    (bottom - top + 1) * size.height());
  }
  return region;
}

void TResultsListBox::updateGeometries() {
  const QSize size = RowSize();
  const int visible = FullyVisibleRows();
  QScrollBar* vertical = verticalScrollBar();
  vertical->setSingleStep(1);
  vertical->setPageStep(visible);
  // The maximum is count minus visible, so the last page fills the viewport; for example, 100
  // entries with 4 visible give 0..96.
  vertical->setRange(0, std::max(0, count() - visible));
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setSingleStep(size.height());
  horizontal->setPageStep(viewport()->width());
  // Horizontal scrolling exists only when the row width exceeds the viewport width.
  horizontal->setRange(0, std::max(0, size.width() - viewport()->width()));
  QAbstractItemView::updateGeometries();
}

// Painting reads both offsets from the scroll bars, so a scroll only needs a repaint.
void TResultsListBox::scrollContentsBy(int, int) { viewport()->update(); }

void TResultsListBox::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // Each row starts from this base state, so its selected and focus flags do not carry over to the
  // next row.
  const QStyle::State state = option.state;
  const bool focus = (hasFocus() || viewport()->hasFocus()) && currentIndex().isValid();
  const QModelIndex current = currentIndex();
  const QItemSelectionModel* selection = selectionModel();
  const QRect area = event->rect();
  const int height = RowSize().height();
  // Only rows crossing the dirty rectangle are painted, clamped to existing rows.
  const int first = std::max(RowAtY(area.top()), 0);
  const int last = std::min(RowAtY(area.bottom()), count() - 1);
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = model_->index(row);
    option.rect = QRect(-horizontalOffset(), (row - FirstVisibleRow()) * height,
                        std::max(RowSize().width(), viewport()->width()), height);
    option.state = state;
    if (selection->isSelected(index)) option.state |= QStyle::State_Selected;
    if (focus && index == current) option.state |= QStyle::State_HasFocus;
    option.palette.setCurrentColorGroup((state & QStyle::State_Enabled) ? QPalette::Normal
                                                                          : QPalette::Disabled);
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

void TResultsListBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    // A new font or style changes the delegate's size hint, so the cache is cleared and the scroll
    // ranges are recomputed.
    row_size_ = QSize();
    updateGeometries();
  }
  QAbstractItemView::changeEvent(event);
}

void TResultsListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsInserted(parent, start, end);
  // The first entries decide the row size.
  if (start == 0) row_size_ = QSize();
  // The scroll ranges follow the new count.
  updateGeometries();
  viewport()->update();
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
  // An out-of-range row gives an invalid index.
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
  std::sort(rows.begin(), rows.end());
  // Overlapping ranges can repeat rows; sorting and removing duplicates leaves each row once.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

bool TResultsListBox::SeveralSelected() const {
  int first = -1;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    if (range.height() > 1) return true;
    // Ranges that each hold a single row are counted as one entry only while they start at the
    // same row.
    if (first >= 0 && range.top() != first) return true;
    first = range.top();
  }
  return false;
}

QString TResultsListBox::EntryText(int row) const {
  // An invalid row yields an empty QVariant and so an empty string.
  return model_->data(model_->index(row)).toString();
}

VerseCode TResultsListBox::EntryCode(int row) const {
  // An invalid row yields 0.
  return model_->data(model_->index(row), Qt::UserRole).toLongLong();
}

}  // namespace versana
