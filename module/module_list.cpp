/*
 * Lists the module description files found in the sub-folders of the program folder, in
 * folder-name order, keeping only modules whose title reports the requested kind. It also picks
 * the default module file. Both functions add a trailing "/" to the folder before building paths,
 * and both find descriptions through FindDescriptionFile.
 */
#include "module_list.h"

#include <dirent.h>

#include <algorithm>

#include "path_match.h"

namespace versana {
namespace {

// An empty folder stays empty, so the listing below reads "." and the paths it builds stay
// relative.
std::string WithSeparator(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

std::vector<std::string> ListModuleFiles(const std::string& programFolder, ModuleKind kind) {
  const std::string folder = WithSeparator(programFolder);
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      // Any name starting with '.' is skipped, which covers "." and "..".
      if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
  }
  // readdir gives no set order, so the names are sorted byte-wise to make the result stable.
  std::sort(names.begin(), names.end());
  std::vector<std::string> files;
  for (const std::string& name : names) {
    // A plain file fails this test too: it cannot be listed. The
    // description's name may be in any case, as Windows leaves it.
    const std::string path = FindDescriptionFile(DefaultFileSystem(), folder + name + "/");
    // Each candidate description is opened and read once by ReadModuleTitle just to check its
    // kind.
    if (!path.empty() && ReadModuleTitle(path).Kind == kind) files.push_back(path);
  }
  return files;
}

std::string DefaultModuleFile(const std::string& programFolder) {
  const std::string russianFolder = WithSeparator(programFolder) + "russian/";
  const std::string russian = FindDescriptionFile(DefaultFileSystem(), russianFolder);
  if (!russian.empty()) return russian;
  const std::vector<std::string> files = ListModuleFiles(programFolder);
  return files.empty() ? russianFolder + "versana.ini" : files.front();
}

}  // namespace versana
