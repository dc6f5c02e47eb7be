// Finding the module folders beside the program.
#pragma once

#include <string>
#include <vector>

#include "bible.h"

namespace versana {

// programFolder + name + "/versana.ini" for every sub-folder of
// `programFolder` that holds a versana.ini file (its name in any case, as
// on disk), in name order; hidden
// (dot) folders are skipped. A separator is added to `programFolder` when
// it lacks one. Empty when the folder cannot be listed. Only modules of
// `kind` are listed: a commentary is never offered as the text to read.
std::vector<std::string> ListModuleFiles(const std::string& programFolder,
                                         ModuleKind kind = ModuleKind::Text);

// programFolder + "russian/versana.ini" when that file exists, else the
// first text module of ListModuleFiles, else the russian path anyway (so the caller's
// failure message names the expected file).
std::string DefaultModuleFile(const std::string& programFolder);

}  // namespace versana
