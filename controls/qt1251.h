// The widget boundary: the core keeps 8-bit text, Qt keeps Unicode. The
// program's own texts are 1251; a module's text is in the code page its
// character set names.
#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "code_page.h"

namespace versana {

// 1251 bytes as a QString.
QString ToQt(const std::string& text1251);

// A QString as 1251 bytes; a character 1251 cannot hold becomes "?".
std::string FromQt(const QString& text);

// Bytes of `page` as a QString.
QString ToQt(const std::string& text, const CodePage& page);

// A QString as bytes of `page`; a character it cannot hold becomes "?".
std::string FromQt(const QString& text, const CodePage& page);

// The code page a module's text is shown in when its character set is
// `charset` and it is drawn in `font`: ModuleCodePage(charset), except that
// the symbol set decodes each byte to whichever code point the font maps.
CodePage ShownCodePage(int charset, const QFont& font);

}  // namespace versana
