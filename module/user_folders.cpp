#include "user_folders.h"

#include <cstdlib>

namespace versana {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string WithSeparator(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

std::string UserModuleFolder() {
  const std::string data = Variable("XDG_DATA_HOME");
  if (!data.empty()) return WithSeparator(data) + "versana/";
  const std::string home = Variable("HOME");
  if (!home.empty()) return WithSeparator(home) + ".local/share/versana/";
  return std::string();
}

}  // namespace versana
