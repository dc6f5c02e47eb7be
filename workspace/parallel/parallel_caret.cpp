// The caret of the parallel view as a place in the first text without the
// empty lines that align it: the same verse whatever the width, the font or
// how much of the chapter has been aligned so far.
#include <QScrollBar>
#include <QTextBlock>

#include "main_form.h"

namespace versana {

void TMainForm::ParallelCaret(const QTextCursor& cursor, int& row, int& column) const {
  const int block = cursor.blockNumber();
  const std::vector<int>& padding = parallelPadding_[0];  // the first text's
  int start = 0;  // the block where `row` begins
  row = 0;
  while (row < parallelRows_) {
    const std::size_t index = static_cast<std::size_t>(row);
    const int span = 1 + (index < padding.size() ? padding[index] : 0);
    if (block < start + span) break;
    start += span;
    ++row;
  }
  // The lines after the rows (the reference) have no padding.
  if (row == parallelRows_) row += block - start;
  // On an aligning empty line: the start of the verse it follows.
  column = block == start || row >= parallelRows_ ? cursor.positionInBlock() : 0;
}

void TMainForm::SetParallelCaret(int row, int column) {
  const auto blockOfRow = [this, row] {
    const std::vector<int>& padding = parallelPadding_[0];
    int block = row;
    for (int i = 0; i < row && i < static_cast<int>(padding.size()); ++i)
      block += padding[static_cast<std::size_t>(i)];
    return MainMemo->document()->findBlockByNumber(block);
  };
  const auto put = [this](const QTextBlock& block, int column) {
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + std::min(std::max(column, 0), block.length() - 1));
    MainMemo->setTextCursor(cursor);
    MainMemo->ensureCursorVisible();
  };
  // Rows are aligned as they come into view: the view goes down until the
  // row is aligned, so that the padding before it is all known.
  while (alignedRows_ <= row && alignedRows_ < parallelRows_ && ParallelMemo->isVisible()) {
    const int before = alignedRows_;
    put(blockOfRow(), 0);
    AlignVisibleRows();
    if (alignedRows_ == before) break;
  }
  QTextBlock block = blockOfRow();
  if (!block.isValid()) block = MainMemo->document()->lastBlock();
  put(block, column);
  ParallelMemo->verticalScrollBar()->setValue(MainMemo->verticalScrollBar()->value());
}

}  // namespace versana
