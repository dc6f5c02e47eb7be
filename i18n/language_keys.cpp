#include "language_keys.h"

#include "text1251.h"

namespace versana {

std::vector<std::string> ScanLanguageKeys(const std::vector<std::string>& lines) {
  std::vector<std::string> keys;
  for (const std::string& line : lines) {
    if (Trim(line).empty()) continue;
    // Only the first character counts: a blank before ";" or "[" makes the
    // line a key line.
    if (line[0] == ';' || line[0] == '[') continue;
    const std::size_t equals = line.find('=');
    keys.push_back(equals == std::string::npos ? std::string() : Trim(line.substr(0, equals)));
  }
  return keys;
}

bool ReadLanguageKeys(const FileSystem& fs, const std::string& path,
                      std::vector<std::string>& keys) {
  std::vector<std::string> lines;
  if (!ReadLines(fs, path, lines)) return false;
  keys = ScanLanguageKeys(lines);
  return true;
}

}  // namespace versana
