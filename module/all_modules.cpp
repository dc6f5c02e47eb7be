#include "all_modules.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "module_list.h"

namespace versana {
namespace {

using FileId = std::pair<dev_t, ino_t>;

FileId IdOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return {info.st_dev, info.st_ino};
}

}  // namespace

std::vector<std::string> ListAllModuleFiles(const std::string& programFolder,
                                            const std::string& userFolder, ModuleKind kind) {
  std::vector<std::string> files = ListModuleFiles(programFolder, kind);
  if (userFolder.empty()) return files;
  // Compared by the file itself: the two folders may name one place in
  // different words (a link, a doubled separator).
  std::vector<FileId> ids;
  for (const std::string& file : files) ids.push_back(IdOf(file));
  for (std::string& file : ListModuleFiles(userFolder, kind)) {
    const FileId id = IdOf(file);
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
    ids.push_back(id);
    files.push_back(std::move(file));
  }
  return files;
}

}  // namespace versana
