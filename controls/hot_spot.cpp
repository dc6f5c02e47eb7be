/*
 * Finds hot spots and tests positions against them. CollectHotSpots scans a stretch of the whole
 * text and writes three descriptors into the paint list for each closed marker pair: the begin
 * marker, the text between, and the end marker. IsOverHotSpot and HotSpotText look at one display
 * line from a column. Both use FindMarks to locate the first end and begin markers right of the
 * column, and MarksMakeHotSpot to judge their order.
 */
#include "hot_spot.h"

#include <string_view>

namespace versana {

int CollectHotSpots(const THotSpot& hotSpot, int index, const std::string& text, int fromPos,
                    int scanEnd, TKeyDescrList& list) {
  // The index comes back unchanged, so later collectors fill from the same slot.
  if (!hotSpot.Active || hotSpot.BeginChar == 0) return index;
  if (fromPos < 0) fromPos = 0;
  if (scanEnd > static_cast<int>(text.size())) scanEnd = static_cast<int>(text.size());
  if (scanEnd <= fromPos) return index;
  const std::string_view hay(text.data() + fromPos, static_cast<std::size_t>(scanEnd - fromPos));
  const char beginChar = static_cast<char>(hotSpot.BeginChar);
  const char endChar = static_cast<char>(hotSpot.EndChar);

  TKeyDescr marker;
  marker.Color = hotSpot.MarkerColor;
  marker.Level = kLevelHotMarker;
  TKeyDescr hot;
  hot.Color = hotSpot.Color;
  hot.Level = kLevelHotText;

  std::size_t pos = 0;
  while (true) {
    const std::size_t begin = hay.find(beginChar, pos);
    if (begin == std::string_view::npos) break;
    const std::size_t end = hay.find(endChar, begin + 1);
    // An unclosed begin marker is not a hot spot and ends the collection.
    if (end == std::string_view::npos) break;
    marker.StartPos = marker.EndPos = fromPos + static_cast<std::int32_t>(begin);
    list.Put(index++, marker);
    hot.StartPos = fromPos + static_cast<std::int32_t>(begin) + 1;
    // EndPos is inclusive, so the hot text leaves out both markers. For example, fromPos 10, begin
    // 2 and end 6 put the markers at 12 and 16 and the text at 13..15.
    hot.EndPos = fromPos + static_cast<std::int32_t>(end) - 1;
    list.Put(index++, hot);
    marker.StartPos = marker.EndPos = fromPos + static_cast<std::int32_t>(end);
    list.Put(index++, marker);
    // The search resumes past the end marker, so that marker is never taken as the next begin.
    pos = end + 1;
  }
  return index;
}

namespace {

// Positions in the tail, 1-based; 0 when absent.
struct TailMarks {
  std::size_t End = 0;
  std::size_t Begin = 0;
};

TailMarks FindMarks(const THotSpot& hotSpot, std::string_view tail) {
  TailMarks marks;
  const std::size_t e = tail.find(static_cast<char>(hotSpot.EndChar));
  const std::size_t b = tail.find(static_cast<char>(hotSpot.BeginChar));
  if (e != std::string_view::npos) marks.End = e + 1;
  if (b != std::string_view::npos) marks.Begin = b + 1;
  return marks;
}

bool MarksMakeHotSpot(const THotSpot& hotSpot, const TailMarks& m) {
  // When BeginChar equals EndChar, both searches find the same character (Begin == End), and that
  // case is accepted.
  return m.End > 0 && (m.Begin == 0 || m.Begin > m.End || hotSpot.BeginChar == hotSpot.EndChar);
}

}  // namespace

bool IsOverHotSpot(const THotSpot& hotSpot, const std::string& line, int column) {
  if (column < 0 || column >= static_cast<int>(line.size())) return false;
  const std::string_view tail = std::string_view(line).substr(static_cast<std::size_t>(column));
  return MarksMakeHotSpot(hotSpot, FindMarks(hotSpot, tail));
}

bool HotSpotText(const THotSpot& hotSpot, const std::string& line, int column, std::string& src) {
  if (!IsOverHotSpot(hotSpot, line, column)) return false;
  const std::string_view view(line);
  const std::string_view tail = view.substr(static_cast<std::size_t>(column));
  const TailMarks marks = FindMarks(hotSpot, tail);
  // End is 1-based and above 0 here because IsOverHotSpot passed, so End - 1 is the count of
  // characters before the end marker.
  const std::string_view right = tail.substr(0, marks.End - 1);
  std::string_view left = view.substr(0, static_cast<std::size_t>(column));
  const std::size_t lastBegin = left.rfind(static_cast<char>(hotSpot.BeginChar));
  // Without a begin marker left of the column, the whole line start is kept.
  if (lastBegin != std::string_view::npos) left = left.substr(lastBegin + 1);
  src.assign(left);
  src.append(right);
  return true;
}

}  // namespace versana
