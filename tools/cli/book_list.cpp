/*
 * Turns a comma-separated list of book numbers and inclusive ranges, such as "3,1-2", into a
 * sorted list without duplicates, for example 1, 2, 3. The first bad item stops parsing with a
 * message and leaves books untouched.
 */
#include "book_list.h"

#include <set>

#include "string_procs.h"

namespace versana::cli {
namespace {

bool Book(const std::string& text, int bookQty, int& book, std::string& error) {
  // The digit check refuses any character other than 0-9, so a sign or a blank fails even if
  // TryStrToInt accepts it.
  if (!TryStrToInt(text, book) || text.find_first_not_of("0123456789") != std::string::npos) {
    error = "'" + text + "' is not a book number";
    return false;
  }
  if (book < 1 || book > bookQty) {
    error = "book " + text + " is outside 1-" + std::to_string(bookQty);
    return false;
  }
  return true;
}

}  // namespace

bool ParseBookList(const std::string& text, int bookQty, std::vector<int>& books,
                   std::string& error) {
  std::set<int> chosen;
  std::size_t start = 0;
  // Using <= lets an item after a final comma be read. The loop ends only at the break below.
  while (start <= text.size()) {
    const auto comma = text.find(',', start);
    const std::string item =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Only the first dash splits an item, so "1-2-3" gives the half "2-3", which the digit check
    // refuses.
    const auto dash = item.find('-');
    int first = 0;
    int last = 0;
    if (dash == std::string::npos) {
      if (!Book(item, bookQty, first, error)) return false;
      last = first;
    } else if (!Book(item.substr(0, dash), bookQty, first, error) ||
               !Book(item.substr(dash + 1), bookQty, last, error)) {
      return false;
    } else if (last < first) {
      error = "the range " + item + " is empty";
      return false;
    }
    // The set merges overlaps, so "1-3,2" yields 1, 2, 3.
    for (int b = first; b <= last; ++b) chosen.insert(b);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  books.assign(chosen.begin(), chosen.end());
  return true;
}

}  // namespace versana::cli
