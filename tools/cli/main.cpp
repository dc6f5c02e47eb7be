// versana-cli: the module core from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "program_folder.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Modules and xref.dat: beside the binary in a build folder, in
  // share/versana when installed.
  const std::string programFolder =
      versana::ProgramDataFolder(versana::ExecutableFolderOfProcess());
  const int code = versana::cli::Run(args, programFolder, std::cout, std::cerr);
  std::cout.flush();
  return code;
}
