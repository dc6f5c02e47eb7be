// Qt's own texts (the font and colour choosers, context menus, the message
// boxes' buttons) in the interface language.
#pragma once

#include <string>

namespace versana {

// Makes Qt's own texts follow the language `code` ("ru", "en"): loads
// Qt's translation for it from the system's Qt translations folder
// (Debian: qt6-translations-l10n) and puts it in place of the one loaded
// before. An empty code, or one Qt has no translation for, leaves Qt's
// texts in English. Returns true when a translation is in force.
bool UseQtTranslation(const std::string& code);

}  // namespace versana
