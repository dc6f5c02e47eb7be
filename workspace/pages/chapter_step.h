// One chapter back or forward through a module, across book boundaries.
#pragma once

#include "bible.h"

namespace versana {

// Moves `book`/`chapter` one chapter back (forward == false) or forward.
// Returns false, leaving both unchanged, at the start or end of the module.
bool StepChapter(const TBible& bible, bool forward, int& book, int& chapter);

}  // namespace versana
