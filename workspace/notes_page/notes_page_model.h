// The notes page's list as a view shows it: the rows the filter lets
// through, each made into text only when the view asks for it, so that a
// page of many thousands of notes opens at once.
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "notes_page_rows.h"

namespace versana {

class TNotesPageModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit TNotesPageModel(QObject* parent) : QAbstractListModel(parent) {}

  // The rows to choose from; none shown until Filter.
  void SetRows(std::vector<TNotesPageRow> rows);
  // Shows the rows `shown` admits that hold `typed` (UTF-8).
  void Filter(const std::string& typed, NotesShown shown);
  // The texts rows show for a verse the module lacks and a verse marked
  // without a note, in the interface's language.
  void SetMarks(const QString& missingVerse, const QString& highlightOnly);

  std::size_t AllRows() const { return list_.Rows().size(); }
  // The row shown at `index`; null past the end.
  const TNotesPageRow* RowAt(int index) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  TNotesPageList list_;
  std::vector<std::size_t> shown_;
  QString missingVerse_;
  QString highlightOnly_;
};

}  // namespace versana
