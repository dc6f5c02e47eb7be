// Hot spots over an arbitrary text with arbitrary marker characters:
// CollectHotSpots, and the hover and click tests at every column of a line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "hot_spot.h"
#include "key_descr.h"

using namespace versana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  THotSpot hotSpot;
  hotSpot.Active = true;
  hotSpot.BeginChar = in.Byte();
  hotSpot.EndChar = in.Byte();
  // fromPos runs from -2 to 20 and endBias from -20 to 2, so scanEnd may fall before fromPos or up
  // to two past the text's end.
  const int fromPos = in.Between(-2, 20);
  const int endBias = in.Between(-20, 2);
  const std::string text = in.Rest();
  const int scanEnd = static_cast<int>(text.size()) + endBias;

  TKeyDescrList list;
  const int used = CollectHotSpots(hotSpot, 0, text, fromPos, scanEnd, list);
  // The list holds exactly the returned count, in groups of three.
  if (used != list.Count() || used % 3 != 0) fuzz::Fail("hot spots come as marker, text, marker");
  for (int i = 0; i < used; ++i) {
    const TKeyDescr& d = list[i];
    // Every descriptor starts inside [fromPos, scanEnd) and ends before scanEnd.
    if (d.StartPos < fromPos || d.StartPos >= scanEnd || d.EndPos >= scanEnd)
      fuzz::Fail("hot spot outside the scanned text");
  }

  // The first line only: up to the first CR, or the whole text when there is none.
  const std::string line = text.substr(0, text.find('\r'));
  // Columns run from -1 to one past the line's last character, capped below 512 to keep long lines
  // cheap.
  for (int column = -1; column <= static_cast<int>(line.size()) && column < 512; ++column) {
    std::string src = "untouched";
    const bool over = IsOverHotSpot(hotSpot, line, column);
    if (HotSpotText(hotSpot, line, column, src) != over) fuzz::Fail("hover and click disagree");
    // The sentinel shows HotSpotText writes src only over a hot spot.
    if (!over && src != "untouched") fuzz::Fail("text taken where there is no hot spot");
    if (over && src.size() > line.size()) fuzz::Fail("hot text longer than its line");
  }
  return 0;
}
