// The caret of the parallel view as a place in the first text without the
// empty lines that align it: the same verse whatever the width, the font or
// how much of the chapter has been aligned so far.
#include <QScrollBar>
#include <QTextBlock>

#include "ColMemo.h"
#include "parallel_view.h"

namespace versana {

void TParallelView::Caret(int& row, int& column) const {
  // Display lines move with the aligning empty lines and the width: the
  // parallel view keeps its verse instead; the one in view when the wheel
  // has scrolled the caret out of it.
  QTextCursor caret = mainMemo_->textCursor();
  if (!mainMemo_->viewport()->rect().intersects(mainMemo_->cursorRect(caret)))
    caret = mainMemo_->cursorForPosition(QPoint(0, 0));
  CaretOf(caret, row, column);
}

void TParallelView::CaretOf(const QTextCursor& cursor, int& row, int& column) const {
  const int block = cursor.blockNumber();
  const std::vector<int>& padding = padding_[0];  // the first text's
  int start = 0;  // the block where `row` begins
  row = 0;
  while (row < rows_) {
    const std::size_t index = static_cast<std::size_t>(row);
    const int span = 1 + (index < padding.size() ? padding[index] : 0);
    if (block < start + span) break;
    start += span;
    ++row;
  }
  // The lines after the rows (the reference) have no padding.
  if (row == rows_) row += block - start;
  // On an aligning empty line: the start of the verse it follows.
  column = block == start || row >= rows_ ? cursor.positionInBlock() : 0;
}

void TParallelView::SetCaret(int row, int column) {
  const auto blockOfRow = [this, row] {
    const std::vector<int>& padding = padding_[0];
    int block = row;
    for (int i = 0; i < row && i < static_cast<int>(padding.size()); ++i)
      block += padding[static_cast<std::size_t>(i)];
    return mainMemo_->document()->findBlockByNumber(block);
  };
  const auto put = [this](const QTextBlock& block, int column) {
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + std::min(std::max(column, 0), block.length() - 1));
    mainMemo_->setTextCursor(cursor);
    mainMemo_->ensureCursorVisible();
  };
  // Rows are aligned as they come into view: the view goes down until the
  // row is aligned, so that the padding before it is all known.
  while (alignedRows_ <= row && alignedRows_ < rows_ && memo_->isVisible()) {
    const int before = alignedRows_;
    put(blockOfRow(), 0);
    AlignVisibleRows();
    if (alignedRows_ == before) break;
  }
  QTextBlock block = blockOfRow();
  if (!block.isValid()) block = mainMemo_->document()->lastBlock();
  put(block, column);
  memo_->verticalScrollBar()->setValue(mainMemo_->verticalScrollBar()->value());
}

}  // namespace versana
