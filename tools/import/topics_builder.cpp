/*
 * Turns a topical dictionary's OSIS references into topic places and builds the topics file.
 * EntryPlaces parses each reference of an entry's lines with ParseOsisRange, drops those the
 * caller's isVerse test rejects, and keeps each place once. BuildTopicsFile then encodes each name
 * to 1251 and passes the name and place lists to TopicsFileBytes.
 */
#include "topics_builder.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "book_names.h"
#include "reference_sources.h"

namespace versana::import {

bool ParseOsisRange(const std::string& ref, TTopicPlace& place, XrefPlace& first) {
  if (!ParseOsisRef(ref, first)) return false;
  const int book = CanonicalBookNumber(first.Osis);
  // CanonicalBookNumber gives 0 for a book it does not know, and that counts as a refusal.
  if (book == 0) return false;
  place.Book = book;
  place.Chapter = first.Chapter;
  place.Verse = first.Verse;
  // A single reference is a one-verse range, so ToVerse starts out equal to Verse.
  place.ToVerse = first.Verse;
  const std::size_t dash = ref.find('-');
  XrefPlace last;
  // The end is kept only when it is in the same book and chapter and lies past the start, so
  // "Gen.1.5-Gen.1.2" stays at 1:5.
  if (dash != std::string::npos && ParseOsisRef(ref.substr(dash + 1), last) &&
      last.Osis == first.Osis && last.Chapter == first.Chapter && last.Verse > first.Verse) {
    place.ToVerse = last.Verse;
  }
  return true;
}

std::vector<TTopicPlace> EntryPlaces(const std::string& entry,
                                     const std::function<bool(const XrefPlace&)>& isVerse,
                                     long& leftOut) {
  std::vector<TTopicPlace> places;
  std::set<std::tuple<int, int, int, int>> seen;
  for (const auto& line : TopicLineRefs(entry)) {
    for (const std::string& ref : line) {
      TTopicPlace place;
      XrefPlace first;
      // Only the first verse goes through isVerse, so the end of a range is never checked.
      if (!ParseOsisRange(ref, place, first) || !isVerse(first)) {
        ++leftOut;
        continue;
      }
      // Repeats are judged on the whole range, so 1:2 and 1:2-5 are both kept.
      if (seen.emplace(place.Book, place.Chapter, place.Verse, place.ToVerse).second) {
        places.push_back(place);
      }
    }
  }
  return places;
}

std::string BuildTopicsFile(const std::vector<SourceTopic>& topics, EncodeReport& report,
                            long& written) {
  std::vector<std::pair<std::string, std::vector<TTopicPlace>>> encoded;
  for (const SourceTopic& topic : topics) {
    if (topic.Places.empty()) continue;
    std::string name = EncodeCp1251(topic.Name, report);
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
                    ' ');
    encoded.emplace_back(std::move(name), topic.Places);
  }
  written = static_cast<long>(encoded.size());
  return TopicsFileBytes(encoded);
}

}  // namespace versana::import
