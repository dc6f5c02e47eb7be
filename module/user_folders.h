// Where the user's own data lives, by the XDG base directory rules.
#pragma once

#include <string>

namespace versana {

// The folder of the user's own modules, with a trailing '/':
// $XDG_DATA_HOME/versana/, or $HOME/.local/share/versana/ when XDG_DATA_HOME
// is unset or empty. Empty when neither variable is set.
std::string UserModuleFolder();

}  // namespace versana
