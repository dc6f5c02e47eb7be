// Places as a module numbers its books: a note belongs to the place and
// shows in every module whose book pairs with it, as the parallel view pairs
// books.
#pragma once

#include <string>

#include "bible.h"
#include "place.h"

namespace versana {

// The standard number (bible_books.h) of the module's book `book`; 0 for a
// book outside 1..BookQty.
int StandardBook(const TBible& bible, int book);

// The module's book at standard number `standardBook`; 0 when it has none.
int ModuleBook(const TBible& bible, int standardBook);

// A reference typed in the module's book names ("Ин 3:16", "John 3", "Ин")
// as FindReference and FindBookByShortName read them, `typed` in the
// module's code page; the scope's book a standard number. False when no book
// of the module is named or the numbers do not read.
bool ParseModuleScope(const TBible& bible, const std::string& typed, TPlaceScope& scope);

// The module's reference to `place`: its FirstShortName, chapter and
// verses ("Ин3:16-18"), in the module's code page; empty when the module
// has no such book.
std::string ModuleReference(const TBible& bible, const TPlace& place);

}  // namespace versana
