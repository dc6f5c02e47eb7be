#include "module_list.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

namespace versana {
namespace {

std::string WithSeparator(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::vector<std::string> ListModuleFiles(const std::string& programFolder) {
  const std::string folder = WithSeparator(programFolder);
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> files;
  for (const std::string& name : names) {
    // A plain file fails this test too: "file/versana.ini" does not exist.
    const std::string path = folder + name + "/versana.ini";
    if (IsRegularFile(path)) files.push_back(path);
  }
  return files;
}

std::string DefaultModuleFile(const std::string& programFolder) {
  const std::string russian = WithSeparator(programFolder) + "russian/versana.ini";
  if (IsRegularFile(russian)) return russian;
  const std::vector<std::string> files = ListModuleFiles(programFolder);
  return files.empty() ? russian : files.front();
}

}  // namespace versana
