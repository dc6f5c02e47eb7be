// The list of the module's books with their abbreviations, for the text
// viewer.
#pragma once

#include <string>

#include "bible.h"

namespace versana {

// The module's BibleName, an empty line, then "FullName = ShortName" (the
// abbreviations trimmed) for books 1 to BookQty; CR LF between lines and
// none after the last (1251).
std::string ShortNamesText(const TBible& bible);

}  // namespace versana
