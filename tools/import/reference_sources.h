// The references of the sources xref.dat is built from besides a Bible's
// own cross-reference notes: the lines of a topical dictionary (Nave's
// Topical Bible) and the notes of a commentary (the Scofield Reference
// Notes), read from their markup as the SWORD library stores it.
#pragma once

#include <string>
#include <vector>

#include "xref_builder.h"

namespace versana::import {

// The osisRef values of the <ref> elements of a topical dictionary entry,
// one list per line: a line ends at <lb/> (each "→" sub-topic of Nave's
// begins on one) and at the start and end of a <list> or an <item> (the
// instances listed under a sub-topic are lines of their own). Lines without
// a reference are left out.
std::vector<std::vector<std::string>> TopicLineRefs(const std::string& entry);

// The place an OSIS reference begins with: "Gen.1.2" and "Gen.1.2-Gen.1.5"
// give Genesis 1:2, a whole chapter "Gen.1" its first verse. Returns false
// for anything else ("Gen", "Gen.x.2", an empty text).
bool ParseOsisRef(const std::string& ref, XrefPlace& place);

// The places of one topical line as pairs, each place with every later one
// (the builder adds the way back); a place met twice in the line counts
// once. A line of more than `maxPlaces` places lists a broad theme rather
// than parallels and gives no pairs.
std::vector<XrefPair> TopicLinePairs(const std::vector<XrefPlace>& places, std::size_t maxPlaces);

// The references of a commentary entry, each ready for the library's
// reference parser: the osisRef of every <reference> element, a value that
// names several places in a row made a list ("lu 15:4 lu 15:6" gives
// "lu 15:4; lu 15:6"). A book introduction (from its "Book Introduction"
// title up to the note that follows it, which starts with a bold word) and
// links to other notes ("Scofield:Mt 4:8") are left out: they are no
// parallels of the verse.
std::vector<std::string> CommentaryRefs(const std::string& entry);

}  // namespace versana::import
