// Descriptors of coloured stretches and the reusable list the painter keeps
// them in. Qt-free.
#pragma once

#include <cstdint>
#include <vector>

#include "colors.h"

namespace versana {

// Marks a record the current paint did not write (or that is not drawn).
constexpr std::int32_t kFreePos = 2147483647;

// Levels above every rule's ZOrder in practice.
constexpr std::uint8_t kLevelHotText = 252;
constexpr std::uint8_t kLevelHotMarker = 253;
constexpr std::uint8_t kLevelSelection = 254;
constexpr std::uint8_t kLevelTab = 255;

// One stretch of text and how to colour it. Positions count from 0 over the
// whole text, each line break being CR LF; EndPos is inclusive.
struct TKeyDescr {
  std::int32_t StartPos = kFreePos;
  std::int32_t EndPos = kFreePos;
  TColor Color = 0;
  std::uint8_t Level = 0;
  bool IsKeyword = false;
};

inline bool operator==(const TKeyDescr& a, const TKeyDescr& b) {
  return a.StartPos == b.StartPos && a.EndPos == b.EndPos && a.Color == b.Color &&
         a.Level == b.Level && a.IsKeyword == b.IsKeyword;
}

// The descriptors of one paint. Records are reused from paint to paint and
// only grow, so a warm painter allocates nothing.
class TKeyDescrList {
 public:
  TKeyDescrList() { records_.reserve(100); }

  // Marks every record free and empties the range.
  void FreeAll() {
    for (TKeyDescr& r : records_) r.StartPos = kFreePos;
    RangeStart = RangeEnd = -1;
  }

  // Writes `record` at `index` (adding records when the list is shorter;
  // requires index <= Count()) and widens the range by it.
  void Put(int index, const TKeyDescr& record) {
    if (index == Count()) records_.push_back(record);
    else records_[static_cast<std::size_t>(index)] = record;
    Widen(record.StartPos, record.EndPos);
  }

  // Writes `record` at `index` without touching the range; for the runs,
  // which lie inside the range already.
  void PutRun(int index, const TKeyDescr& record) {
    if (index == Count()) records_.push_back(record);
    else records_[static_cast<std::size_t>(index)] = record;
  }

  // Marks record `index` free when it exists.
  void Free(int index) {
    if (index < Count()) records_[static_cast<std::size_t>(index)].StartPos = kFreePos;
  }

  int Count() const { return static_cast<int>(records_.size()); }
  const TKeyDescr& operator[](int index) const { return records_[static_cast<std::size_t>(index)]; }

  // Smallest StartPos and largest EndPos written since FreeAll; -1 when none.
  std::int32_t RangeStart = -1;
  std::int32_t RangeEnd = -1;

 private:
  void Widen(std::int32_t start, std::int32_t end) {
    const std::int32_t lo = start < end ? start : end;
    const std::int32_t hi = start < end ? end : start;
    if (RangeStart < 0 || lo < RangeStart) RangeStart = lo;
    if (hi > RangeEnd) RangeEnd = hi;
  }

  std::vector<TKeyDescr> records_;
};

// One entry of the colour map: the winner of one character.
struct TColorCell {
  TColor Color = 0;
  std::uint8_t Level = 0;
  bool IsKeyword = false;
  bool Written = false;
};

}  // namespace versana
