/*
 * Works out the side margins that centre a reading column in a window.
 */
#include "page_look.h"

#include <cmath>

namespace versana {

int ColumnMargin(int width, int columnChars, double charWidth) {
  if (columnChars <= 0 || charWidth <= 0) return 0;
  const int column = static_cast<int>(std::ceil(columnChars * charWidth));
  // Width 700, 80 characters of 7.5 pixels: the column is 600, each margin 50.
  return width > column ? (width - column) / 2 : 0;
}

}  // namespace versana
