// The books of the Bible by their standard numbers (Genesis 1 to
// Revelation 66), with the names that do not depend on any module: the OSIS
// identifiers the notes file uses and the English names references are typed
// in without a module.
#pragma once

#include <string>

namespace versana {

constexpr int kStandardBooks = 66;
// Books past the 66 keep the number they have in a module laid out with
// them after Revelation; nothing names them apart from that number.
constexpr int kMaxStandardPlaceBook = 300;

// "Gen" .. "Rev" for 1..66; "Book67" and on for the books past them (up to
// kMaxStandardPlaceBook); empty for any other number.
std::string OsisBookId(int book);

// The book an OSIS identifier (as OsisBookId writes it, matched exactly)
// names; 0 when none.
int BookOfOsisId(const std::string& id);

// "Genesis" .. "Revelation" for 1..66; "Book 67" and on past them; empty
// for any other number.
std::string EnglishBookName(int book);

// The book a name typed in English names, without regard to case, blanks
// after a leading number ("1 Cor", "1Cor") or a final ".": a full name, an
// OSIS identifier, a usual abbreviation ("Mt", "Ps", "Phil"), or the start
// of a single book's full name ("Deut", "Rev"). 0 when none, or when the
// start fits more than one book ("Jud" for Judges and Jude).
int FindEnglishBook(const std::string& name);

}  // namespace versana
