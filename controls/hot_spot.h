// Hot spots: text between a begin and an end marker character, drawn in its
// own colour and reported when clicked. Qt-free.
#pragma once

#include <string>

#include "colors.h"
#include "key_descr.h"

namespace versana {

class THotSpot {
 public:
  // Code 0 switches hot-spot painting off (the hover and click tests stay).
  unsigned char BeginChar = 30;
  unsigned char EndChar = 31;
  TColor Color = 16711680;
  TColor MarkerColor = clWindow;
  bool Active = false;
  bool Underlined = true;
  void Assign(const THotSpot& source) { *this = source; }
};

// Appends the marker and hot-text stretches of text[fromPos, scanEnd) to
// `list` from `index` on and returns the first index not used. Writes
// nothing unless `hotSpot` is Active with a BeginChar other than code 0; a
// begin marker without an end marker ends the collection.
int CollectHotSpots(const THotSpot& hotSpot, int index, const std::string& text, int fromPos,
                    int scanEnd, TKeyDescrList& list);

// True when, looking right from column `column` of the display line `line`
// (within that line only), an end marker comes before any begin marker.
bool IsOverHotSpot(const THotSpot& hotSpot, const std::string& line, int column);

// The text between the markers around column `column` of `line`, without
// the markers, in `src`; false (and `src` untouched) when the column is not
// over a hot spot.
bool HotSpotText(const THotSpot& hotSpot, const std::string& line, int column, std::string& src);

}  // namespace versana
