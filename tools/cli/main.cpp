// versana-cli: the module core from the command line.
#include <unistd.h>

#include <climits>
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"

namespace {

// The folder of this executable, with its trailing "/": modules and
// xref.dat are placed beside the binary.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "./";
  const std::string exe(path, static_cast<std::size_t>(length));
  return exe.substr(0, exe.find_last_of('/') + 1);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int code = versana::cli::Run(args, ProgramFolder(), std::cout, std::cerr);
  std::cout.flush();
  return code;
}
