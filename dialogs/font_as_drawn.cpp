/*
 * Gives the font chooser a font that names the style of the face actually drawn.
 */
#include "font_as_drawn.h"

#include <QFontInfo>

namespace versana {

QFont FontAsDrawn(const QFont& font) {
  if (!font.styleName().isEmpty()) return font;
  QFont named = font;
  named.setStyleName(QFontInfo(font).styleName());
  return named;
}

}  // namespace versana
