/*
 * Builds the module's book list as one CR LF text. Books past kMaxBooks are left out even when
 * BookQty is larger.
 */
#include "short_names.h"

#include "text1251.h"

namespace versana {

std::string ShortNamesText(const TBible& bible) {
  std::string text = bible.BibleName + "\r\n\r\n";
  const int last = bible.BookQty < kMaxBooks ? bible.BookQty : kMaxBooks;
  for (int book = 1; book <= last; ++book) {
    if (book > 1) text += "\r\n";
    text += bible.FullName[book] + " = " + Trim(bible.ShortName[book]);
  }
  return text;
}

}  // namespace versana
