/*
 * Adapts TNotesPageList to Qt's list view. SetRows replaces the whole list and shows nothing until
 * Filter stores the indexes of the admitted rows in shown_. Each view row maps through shown_ to a
 * list row, and data builds that row's two-line text only when the view asks for it.
 */
#include "notes_page_model.h"

#include "notes_layer.h"

namespace versana {
namespace {

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A note's lines side by side: every row of the list is as high as two
// lines, so the view need not measure each one.
QString OnOneLine(const std::string& note) {
  QString line = Utf8(note);
  line.replace(QLatin1Char('\n'), QStringLiteral(" / "));
  return line;
}

}  // namespace

void TNotesPageModel::SetRows(std::vector<TNotesPageRow> rows) {
  beginResetModel();
  // shown_ is cleared together with the list because its indexes refer to the old rows.
  list_ = TNotesPageList(std::move(rows));
  shown_.clear();
  endResetModel();
}

void TNotesPageModel::Filter(const std::string& typed, NotesShown shown) {
  beginResetModel();
  shown_ = list_.Filtered(typed, shown);
  endResetModel();
}

void TNotesPageModel::SetMarks(const QString& missingVerse, const QString& highlightOnly) {
  missingVerse_ = missingVerse;
  highlightOnly_ = highlightOnly;
  // Only the texts change, not the rows, so a dataChanged over rows 0..rowCount-1 repaints them
  // without a reset.
  if (!shown_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

const TNotesPageRow* TNotesPageModel::RowAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return nullptr;
  return &list_.Rows()[shown_[static_cast<std::size_t>(index)]];
}

int TNotesPageModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant TNotesPageModel::data(const QModelIndex& index, int role) const {
  const TNotesPageRow* row = RowAt(index.row());
  if (row == nullptr) return QVariant();
  switch (role) {
    case Qt::DisplayRole: {
      QString verses = Utf8(row->VerseText);
      if (row->Missing)
        verses += (verses.isEmpty() ? QString() : QStringLiteral(" ")) + missingVerse_;
      const QString second = row->Note != nullptr ? OnOneLine(*row->Note) : highlightOnly_;
      // Reference and verses make the first line, and the note or the highlight-only mark makes
      // the second, matching the two-line row height.
      return Utf8(row->Reference) + QStringLiteral("  ") + verses + QLatin1Char('\n') + second;
    }
    case Qt::ToolTipRole:
      return row->Note != nullptr ? Utf8(*row->Note) : QVariant();
    case Qt::DecorationRole:
      // Rows without a colour keep its room, so every reference lines up.
      return row->Colour > 0 ? HighlightSwatch(row->Colour) : QColor(Qt::transparent);
    default:
      return QVariant();
  }
}

}  // namespace versana
