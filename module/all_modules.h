// The modules a reader can choose: the shipped ones and the user's own.
#pragma once

#include <string>
#include <vector>

#include "bible.h"

namespace versana {

// ListModuleFiles of `programFolder`, then those of `userFolder` that are
// not already listed (the same folder named twice lists its modules once).
// An empty `userFolder` adds nothing. Only modules of `kind`.
std::vector<std::string> ListAllModuleFiles(const std::string& programFolder,
                                            const std::string& userFolder,
                                            ModuleKind kind = ModuleKind::Text);

}  // namespace versana
