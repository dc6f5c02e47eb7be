// The notes inside a verse's OSIS markup: taking them out of the text
// without gluing words together, and reading the places a cross-reference
// note names.
#pragma once

#include <string>
#include <vector>

namespace versana::import {

// Marks where a note stood; a private-use character no text holds (UTF-8).
inline constexpr const char* kNoteMark = "\xEE\x80\x80";

// `raw` with every <note ...>...</note> element replaced by kNoteMark. The
// bodies of the notes of type crossReference are appended to
// `crossRefBodies` when it is given.
std::string ReplaceNotes(const std::string& raw, std::vector<std::string>* crossRefBodies);

// Stripped text with the note marks resolved: a mark between two letters or
// digits becomes a blank (some texts put a note between two words with no
// blank around it), any other mark vanishes.
std::string CloseNoteGaps(const std::string& text);

// The text of a crossReference note body, ready for the library's reference
// parser: the note's own origin ("1:2 ") and all markup removed, entities
// decoded, dashes made hyphens and the word "See" dropped. UTF-8.
std::string CrossRefNoteText(const std::string& noteBody);

}  // namespace versana::import
