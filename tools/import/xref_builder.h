// Cross-reference pairs to the records of xref.dat: 6 bytes each (from
// book, chapter, verse; to book, chapter, verse), books numbered in the
// 66-book order, sorted so that all records of one place are adjacent and
// the places ascend by book, chapter and verse, as the reader's chapter
// lookup needs.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace versana::import {

struct XrefPlace {
  std::string Osis;  // OSIS book name
  int Chapter = 0;
  int Verse = 0;
};

struct XrefPair {
  XrefPlace From;
  XrefPlace To;
};

struct XrefRecord {
  std::uint8_t Bytes[6];
  bool operator==(const XrefRecord& other) const;
};

struct XrefBuild {
  std::vector<XrefRecord> Records;
  long Dropped = 0;     // pairs with a place outside the 66 books or the byte range
  long Duplicates = 0;  // records already present
};

// Every pair gives a record from its first place to its second and one back,
// since a parallel is a parallel both ways; a pair whose two places are the
// same verse gives none. Records keep the order of the pairs within one
// place.
XrefBuild BuildCrossRefRecords(const std::vector<XrefPair>& pairs);

// The chapters (book, chapter) that have at least one record: those whose
// cross-reference view shows something.
std::set<std::pair<int, int>> RecordChapters(const std::vector<XrefRecord>& records);

// The records as the bytes of xref.dat.
std::string CrossRefFileBytes(const std::vector<XrefRecord>& records);

}  // namespace versana::import
