// The colour memo's signs and backgrounds on text lines: what the owner
// marks verses with (notes, highlights), drawn over Qt's own paint and never
// part of the text.
#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

#include "ColMemo.h"

namespace versana {
namespace {

// A tip is cut here: a note may be long, a tip is a glance at it.
constexpr int kMaxTipCharacters = 600;

QString TipHtml(const QString& tip) {
  QString shown = tip.size() > kMaxTipCharacters ? tip.left(kMaxTipCharacters) + QChar(0x2026) : tip;
  // Plain text as the reader wrote it, line breaks kept, never read as markup.
  return QStringLiteral("<p style='white-space:pre-wrap'>") + shown.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace

void TColorMemo::SetLineMarks(std::vector<TLineMark> marks) {
  std::sort(marks.begin(), marks.end(),
            [](const TLineMark& a, const TLineMark& b) { return a.Line < b.Line; });
  line_marks_ = std::move(marks);
  viewport()->update();
}

void TColorMemo::SetLineBackgrounds(std::vector<TLineBackground> backgrounds) {
  std::sort(backgrounds.begin(), backgrounds.end(),
            [](const TLineBackground& a, const TLineBackground& b) { return a.FirstLine < b.FirstLine; });
  line_backgrounds_ = std::move(backgrounds);
  ShowCurrentLines();
  viewport()->update();
}

const TColorMemo::TLineBackground* TColorMemo::LineBackgroundOf(int line) const {
  // The last range that starts at or before the line; ranges do not overlap.
  auto after = std::upper_bound(line_backgrounds_.begin(), line_backgrounds_.end(), line,
                                [](int l, const TLineBackground& b) { return l < b.FirstLine; });
  if (after == line_backgrounds_.begin()) return nullptr;
  const TLineBackground& range = *(after - 1);
  return line <= range.LastLine ? &range : nullptr;
}

QList<QTextEdit::ExtraSelection> TColorMemo::LineBackgroundSelections() const {
  // Placing a cursor measures its line, shaping it anew: a range's cursor is
  // kept while it still spans the range's lines, not placed again at every
  // move of the caret.
  background_cursors_.resize(line_backgrounds_.size());
  QList<QTextEdit::ExtraSelection> selections;
  for (std::size_t i = 0; i < line_backgrounds_.size(); ++i) {
    const TLineBackground& range = line_backgrounds_[i];
    const QTextBlock first = document()->findBlockByNumber(range.FirstLine);
    if (!first.isValid()) continue;
    QTextBlock last = document()->findBlockByNumber(std::max(range.FirstLine, range.LastLine));
    if (!last.isValid()) last = document()->lastBlock();
    const int end = last.position() + last.length() - 1;
    QTextCursor& cursor = background_cursors_[i];
    if (cursor.isNull() || cursor.document() != document() || cursor.anchor() != first.position() ||
        cursor.position() != end) {
      cursor = QTextCursor(document());
      cursor.setPosition(first.position());
      cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(Resolve(range.Color));
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.cursor = cursor;
    selections.append(selection);
  }
  return selections;
}

QRect TColorMemo::LineMarkRect(int line) const {
  const auto mark = std::lower_bound(line_marks_.begin(), line_marks_.end(), line,
                                     [](const TLineMark& m, int l) { return m.Line < l; });
  if (mark == line_marks_.end() || mark->Line != line) return QRect();
  const QTextBlock block = document()->findBlockByNumber(line);
  if (!block.isValid() || !block.isVisible()) return QRect();
  const QTextLayout* layout = block.layout();
  if (layout == nullptr || layout->lineCount() == 0) return QRect();
  const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
  // The sign lies inside its line's box: a line out of view is not measured
  // (placing the sign shapes the line anew).
  if (box.bottom() < 0 || box.top() > viewport()->height()) return QRect();
  const QTextLine first = layout->lineAt(0);
  const int number = VerseNumberLength(block.text());
  const qreal size = std::max<qreal>(5, first.height() / 3);
  qreal x = 0;
  if (number > 0) {
    // Centred in the blank after the number, in the line's upper part,
    // where no letter of the verse stands.
    const qreal blankLeft = first.cursorToX(number);
    const qreal blankRight = first.cursorToX(number + 1);
    x = box.left() + (blankLeft + blankRight - size) / 2;
  } else {
    x = box.left() + first.cursorToX(0) - size - 1;
  }
  const qreal y = box.top() + first.y() + first.height() * 0.1;
  const QRect rect = QRectF(x, y, size, size).toAlignedRect();
  return rect.intersects(viewport()->rect()) ? rect : QRect();
}

int TColorMemo::LineMarkAt(const QPoint& point) const {
  const QTextBlock block = cursorForPosition(point).block();
  if (!block.isValid()) return -1;
  const int line = block.blockNumber();
  // A little room around the small sign, so that it is easy to hit.
  const QRect rect = LineMarkRect(line);
  return !rect.isEmpty() && rect.adjusted(-3, -3, 3, 3).contains(point) ? line : -1;
}

void TColorMemo::DrawLineDecorations(QPainter& painter) {
  if (line_marks_.empty() && line_backgrounds_.empty()) return;
  const qreal bottom = viewport()->height();
  const QPointF offset = contentOffset();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The band of the verse being read around a highlighted line.
  if (current_first_ >= 0 && !line_backgrounds_.empty()) {
    QPen frame(Resolve(PageRoleColor(TPageRole::VerseNumber)));
    frame.setWidthF(1.5);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    for (int line = current_first_; line <= current_last_; ++line) {
      if (LineBackgroundOf(line) == nullptr) continue;
      const QTextBlock block = document()->findBlockByNumber(line);
      if (!block.isValid()) break;
      const QRectF box = blockBoundingGeometry(block).translated(offset);
      if (box.top() > bottom) break;
      painter.drawRect(QRectF(1, box.top() + 1, viewport()->width() - 2, box.height() - 2));
    }
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Resolve(PageRoleColor(TPageRole::NoteMark)));
  for (const TLineMark& mark : line_marks_) {
    const QRect rect = LineMarkRect(mark.Line);
    if (rect.isEmpty()) continue;
    if (rect.top() > bottom) break;
    // A small page with a folded corner: a note.
    const QPointF a = rect.topLeft(), b = rect.topRight() + QPointF(1, 0);
    const QPointF c = rect.bottomRight() + QPointF(1, 1), d = rect.bottomLeft() + QPointF(0, 1);
    const qreal fold = rect.width() / 3.0;
    const QPointF sign[] = {a, b - QPointF(fold, 0), b + QPointF(0, fold), c, d};
    painter.drawPolygon(sign, 5);
  }
  painter.restore();
}

bool TColorMemo::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !line_marks_.empty()) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int line = LineMarkAt(help->pos());
    if (line >= 0) {
      const auto mark = std::lower_bound(line_marks_.begin(), line_marks_.end(), line,
                                         [](const TLineMark& m, int l) { return m.Line < l; });
      QToolTip::showText(help->globalPos(), TipHtml(mark->Tip), viewport(), LineMarkRect(line));
      return true;
    }
  }
  return QPlainTextEdit::viewportEvent(event);
}

}  // namespace versana
