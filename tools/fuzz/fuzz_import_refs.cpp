// The importer's readers of a SWORD module's markup, which the module's
// makers wrote: a topical dictionary entry, an OSIS reference, a
// commentary entry and the notes inside a verse. The first byte picks the
// reader; the rest is the markup.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz_input.h"
#include "osis_notes.h"
#include "reference_sources.h"

using namespace versana;
using namespace versana::import;

namespace {

void Topics(const std::string& entry, std::size_t maxPlaces) {
  for (const std::vector<std::string>& line : TopicLineRefs(entry)) {
    if (line.empty()) fuzz::Fail("a topical line without a reference");
    std::vector<XrefPlace> places;
    for (const std::string& ref : line) {
      XrefPlace place;
      if (ParseOsisRef(ref, place)) places.push_back(place);
    }
    const std::vector<XrefPair> pairs = TopicLinePairs(places, maxPlaces);
    // A place met twice counts once.
    std::set<std::tuple<std::string, int, int>> distinct;
    for (const XrefPlace& place : places) distinct.emplace(place.Osis, place.Chapter, place.Verse);
    if (distinct.size() > maxPlaces && !pairs.empty()) fuzz::Fail("a broad line gave pairs");
    if (pairs.size() * 2 > distinct.size() * distinct.size()) fuzz::Fail("more pairs than places allow");
  }
}

void Notes(const std::string& raw) {
  std::vector<std::string> bodies;
  const std::string text = ReplaceNotes(raw, &bodies);
  if (text.size() > raw.size() + 3) fuzz::Fail("taking the notes out made the text longer");
  CloseNoteGaps(text);
  for (const std::string& body : bodies) CrossRefNoteText(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const int which = in.Byte() % 4;
  const std::size_t maxPlaces = static_cast<std::size_t>(in.Between(0, 40));
  const std::string markup = in.Rest();
  switch (which) {
    case 0:
      Topics(markup, maxPlaces);
      break;
    case 1: {
      XrefPlace place;
      ParseOsisRef(markup, place);
      break;
    }
    case 2:
      CommentaryRefs(markup);
      break;
    default:
      Notes(markup);
      break;
  }
  return 0;
}
