// The Russian table behind book_names.h: the names of the Russian Bible.
#pragma once

#include <vector>

#include "book_names.h"

namespace versana::import {

// The books in the order of the English table (the 66-book canon, then the
// deuterocanon), with Russian full names and abbreviations in UTF-8.
const std::vector<BookNames>& RussianBookNames();

}  // namespace versana::import
