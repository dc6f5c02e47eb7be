// The list of translation keys of a language file: every key of every
// section, in file order, so that one Translate applies the whole file.
#pragma once

#include <string>
#include <vector>

#include "text_file.h"

namespace versana {

// The keys of the file lines `lines`: empty and blank lines are skipped, and
// so are lines whose very first character is ";" or "["; every other line
// gives its text before the first "=", trimmed (empty when it has no "=").
std::vector<std::string> ScanLanguageKeys(const std::vector<std::string>& lines);

// Reads the file at `path` and scans it. Returns false (and leaves `keys`
// unchanged) when the file cannot be read; the caller reports
// "Cannot open file <path>".
bool ReadLanguageKeys(const FileSystem& fs, const std::string& path,
                      std::vector<std::string>& keys);

}  // namespace versana
