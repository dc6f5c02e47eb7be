// The lines of `versana-cli search`: every found verse as GetPassage cuts
// it, taken from the book bytes the search has just scanned.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "bible.h"
#include "byte_search.h"
#include "crossref.h"
#include "utf8_writer.h"

namespace versana::cli {

class FoundVersePrinter {
 public:
  // `bible` must stay open while the printer is used.
  FoundVersePrinter(TBible& bible, Utf8Writer& out);

  // One line per code of `found`: the reference of the code (FirstShortName,
  // chapter, ":", verse), a TAB, and what GetPassage with verse numbers gives
  // for that one verse, its paragraph breaks dropped. `text` and `size` are
  // the book as SearchBookText scanned it, `lines` what it reported.
  void PrintBook(int book, const char* text, std::size_t size,
                 const std::vector<VerseCode>& found, const std::vector<TFoundLine>& lines);

 private:
  // How far the count of verse lines of one chapter has come: up to the
  // start of the line at `at`.
  struct Place {
    const char* chapterStart;
    const char* at;
    int versesBefore;
  };
  // The verse line `line` counts among the verse lines of its chapter (from
  // 1), moving `place` past it.
  int VerseOrdinal(Place& place, const char* begin, const char* end, const TFoundLine& line) const;
  // The verse the slow way: the book's lines, split once per book, cut by
  // CutPassage.
  std::string CutAgain(int book, const char* text, std::size_t size, VerseCode code);

  TBible& bible_;
  Utf8Writer& out_;
  BytePattern verseSign_;
  std::string verseSignText_;
  TBookText bookText_;
  int bookTextOf_ = 0;  // the book bookText_ holds; 0 for none
  std::string stripped_;
};

}  // namespace versana::cli
