#include "spaced_layout.h"

#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace versana {

TSpacedLayout::TSpacedLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void TSpacedLayout::SetSpacing(double spacing) {
  spacing_ = std::clamp(spacing, 1.0, 2.0);
  if (spacing_ != 1.0) ever_spaced_ = true;
}

int TSpacedLayout::GapOf(double spacing, double lineHeight) {
  return static_cast<int>(std::lround((spacing - 1.0) * lineHeight));
}

QRectF TSpacedLayout::blockBoundingRect(const QTextBlock& block) const {
  // The base lays the block out first when it has no lines yet; a fresh
  // layout has its lines packed, and spacing it changes the block's height.
  QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
  if (!ever_spaced_ || !block.isValid() || !block.isVisible()) return rect;
  const QTextLayout* layout = block.layout();
  if (layout->lineCount() == 0) return rect;
  const QTextLine first = layout->lineAt(0);
  if (first.y() == GapOf(spacing_, first.height())) return rect;
  Space(block);
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void TSpacedLayout::Space(const QTextBlock& block) const {
  const QTextLayout* layout = block.layout();
  qreal y = 0;
  for (int i = 0; i < layout->lineCount(); ++i) {
    QTextLine line = layout->lineAt(i);
    y += GapOf(spacing_, line.height());
    line.setPosition(QPointF(line.x(), y));
    y += line.height();
    // Qt's own layout adds a negative leading as well; the lines stay as
    // close as Qt put them.
    if (line.leading() < 0) y += std::ceil(line.leading());
  }
}

}  // namespace versana
