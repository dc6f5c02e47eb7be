// English names of the books of the Bible, keyed by their OSIS names: the
// full name a reader sees in lists and the abbreviations the address line
// accepts.
#pragma once

#include <string>
#include <vector>

namespace versana::import {

struct BookNames {
  const char* Osis;        // OSIS name, e.g. "1Cor"
  const char* FullName;    // e.g. "1 Corinthians"
  const char* Abbrevs;     // blank-separated; multi-word forms joined by "_"
};

// Number of a book in the common 66-book order (Genesis 1 ... Revelation
// 66), or 0 when `osis` names no book of that canon (deuterocanon, unknown).
int CanonicalBookNumber(const std::string& osis);

// The English names of `osis`, or nullptr when the table has none.
const BookNames* FindBookNames(const std::string& osis);

// Every book the table knows: the 66 books in canonical order, then the
// deuterocanonical books.
const std::vector<BookNames>& AllBookNames();

// The abbreviation list for a module description's ShortName: the
// preferred abbreviation first, the other abbreviations, the full name when
// it is one word, then each abbreviation again with a closing dot (the
// address line reads "Gen. 1:1" and "1 Cor. 13:4" with the dot as part of
// the name). `fallback` is used when the table does not know `osis`.
std::string ShortNameList(const std::string& osis, const std::string& fallback);

}  // namespace versana::import
