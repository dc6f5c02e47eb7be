// Where the program's shipped data is: beside the executable in a build
// folder, in the share folder of an installed program.
#pragma once

#include <string>

namespace versana {

// The folder of the running executable, with its trailing '/'; "./" when
// the system does not say.
std::string ExecutableFolderOfProcess();

// The program folder for an executable in `executableFolder` (which ends
// with '/'): <prefix>/share/versana/ when the executable sits in
// <prefix>/bin/ and that share folder exists (an installed program),
// otherwise `executableFolder` itself (a build folder keeps modules,
// language and help files beside the binaries). Ends with '/'.
std::string ProgramDataFolder(const std::string& executableFolder);

}  // namespace versana
