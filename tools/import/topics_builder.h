// The topics file from a topical dictionary (Nave's Topical Bible): one
// topic per entry, named as the entry is, with every place its references
// name.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "encode1251.h"
#include "topics.h"
#include "xref_builder.h"

namespace versana::import {

// The place an OSIS reference names with its range kept within one chapter:
// "Gen.1.2" gives Genesis 1:2, "Gen.1.2-Gen.1.5" 1:2 to 1:5, a range that
// leaves the chapter only its first verse, "Gen.1" verse 1. `place.Book`
// is the 66-book number. False for a book outside the 66 and for anything
// ParseOsisRef refuses.
bool ParseOsisRange(const std::string& ref, TTopicPlace& place, XrefPlace& first);

// The places of one dictionary entry in its order, each once. `isVerse`
// decides whether a place exists (the KJV's verses); references to places
// that do not, or that do not read, are counted in `leftOut`.
std::vector<TTopicPlace> EntryPlaces(const std::string& entry,
                                     const std::function<bool(const XrefPlace&)>& isVerse,
                                     long& leftOut);

struct SourceTopic {
  std::string Name;  // UTF-8, as the source has it
  std::vector<TTopicPlace> Places;
};

// The topics file for `topics` (topics without places are left out), its
// names in 1251 with characters it cannot hold counted in `report`. A TAB
// or line break in a name becomes a blank.
std::string BuildTopicsFile(const std::vector<SourceTopic>& topics, EncodeReport& report,
                            long& written);

}  // namespace versana::import
