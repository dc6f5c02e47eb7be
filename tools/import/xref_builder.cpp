/*
 * Turns cross-reference pairs into the 6-byte records of xref.dat and into the file's bytes.
 * BuildCrossRefRecords encodes both places of each pair, emits one record each way, stable-sorts
 * the records by their source place, and then drops any exact 6-byte repeat. RecordChapters and
 * CrossRefFileBytes work from the finished records.
 */
#include "xref_builder.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "book_names.h"

namespace versana::import {
namespace {

bool Encode(const XrefPlace& place, std::uint8_t* bytes) {
  const int book = CanonicalBookNumber(place.Osis);
  // Chapter and verse must each fit in one byte, so chapter 0 or verse 256 makes the whole pair
  // count as dropped.
  if (book == 0 || place.Chapter < 1 || place.Chapter > 255 || place.Verse < 1 ||
      place.Verse > 255) {
    return false;
  }
  bytes[0] = static_cast<std::uint8_t>(book);
  bytes[1] = static_cast<std::uint8_t>(place.Chapter);
  bytes[2] = static_cast<std::uint8_t>(place.Verse);
  return true;
}

}  // namespace

bool XrefRecord::operator==(const XrefRecord& other) const {
  return std::equal(Bytes, Bytes + 6, other.Bytes);
}

XrefBuild BuildCrossRefRecords(const std::vector<XrefPair>& pairs) {
  XrefBuild build;
  std::vector<XrefRecord> records;
  for (const XrefPair& pair : pairs) {
    std::uint8_t from[3];
    std::uint8_t to[3];
    if (!Encode(pair.From, from) || !Encode(pair.To, to)) {
      ++build.Dropped;
      continue;
    }
    // A pair whose two places encode to the same 3 bytes points to itself and gives no record.
    if (std::equal(from, from + 3, to)) continue;
    records.push_back({{from[0], from[1], from[2], to[0], to[1], to[2]}});
    records.push_back({{to[0], to[1], to[2], from[0], from[1], from[2]}});
  }
  // Only the first three bytes are compared, and the sort is stable, so the records of one source
  // place keep the order of their pairs.
  std::stable_sort(records.begin(), records.end(), [](const XrefRecord& a, const XrefRecord& b) {
    return std::tie(a.Bytes[0], a.Bytes[1], a.Bytes[2]) < std::tie(b.Bytes[0], b.Bytes[1], b.Bytes[2]);
  });
  // Repeats are removed after sorting, so of two equal records the one that comes first in sorted
  // order is kept.
  std::set<std::tuple<int, int, int, int, int, int>> seen;
  for (const XrefRecord& record : records) {
    const auto& b = record.Bytes;
    if (!seen.insert({b[0], b[1], b[2], b[3], b[4], b[5]}).second) {
      ++build.Duplicates;
      continue;
    }
    build.Records.push_back(record);
  }
  return build;
}

std::set<std::pair<int, int>> RecordChapters(const std::vector<XrefRecord>& records) {
  std::set<std::pair<int, int>> chapters;
  for (const XrefRecord& record : records) chapters.insert({record.Bytes[0], record.Bytes[1]});
  return chapters;
}

std::string CrossRefFileBytes(const std::vector<XrefRecord>& records) {
  std::string bytes;
  bytes.reserve(records.size() * 6);
  for (const XrefRecord& record : records) {
    // Records are written back to back with no header, 6 bytes each.
    bytes.append(reinterpret_cast<const char*>(record.Bytes), 6);
  }
  return bytes;
}

}  // namespace versana::import
