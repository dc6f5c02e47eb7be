// A commentary's comment as the SWORD library stores it (OSIS markup) made
// plain text: paragraphs kept, references turned into hot spots the reader
// opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commentary.h"

namespace versana::import {

// The hot-spot forms of the places an osisRef value names ("jer 4:23-27",
// "Matt.15.13", "lu 15:4 lu 15:6"), each as HotReference gives it; empty
// when it names none.
using ReferenceForms = std::function<std::vector<std::string>(const std::string& osisRef)>;

// The hot-spot markers the reader looks for.
inline constexpr char kHotBegin = kCommentHotBegin;
inline constexpr char kHotEnd = kCommentHotEnd;

// A place as a hot spot the reader opens: kHotBegin, the OSIS book name, a
// blank, chapter ":" verse, "-" last verse when there is one, kHotEnd
// ("\x1eJer 4:23-27\x1f"). The module core reads the text between the
// markers back (ParseCommentReference).
std::string HotReference(const std::string& osis, int chapter, int verse, int toVerse);

// The paragraphs of one comment, UTF-8, each on one line with its blanks
// joined, none empty. Paragraphs end at divisions, paragraphs, line
// breaks, titles, list items, poetry lines and table rows; every other
// element is dropped with its text kept, entities are decoded, and control
// characters met in the text are dropped so only references are hot. A
// <reference> becomes the forms `forms` gives for
// its osisRef (a "Module:" prefix, a link to another note, is dropped):
// they stand in for its text when that names the place (holds a digit),
// follow it otherwise ("Read first chapter of Genesis" and Gen 1:1-31); a
// reference that names no place keeps its text alone.
std::vector<std::string> FlattenComment(const std::string& raw, const ReferenceForms& forms);

}  // namespace versana::import
