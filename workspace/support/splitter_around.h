// Putting a widget beside another without disturbing its panel's layout.
#pragma once

class QSplitter;
class QWidget;

namespace versana {

// A horizontal splitter named `objectName` that takes `widget`'s place in
// its panel's layout and holds it as its first part.
QSplitter* SplitterAround(QWidget& widget, const char* objectName);

}  // namespace versana
