// The command line of versana-import.
#pragma once

#include <string>
#include <vector>

namespace versana::import {

inline constexpr const char* kUsage =
    "usage: versana-import [--strict] [--replace] MODULE FOLDER\n"
    "       versana-import --xref MODULE... FILE\n"
    "       versana-import --topics MODULE FILE\n"
    "       versana-import --list\n";

enum class Command { Import, CrossRefs, Topics, List, Help };

struct ImportOptions {
  Command Action = Command::Import;
  bool Strict = false;   // refuse characters 1251 cannot hold
  bool Replace = false;  // an existing module in FOLDER may be replaced
  std::string Module;    // SWORD module name, e.g. engKJV2006eb (the first source of --xref)
  std::vector<std::string> Sources;  // --xref: every source module, in the order given
  std::string Target;    // module folder, or the xref.dat or topics file to write
};

// Reads the arguments (without the program name). Returns false with a
// message in `error` for anything that is not one of the usage forms.
bool ParseImportOptions(const std::vector<std::string>& args, ImportOptions& options,
                        std::string& error);

}  // namespace versana::import
