// The --books option: which books a search covers.
#pragma once

#include <string>
#include <vector>

namespace versana::cli {

// Parses "1-39,45" into the chosen book numbers, ascending and without
// repeats. False (with `error` set) for malformed text, an empty range or a
// book outside 1..bookQty.
bool ParseBookList(const std::string& text, int bookQty, std::vector<int>& books,
                   std::string& error);

}  // namespace versana::cli
