/*
 * Steps a book/chapter pair one chapter through the module, crossing to the next or previous book
 * at its edges.
 */
#include "chapter_step.h"

namespace versana {
namespace {

int ChapterCount(const TBible& bible, int book) {
  return (book >= 1 && book <= kMaxBooks) ? bible.ChapterQty[book] : 0;
}

}  // namespace

bool StepChapter(const TBible& bible, bool forward, int& book, int& chapter) {
  if (forward) {
    if (chapter < ChapterCount(bible, book)) {
      ++chapter;
      return true;
    }
    // BookQty bounds the module and kMaxBooks bounds the ChapterQty table, so both must hold.
    if (book < bible.BookQty && book < kMaxBooks) {
      ++book;
      chapter = 1;
      return true;
    }
    return false;
  }
  if (chapter > 1) {
    --chapter;
    return true;
  }
  if (book > 1) {
    --book;
    chapter = ChapterCount(bible, book);
    return true;
  }
  return false;
}

}  // namespace versana
