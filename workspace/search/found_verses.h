// Texts of found verses for the results list and the main text, read with
// one book file read per run of verses from the same book (a listing of
// thousands of verses must not read a book file once per verse).
#pragma once

#include <string>

#include "bible.h"
#include "crossref.h"

namespace versana {

// The results-list entry of a verse code: FirstShortName, chapter, ":" and
// verse, with no blank ("Ин3:16").
std::string ResultEntryText(const TBible& bible, VerseCode code);

class TFoundVerseReader {
 public:
  // `bible` must outlive the reader and not be reopened while it is used.
  explicit TFoundVerseReader(TBible& bible) : bible_(bible) {}

  // What GetPassage gives for this passage, with the same effects on the
  // module's current place and on `reference` when it succeeds: "---" for a
  // module not loaded or a book that does not exist or cannot be read, a
  // failure text ending in "???" for a missing chapter, empty for a
  // missing first verse. The book file is read again only when another
  // book is asked for.
  void GetPassage(bool showVerseNumbers, int book, int chapter, int fromVerse, int toVerse,
                  std::string& reference, std::string& text);

  // The line of a found verse in a listing: its entry text up to the ":"
  // (FirstShortName and chapter), then the verse with its number, so the
  // line names its verse whatever the module's ShowVerseNumbers says.
  std::string ListingLine(VerseCode code, std::string& reference);
  // The same line appended to `out`.
  void AppendListingLine(VerseCode code, std::string& reference, std::string& out);

 private:
  TBible& bible_;
  int book_ = 0;  // the book in text_; 0 = none
  bool readable_ = false;
  TBookText text_;
  std::string passage_;  // reused from verse to verse
};

}  // namespace versana
