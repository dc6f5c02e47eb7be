// The interface language a first start takes from the system's locale.
#pragma once

#include <string>

namespace versana {

// The language file (a name in the program folder) for a first start, from
// the locale variables as the C library orders them: the first of
// `lcAll`, `lcMessages`, `lang` that is set and not empty decides. A
// locale whose language is Russian, Ukrainian or Belarusian ("ru", "uk",
// "be", as in "uk_UA.UTF-8") gives "russian.lng"; any other locale, and no
// locale at all, gives "english.lng". nullptr counts as unset.
std::string LanguageFileForLocale(const char* lcAll, const char* lcMessages, const char* lang);

// LanguageFileForLocale of this process's environment.
std::string SystemLanguageFile();

}  // namespace versana
