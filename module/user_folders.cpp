/*
 * Builds the user's module folder from the environment, preferring XDG_DATA_HOME over HOME.
 */
#include "user_folders.h"

#include <cstdlib>

namespace versana {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string WithSeparator(std::string folder) {
  // Called only with a non-empty value, since back() needs one character.
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string UserModuleFolder() {
  const std::string data = Variable("XDG_DATA_HOME");
  if (!data.empty()) return WithSeparator(data) + "versana/";
  const std::string home = Variable("HOME");
  if (!home.empty()) return WithSeparator(home) + ".local/share/versana/";
  return "";
}

}  // namespace versana
