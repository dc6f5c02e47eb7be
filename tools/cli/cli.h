// versana-cli: a command-line reader on the module core, for scripts, for
// checking the core from outside, and for measuring.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace versana::cli {

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitNothing = 1;  // nothing found, a marker text, a failed request
constexpr int kExitUsage = 2;    // bad arguments, a refused search

// Runs one command line (without the program name). `programFolder` ends
// with "/" and is where the default module and xref.dat are looked for.
// Writes results to `out` and messages to `err`; returns the exit code.
int Run(const std::vector<std::string>& args, const std::string& programFolder,
        std::ostream& out, std::ostream& err);

}  // namespace versana::cli
