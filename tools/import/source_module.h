// A Bible as the importer reads it from the SWORD library: plain UTF-8
// verse texts in the library's versification, before any conversion.
#pragma once

#include <string>
#include <vector>

namespace versana::import {

struct SourceBook {
  std::string Osis;  // OSIS name, e.g. "Gen"
  std::string Name;  // the library's name, e.g. "Genesis"
  // Chapters[c][v] is the text of chapter c + 1, verse v + 1; an empty
  // string is a verse the text leaves out.
  std::vector<std::vector<std::string>> Chapters;
};

struct SourceModule {
  std::string Name;          // the library's module name, e.g. "engKJV2006eb"
  std::string Description;   // e.g. "King James Version"
  std::string Abbreviation;  // e.g. "KJV"
  std::string Language;      // e.g. "en"
  std::vector<SourceBook> Books;  // in the library's order, books with text only
};

}  // namespace versana::import
