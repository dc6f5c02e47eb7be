// The --module argument: a module's description file, its folder, or the
// name of a module folder beside the program or among the user's modules.
#pragma once

#include <string>

namespace versana::cli {

// The description file `argument` names, looked for in this order:
// `argument` itself when it is a file; `argument`/versana.ini when it is a
// folder; and for a bare name (no '/'), `programFolder` + name +
// "/versana.ini", then `userFolder` + name + "/versana.ini" (both folders end
// with '/'; an empty userFolder is skipped). Empty when none exists.
std::string ResolveModuleArgument(const std::string& argument, const std::string& programFolder,
                                  const std::string& userFolder);

}  // namespace versana::cli
