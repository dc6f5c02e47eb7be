// The font handed to the font chooser.
#pragma once

#include <QFont>

namespace versana {

// `font` with the style name of the face really drawn for it ("Book" for
// DejaVu Serif's regular) when it names none. The font chooser matches
// styles by name and would otherwise select the family's first style,
// an italic say, instead of the face in use.
QFont FontAsDrawn(const QFont& font);

}  // namespace versana
