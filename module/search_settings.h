// What a search looks for: the one record a reading page, a page about to be
// searched and a tab kept across restarts all hold, so that passing a search
// on is one assignment rather than a copy of each field.
#pragma once

#include <vector>

#include "bible.h"

namespace versana {

struct TSearchSettings {
  // The words as PrepareSearchWords made them (in the module's code page),
  // exactly as many as are searched for.
  std::vector<TSearchRecord> Words;
  bool PhraseSearch = false;
  bool WholeWords = false;
  bool CaseSensitive = false;
  // The books searched; empty: all of the module's.
  std::vector<int> Books;

  int WordCount() const { return static_cast<int>(Words.size()); }

  // Same words (text and wanted or not), options and books.
  bool operator==(const TSearchSettings& other) const {
    if (Words.size() != other.Words.size()) return false;
    for (std::size_t i = 0; i < Words.size(); ++i) {
      if (Words[i].Word != other.Words[i].Word || Words[i].Wanted != other.Words[i].Wanted)
        return false;
    }
    return PhraseSearch == other.PhraseSearch && WholeWords == other.WholeWords &&
           CaseSensitive == other.CaseSensitive && Books == other.Books;
  }
  bool operator!=(const TSearchSettings& other) const { return !(*this == other); }
};

}  // namespace versana
