// Reading values from INI text by the rules of the Windows profile reader,
// which the language files are written for. Texts are 1251 bytes.
#pragma once

#include <string>
#include <unordered_map>

#include "text_file.h"

namespace versana {

// The longest value a lookup returns; longer values are cut.
constexpr std::size_t kIniValueLimit = 1023;

// The value of `key` in `section` of the INI text `bytes`, or `fallback`
// when the section or the key is missing. Section names and keys match
// without regard to 1251 case and are trimmed; only the first section of a
// name is searched and its first matching key wins; ";" lines are comments;
// the value is trimmed, loses enclosing double quotes and is cut to
// kIniValueLimit characters. The fallback loses its trailing spaces and is
// cut the same way, as the platform reader does with its default.
std::string FindIniValue(const std::string& bytes, const std::string& section,
                         const std::string& key, const std::string& fallback);

// The keys of one section of INI text, for looking up many of them: each
// lookup gives what FindIniValue gives for the same text, section and key,
// without walking the text again.
class TIniSection {
 public:
  TIniSection(const std::string& bytes, const std::string& section);

  std::string Find(const std::string& key, const std::string& fallback) const;

 private:
  // Values by key, the key lower-cased in 1251.
  std::unordered_map<std::string, std::string> values_;
};

// FindIniValue on the file at `path`, read anew; a missing or unreadable
// file gives the fallback.
std::string ReadIniString(const FileSystem& fs, const std::string& path,
                          const std::string& section, const std::string& key,
                          const std::string& fallback);

}  // namespace versana
