// The text "Copy with the reference" puts on the clipboard: the verses of a
// passage page that the selection touches, followed by their reference and
// the module's short name, such as "In the beginning... (Gen 1:1, KJV)".
#pragma once

#include <string>
#include <vector>

#include "bible.h"
#include "crossref.h"

namespace versana {

// `pageText`: the text of a passage page (1251, CR LF), the verses as the
// module cuts them (one line each, `paragraphSkips` empty lines after each)
// and, as the last line that is not blank, the reference line in
// parentheses, such as "(Ин3:16-18)". `selStart` and `selLength`: the
// selection in character positions (CR LF counts two); with no selection
// the caret's verse is copied. A selection reaching into the reference line
// or the empty lines after a verse counts as the verse before it. A single
// verse is copied without its number, several keep theirs. Empty when the
// text is no passage (no reference line, no verse).
std::string VersesWithReference(const std::string& pageText, int selStart, int selLength,
                                int paragraphSkips, bool verseNumbersShown,
                                const std::string& bookName, const std::string& moduleName);

// The same from a results page that shows a found verse's whole chapter:
// `shownText` is a heading line (such as "Genesis, 1") and then the
// chapter's verses, numbered, as a passage page holds them, and maybe empty
// lines. The selection counts in the whole text, the heading included.
std::string ChapterVersesWithReference(const std::string& shownText, int chapter, int selStart,
                                       int selLength, int paragraphSkips,
                                       const std::string& bookName,
                                       const std::string& moduleName);

// Found verses (verse codes) of `bible`, each as a single verse of a
// passage page is copied, one a line: "And God said (Gen 1:3, KJV)". A verse
// the module cannot give is left out; each book file is read once for a
// run of verses from it.
std::string FoundVersesWithReference(const TBible& bible, const std::vector<VerseCode>& codes);

}  // namespace versana
