/*
 * A press records the pointer's global x and the sized widget's width. Each left-button move sets
 * that width to the start width plus the distance moved, bounded from 30 to the parent's width
 * minus 60.
 */
#include "splitter_bar.h"

#include <QMouseEvent>

namespace versana {

TSplitterBar::TSplitterBar(QWidget* sized, QWidget* parent) : QWidget(parent), sized_(sized) {
  setFixedWidth(3);
  setCursor(Qt::SplitHCursor);
}

void TSplitterBar::mousePressEvent(QMouseEvent* event) {
  pressX_ = event->globalPosition().toPoint().x();
  pressWidth_ = sized_ ? sized_->width() : 0;
}

void TSplitterBar::mouseMoveEvent(QMouseEvent* event) {
  if (!sized_ || !(event->buttons() & Qt::LeftButton)) return;
  const int limit = parentWidget() ? parentWidget()->width() - 60 : 600;
  const int width = pressWidth_ + event->globalPosition().toPoint().x() - pressX_;
  sized_->setFixedWidth(qBound(30, width, qMax(30, limit)));
}

}  // namespace versana
