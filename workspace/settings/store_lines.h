// The lines of the settings store that a reader can take. The store is an
// INI file people edit by hand: a line it cannot read must cost that line
// alone, never the values around it.
#pragma once

#include <string>

namespace versana {

struct TStoreLines {
  std::string Readable;  // the lines kept, each ended by "\n"
  bool Damaged = false;  // some line was left out
};

// Keeps blank lines, comments (";" or "#"), whole section lines ("[" to
// "]") and "name=value" lines with a name, in UTF-8 without NUL bytes;
// leaves out every other line (a section never closed, a line without "=",
// bytes that are not UTF-8). Lines may end in LF, CR LF or CR.
TStoreLines ReadableStoreLines(const std::string& file);

// The group of settings `name` belongs to (any case), 0 for one that stands
// alone. Values of one group (the window's geometry, the font, the place
// read with the tabs) are written together or not at all, so that two
// readers sharing a store never leave one's tabs with the other's place.
int StoreGroupOf(const std::string& name);

// True, with `number`, for a kept tab's name ("Tab" and a number from 1,
// in any case).
bool IsTabName(const std::string& name, int& number);

}  // namespace versana
