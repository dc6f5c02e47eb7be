/*
 * Turns the --module argument into a description file path by asking stat what each candidate is:
 * a file is taken as given, a folder gets versana.ini, and a bare name is tried under the program
 * folder, then the user folder.
 */
#include "module_argument.h"

#include <sys/stat.h>

namespace versana::cli {
namespace {

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string ResolveModuleArgument(const std::string& argument, const std::string& programFolder,
                                  const std::string& userFolder) {
  if (IsRegularFile(argument)) return argument;
  if (IsFolder(argument)) {
    const std::string file =
        argument + (argument.back() == '/' ? "" : "/") + "versana.ini";
    return IsRegularFile(file) ? file : std::string();
  }
  // A name holding '/' that is neither file nor folder is a missing path, never a module name.
  if (argument.empty() || argument.find('/') != std::string::npos) return std::string();
  for (const std::string& folder : {programFolder, userFolder}) {
    if (folder.empty()) continue;
    const std::string file = folder + argument + "/versana.ini";
    if (IsRegularFile(file)) return file;
  }
  return std::string();
}

}  // namespace versana::cli
