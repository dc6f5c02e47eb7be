// A reading font that exists on this system.
#pragma once

#include <QFont>
#include <QString>

namespace versana {

// The family fontconfig picks for the generic name "serif" (Debian: DejaVu
// Serif unless the user's font configuration says otherwise); empty when
// fontconfig finds none.
QString SystemSerifFamily();

// `font` itself when its family is installed; otherwise the same font
// (size, style) in SystemSerifFamily(), so that the font shown and the
// name the font chooser offers are the font really drawn.
QFont InstalledReadingFont(const QFont& font);

// The main text's font as designed (Times New Roman, 19 pixels): what the
// settings do not give.
QFont DesignedReadingFont();

}  // namespace versana
