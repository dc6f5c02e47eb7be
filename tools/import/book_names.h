// Names of the books of the Bible, keyed by their OSIS names: the full name
// a reader sees in lists and the abbreviations the address line accepts, in
// English or in Russian.
#pragma once

#include <string>
#include <vector>

namespace versana::import {

// The set of names a module is written with.
enum class NameLanguage { English, Russian };

// Russian names for a module in Russian or a language whose readers use the
// Russian Bible's names (uk, be, bg, sr: the SWORD .conf's Lang, region or
// script suffix ignored); English for every other.
NameLanguage NamesForLanguage(const std::string& lang);

struct BookNames {
  const char* Osis;        // OSIS name, e.g. "1Cor"
  const char* FullName;    // e.g. "1 Corinthians"
  const char* Abbrevs;     // blank-separated; multi-word forms joined by "_"
};

// Number of a book in the common 66-book order (Genesis 1 ... Revelation
// 66), or 0 when `osis` names no book of that canon (deuterocanon, unknown).
int CanonicalBookNumber(const std::string& osis);

// The names of `osis` in `language` (UTF-8), or nullptr when the table has
// none.
const BookNames* FindBookNames(const std::string& osis,
                               NameLanguage language = NameLanguage::English);

// Every book a table knows: the 66 books in canonical order, then the
// deuterocanonical books. Both tables list the same books in the same order.
const std::vector<BookNames>& AllBookNames(NameLanguage language = NameLanguage::English);

// The abbreviation list for a module description's ShortName: the
// preferred abbreviation first, the other abbreviations, the full name when
// it is one word, then each abbreviation again with a closing dot (the
// address line reads "Gen. 1:1" and "1 Cor. 13:4" with the dot as part of
// the name). `fallback` is used when the table does not know `osis`.
std::string ShortNameList(const std::string& osis, const std::string& fallback,
                          NameLanguage language = NameLanguage::English);

}  // namespace versana::import
