// A thin bar between a side control and the main text; dragging it changes
// the side control's width. Hidden together with the side control.
#pragma once

#include <QPointer>
#include <QWidget>

namespace versana {

class TSplitterBar : public QWidget {
  Q_OBJECT

 public:
  // `sized` is the control left of the bar whose width a drag changes.
  TSplitterBar(QWidget* sized, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QPointer<QWidget> sized_;
  int pressX_ = 0;
  int pressWidth_ = 0;
};

}  // namespace versana
