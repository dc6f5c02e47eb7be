// Where a user's own data lives, apart from the installed program.
#pragma once

#include <string>

namespace versana {

// The folder of the user's own modules, with its trailing '/':
// $XDG_DATA_HOME/versana/, or $HOME/.local/share/versana/ when
// XDG_DATA_HOME is unset or empty. Empty when neither variable is set.
// The folder need not exist.
std::string UserModuleFolder();

}  // namespace versana
