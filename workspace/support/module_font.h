// The fonts modules bring along.
#pragma once

#include "bible.h"

namespace versana {

// Adds the font file the module's DesiredFontPath names to the
// application's fonts, so DesiredFontName can be shown. A file is added
// once per run; false when there is none or Qt cannot read it.
bool LoadModuleFont(const TBible& bible);

}  // namespace versana
