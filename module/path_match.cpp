/*
 * Maps a module's Windows-style relative paths onto real files by matching each path part against
 * its folder's entries. The exact path is always tried first and returned whenever matching fails.
 * The file also decides from the text alone whether a relative path climbs out of the modules
 * folder, and finds a description file whatever the case of its name.
 */
#include "path_match.h"

#include <vector>

#include "text1251.h"

namespace versana {
namespace {

// The entry of `names` that stands for `part`, or nullptr.
const std::string* MatchEntry(const std::vector<std::string>& names, const std::string& part,
                              const CodePage& page) {
  // The three passes run in order of priority: identical bytes win over a case-insensitive match,
  // which wins over a UTF-8 name decoded into `page`.
  for (const std::string& name : names) {
    if (name == part) return &name;
  }
  for (const std::string& name : names) {
    if (page.SameText(name, part)) return &name;
  }
  std::string decoded;
  for (const std::string& name : names) {
    if (page.FromUtf8(name, decoded) && page.SameText(decoded, part)) return &name;
  }
  return nullptr;
}

}  // namespace

std::string ResolveModulePath(const FileSystem& fs, const std::string& folder,
                              const std::string& relative, const CodePage& page) {
  std::string slashed = relative;
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  const std::string exact = folder + slashed;
  // An empty `relative` yields `folder` itself.
  if (relative.empty() || fs.FileExists(exact)) return exact;

  std::string found = folder;
  std::vector<std::string> names;
  std::size_t start = 0;
  // The `<=` lets a trailing slash produce a final empty part; for example, "a/" splits into "a"
  // and "".
  while (start <= slashed.size()) {
    const std::size_t slash = slashed.find('/', start);
    const std::size_t end = slash == std::string::npos ? slashed.size() : slash;
    const std::string part = slashed.substr(start, end - start);
    start = end + 1;
    const bool last = slash == std::string::npos;
    if (part.empty() || part == "." || part == "..") {
      // Kept as written: no entry can stand for them.
      found += part;
    } else {
      // `names` is reused for each folder level. A folder that cannot be listed gives up with the
      // exact path.
      if (!fs.ListFolder(found, names)) return exact;
      const std::string* entry = MatchEntry(names, part, page);
      if (!entry) return exact;
      found += *entry;
    }
    if (!last) found += '/';
  }
  return fs.FileExists(found) ? found : exact;
}

bool LeavesModulesFolder(const std::string& relative) {
  if (!relative.empty() && (relative[0] == '/' || relative[0] == '\\')) return true;
  // Depth below the module folder; -1 is the folder that holds it.
  long depth = 0;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("/\\", start);
    if (end == std::string::npos) end = relative.size();
    const std::string part = relative.substr(start, end - start);
    if (part == "..") {
      if (--depth < -1) return true;
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return false;
}

std::string FindDescriptionFile(const FileSystem& fs, const std::string& folder) {
  const std::string exact = folder + "versana.ini";
  if (fs.FileExists(exact)) return exact;
  std::vector<std::string> names;
  if (!fs.ListFolder(folder, names)) return std::string();
  for (const std::string& name : names) {
    // FileExists rules out a folder whose name happens to match.
    if (LowerAscii(name) == "versana.ini" && fs.FileExists(folder + name)) return folder + name;
  }
  return std::string();
}

}  // namespace versana
