/*
 * Turns a chapter's cross-reference records into tree roots and builds the book names and verse
 * labels the tree shows. A name comes from the module's tables when the book number lies in
 * 1..kMaxBooks and is empty otherwise.
 */
#include "xref_tree.h"

namespace versana {

std::vector<XRefRoot> GroupCrossRefs(const std::vector<TCrossRef>& records) {
  std::vector<XRefRoot> roots;
  for (const TCrossRef& record : records) {
    const VerseCode from = MakeVerseCode(record.FromBook, record.FromChapter, record.FromVerse);
    // A root starts whenever the source verse differs from the previous record's, so records for
    // A, A, B, A give the roots A, B, A.
    if (roots.empty() || roots.back().Code != from) roots.push_back({from, {}});
    roots.back().Children.push_back(
        MakeVerseCode(record.ToBook, record.ToChapter, record.ToVerse));
  }
  return roots;
}

std::string ShortNameOf(const TBible& bible, int book) {
  return (book >= 1 && book <= kMaxBooks) ? bible.FirstShortName[book] : std::string();
}

std::string FullNameOf(const TBible& bible, int book) {
  return (book >= 1 && book <= kMaxBooks) ? bible.FullName[book] : std::string();
}

std::string VerseLabel(const TBible& bible, VerseCode code) {
  int book = 0, chapter = 0, verse = 0;
  SplitVerseCode(code, book, chapter, verse);
  return ShortNameOf(bible, book) + std::to_string(chapter) + ":" + std::to_string(verse);
}

}  // namespace versana
