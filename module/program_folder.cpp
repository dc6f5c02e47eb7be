/*
 * Finds the running executable's folder through the /proc/self/exe link. For an installed layout,
 * it maps a folder ending in "/bin/" to the sibling "share/versana/" folder when that folder
 * exists.
 */
#include "program_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace versana {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string ExecutableFolderOfProcess() {
  char path[PATH_MAX];
  // One byte is held back and the returned length is used, because readlink adds no terminating
  // NUL.
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "./";
  const std::string exe(path, static_cast<std::size_t>(length));
  // With no '/' present, npos + 1 wraps to 0 and the result is empty.
  return exe.substr(0, exe.find_last_of('/') + 1);
}

std::string ProgramDataFolder(const std::string& executableFolder) {
  const std::string bin = "/bin/";
  if (executableFolder.size() < bin.size() ||
      executableFolder.compare(executableFolder.size() - bin.size(), bin.size(), bin) != 0)
    return executableFolder;
  // Built by name, not with "..": the folder saved and shown stays plain.
  const std::string share =
      executableFolder.substr(0, executableFolder.size() - bin.size()) + "/share/versana/";
  // For example, "/usr/local/bin/" becomes "/usr/local/share/versana/" when that folder exists.
  return IsFolder(share) ? share : executableFolder;
}

}  // namespace versana
