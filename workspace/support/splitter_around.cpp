/*
 * Wraps a widget in a non-collapsing horizontal splitter that takes the widget's slot in its
 * parent's layout. The layout item replaceWidget returns is deleted, and the widget becomes the
 * splitter's first pane.
 */
#include "splitter_around.h"

#include <QLayout>
#include <QSplitter>

namespace versana {

QSplitter* SplitterAround(QWidget& widget, const char* objectName) {
  QWidget* panel = widget.parentWidget();
  auto* splitter = new QSplitter(Qt::Horizontal, panel);
  splitter->setObjectName(objectName);
  splitter->setChildrenCollapsible(false);
  if (panel != nullptr && panel->layout() != nullptr)
    delete panel->layout()->replaceWidget(&widget, splitter);
  splitter->addWidget(&widget);
  return splitter;
}

}  // namespace versana
