// The results list beside the main text: a view over the current page's own
// entries. The list keeps no copy of them, and every row has the same height,
// so a row's place is computed from its number: showing a page with hundreds
// of thousands of results costs no more than showing one with ten.
#pragma once

#include <QAbstractListModel>
#include <QAbstractItemView>
#include <vector>

#include "bible_page.h"
#include "code_page.h"

namespace versana {

// The entries of one page as rows: the entry's text, and its verse code
// under Qt::UserRole. Rows are announced as they are appended.
class TResultsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // Shows `entries` (null: none) from scratch. The vector must outlive its
  // use here; it changes only through the calls below.
  // The entries' text is in `page`, the module's code page.
  void SetEntries(const std::vector<ResultLine>* entries, const CodePage& page = Cp1251Page());
  // Announces the entries appended to the vector since the last call.
  void EntriesAppended();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const std::vector<ResultLine>* entries_ = nullptr;
  int shown_ = 0;  // rows the views know of
  CodePage page_ = Cp1251Page();
};

// One column of entries, scrolled an entry at a time. Unlike a list view,
// which keeps a position for every row and walks them all after each reset,
// this view computes everything from the row height.
class TResultsListBox : public QAbstractItemView {
  Q_OBJECT

 public:
  explicit TResultsListBox(QWidget* parent = nullptr);

  // The page whose entries the list shows; see TResultsModel.
  void ShowEntries(const std::vector<ResultLine>* entries, const CodePage& page = Cp1251Page());
  void EntriesAppended();

  int count() const;
  int currentRow() const;
  // Makes `row` the current entry and the only selected one.
  void setCurrentRow(int row);
  // Moves the focus frame to `row`, leaving the selection alone.
  void SetCurrentRowOnly(int row);
  void SetRowSelected(int row, bool selected);
  // Selected rows in list order.
  std::vector<int> SelectedRows() const;
  // More than one entry selected.
  bool SeveralSelected() const;
  QString EntryText(int row) const;
  VerseCode EntryCode(int row) const;

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void reset() override;

 signals:
  // The selection changed (sent by the list itself, so blocking the list's
  // signals silences it).
  void SelectionChanged();

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;

 private:
  // The height of every row and the width of the widest, as the delegate
  // sizes the first entry; worked out again after a reset or a change of
  // font or style.
  QSize RowSize() const;
  int FirstVisibleRow() const;
  // Rows that fit whole in the viewport (at least one).
  int FullyVisibleRows() const;
  // The row under the viewport's `y`, outside 0..count()-1 above or below
  // the entries.
  int RowAtY(int y) const;

  TResultsModel* model_;
  mutable QSize row_size_;  // empty: to be worked out
};

}  // namespace versana
