/*
 * Converts between a module's own book numbers and the standard numbers through CanonBook, and
 * reads or writes references in the module's book names.
 */
#include "module_places.h"

#include "parallel_chapter.h"

namespace versana {

int StandardBook(const TBible& bible, int book) { return CanonBook(bible, book); }

int ModuleBook(const TBible& bible, int standardBook) {
  if (standardBook < 1) return 0;
  // Scans the module's books in order, so the first module book mapped to that standard number
  // wins.
  for (int b = 1; b <= bible.BookQty; ++b) {
    if (CanonBook(bible, b) == standardBook) return b;
  }
  return 0;
}

bool ParseModuleScope(const TBible& bible, const std::string& typed, TPlaceScope& scope) {
  ParsedReference ref;
  int book = FindReference(bible, typed, ref);
  TPlaceScope numbers;
  if (book != 0) {
    numbers.Chapter = ref.Chapter;
    // FindReference reads "Book 3" as the whole chapter.
    if (ref.ToVerse < kWholeChapter) {
      numbers.FromVerse = ref.FromVerse;
      numbers.ToVerse = ref.ToVerse;
    }
  } else {
    // With no reference found, a bare book name still counts, leaving the numbers at their
    // defaults.
    book = FindBookByShortName(bible, typed);
  }
  const int standard = StandardBook(bible, book);
  if (standard == 0) return false;
  // Assigned whole, so numbers the caller's scope held before do not linger.
  scope = numbers;
  scope.Book = standard;
  return true;
}

std::string ModuleReference(const TBible& bible, const TPlace& place) {
  const int book = ModuleBook(bible, place.Book);
  if (book == 0) return std::string();
  // No blank between name and chapter, as in "Ин3:16".
  std::string text = bible.FirstShortName[static_cast<std::size_t>(book)] +
                     std::to_string(place.Chapter) + ":" + std::to_string(place.FromVerse);
  if (!place.IsOneVerse()) text += "-" + std::to_string(place.ToVerse);
  return text;
}

}  // namespace versana
