// The text Copy puts on the clipboard when nothing is selected.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "code_page.h"

namespace versana {

// How many blank lines at the end of a text are left out of the copy.
constexpr int kCopySkippedTrailingLines = 20;

// `displayLines` (the lines as the text control shows them, 1251) flattened
// into one line: every line trimmed and followed by one blank. The last 20
// lines are left out when the last 21 (all of them, when there are fewer)
// hold nothing but blanks and control characters; otherwise none is.
std::string FlattenedCopyText(const std::vector<std::string>& displayLines);

// The clipboard holds Unicode text with the platform's line breaks.
QString ClipboardText(const std::string& bytes, const CodePage& page);

}  // namespace versana
