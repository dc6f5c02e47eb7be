// The colour memo's signs and backgrounds on text lines: what the owner
// marks verses with (notes, highlights), the backgrounds drawn under Qt's
// own paint and the signs over it, never part of the text.
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>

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

// Qt's right end of a full-width selection, before the clip cuts it.
constexpr qreal kFarRight = 8388607;

// Fills one block's part of a range of whole lines as Qt shapes a
// full-width selection: each line's text box, and beside it the room to the
// right end where the range goes on after the line and from the line's
// start where it began before it. (The last line of a range does not reach
// the right end, and an empty line that ends a range is not filled.)
void FillRangeOnBlock(QPainter& painter, const QTextBlock& block, const QPointF& position, bool rangeStarts,
                      bool rangeEnds, const QColor& color, const QRectF& clip) {
  if (rangeEnds && block.length() <= 1) return;
  const QTextLayout* layout = block.layout();
  const bool rightToLeft = block.textDirection() == Qt::RightToLeft;
  QPainterPath shape;
  shape.setFillRule(Qt::WindingFill);
  const int count = layout->lineCount();
  for (int i = 0; i < count; ++i) {
    const QTextLine line = layout->lineAt(i);
    const bool startsHere = rangeStarts && i == 0;
    const bool endsHere = rangeEnds && i == count - 1;
    QRectF text = line.naturalTextRect().translated(position);
    text.setBottom(std::ceil(text.bottom()));
    // Where the range starts or ends within the line, Qt takes the text's
    // box to whole pixels.
    if (line.textLength() > 0 && (startsHere || endsHere))
      shape.addRect((text & clip).toAlignedRect());
    else
      shape.addRect(text & clip);
    QRectF full = line.rect().translated(position);
    full.setRight(kFarRight);
    full.setBottom(std::ceil(full.bottom()));
    if (!endsHere) {
      shape.addRect((rightToLeft ? QRectF(full.topLeft(), text.bottomLeft())
                                 : QRectF(text.topRight(), full.bottomRight())) & clip);
    }
    if (!startsHere) {
      shape.addRect((rightToLeft ? QRectF(text.topRight(), full.bottomRight())
                                 : QRectF(full.topLeft(), text.bottomLeft())) & clip);
    }
  }
  painter.setBrush(color);
  painter.drawPath(shape);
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

void TColorMemo::FillLineBackgrounds(const QRect& exposed) {
  if (current_first_ < 0 && line_backgrounds_.empty()) return;
  // Qt would draw the band and the backgrounds as full-width extra
  // selections, drawing each such line's text again per range (shaped anew,
  // under a clip path): a chapter with highlights took a tenth longer to
  // show. They are filled here instead, in the shapes and the order Qt gave
  // them (the band, then the backgrounds over it), and Qt draws the text
  // once over them; the selection still comes over both.
  const QTextDocument* doc = document();
  const int lastLine = doc->blockCount() - 1;
  // Qt's clip: the exposed part, the right margin kept clean.
  const QPointF origin = contentOffset();
  const int maxX = static_cast<int>(
      origin.x() + std::max<qreal>(viewport()->width(), doc->documentLayout()->documentSize().width()) -
      doc->documentMargin() + cursorWidth());
  QRect clip = exposed;
  clip.setRight(std::min(clip.right(), maxX));
  const int bandLast = std::min(current_last_, lastLine);
  const bool band = current_first_ >= 0 && current_first_ <= lastLine;
  const QColor bandColor = Resolve(PageRoleColor(TPageRole::CurrentVerse));
  QPainter painter(viewport());
  painter.setClipRect(clip);
  painter.setPen(Qt::NoPen);
  QPointF offset = origin;
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF box = blockBoundingRect(block).translated(offset);
    if (block.isVisible() && box.bottom() >= clip.top() && box.top() <= clip.bottom()) {
      const int line = block.blockNumber();
      if (band && line >= current_first_ && line <= bandLast)
        FillRangeOnBlock(painter, block, offset, line == current_first_, line == bandLast, bandColor, clip);
      if (const TLineBackground* range = LineBackgroundOf(line)) {
        FillRangeOnBlock(painter, block, offset, line == range->FirstLine,
                         line == std::min(range->LastLine, lastLine), Resolve(range->Color), clip);
      }
    }
    offset.ry() += box.height();
    if (offset.y() > viewport()->height()) break;
  }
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
