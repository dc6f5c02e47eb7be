/*
 * Builds the texts of found verses through a reader that keeps one book's text in memory.
 * GetPassage reads a book file only when the book differs from the last one asked for, cuts the
 * passage from that text, and on success sets the module's current place. ListingLine and
 * AppendListingLine pass each verse code through GetPassage with verse numbers on, after
 * FirstShortName and the chapter.
 */
#include "found_verses.h"

#include "crossref.h"

namespace versana {

std::string ResultEntryText(const TBible& bible, VerseCode code) {
  int book = 0, chapter = 0, verse = 0;
  SplitVerseCode(code, book, chapter, verse);
  return bible.FirstShortName[book] + std::to_string(chapter) + ":" + std::to_string(verse);
}

void TFoundVerseReader::GetPassage(bool showVerseNumbers, int book, int chapter, int fromVerse,
                                   int toVerse, std::string& reference, std::string& text) {
  text.clear();
  if (!bible_.IsLoaded || book < 1 || book > bible_.BookQty || book > kMaxBooks) {
    text = "---";
    return;
  }
  // book_ and readable_ are cached together, so an unreadable book is not read again until another
  // book is asked for. Verses 5 and 6 of one book read its file once.
  if (book != book_) {
    readable_ = bible_.ReadBookText(book, text_);
    book_ = book;
  }
  if (!readable_) {
    text = "---";
    return;
  }
  int versesRead = 0;
  const PassageStatus status =
      bible_.CutPassage(text_, showVerseNumbers, chapter, fromVerse, toVerse, text, versesRead);
  // On a missing first verse, `text` stays empty and `reference` and the current place keep their
  // old values.
  if (status == PassageStatus::NoFirstVerse) return;
  if (status == PassageStatus::NoChapter) {
    text = bible_.FailureText(book, chapter, fromVerse, toVerse);
    return;
  }
  reference = bible_.ReferenceLine(book, chapter, fromVerse, versesRead);
  // The current place is set only here, after a successful cut.
  bible_.CurBook = book;
  bible_.CurChapter = chapter;
  bible_.CurFromVerse = fromVerse;
  bible_.CurToVerse = toVerse;
}

std::string TFoundVerseReader::ListingLine(VerseCode code, std::string& reference) {
  std::string line;
  AppendListingLine(code, reference, line);
  return line;
}

void TFoundVerseReader::AppendListingLine(VerseCode code, std::string& reference,
                                          std::string& out) {
  int book = 0, chapter = 0, verse = 0;
  SplitVerseCode(code, book, chapter, verse);
  // passage_ is reused from verse to verse. A failed lookup puts its "---", failure text or empty
  // result after the ':'.
  GetPassage(true, book, chapter, verse, verse, reference, passage_);
  out += bible_.FirstShortName[book];
  out += std::to_string(chapter);
  out += ':';
  out += passage_;
}

}  // namespace versana
