/*
 * Parses the versana-import command line into ImportOptions. A first pass sorts each argument into
 * a flag or an operand, and stops at once on --help or an unknown dash option. A second pass
 * checks the flags against the usage form they select: --list is checked first, then --topics,
 * then --xref or a plain import.
 */
#include "import_options.h"

namespace versana::import {

bool ParseImportOptions(const std::vector<std::string>& args, ImportOptions& options,
                        std::string& error) {
  // Starts from the defaults, so nothing from an earlier parse carries over.
  options = ImportOptions();
  std::vector<std::string> operands;
  bool xref = false;
  bool topics = false;
  bool list = false;
  for (const std::string& arg : args) {
    if (arg == "--strict") {
      options.Strict = true;
    } else if (arg == "--replace") {
      options.Replace = true;
    } else if (arg == "--xref") {
      xref = true;
    } else if (arg == "--topics") {
      topics = true;
    } else if (arg == "--list") {
      list = true;
    } else if (arg == "--help" || arg == "-h") {
      // Help returns before the remaining arguments are read, although an unknown option placed
      // before it has already failed.
      options.Action = Command::Help;
      return true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else {
      operands.push_back(arg);
    }
  }
  if (list) {
    if (xref || topics || options.Strict || options.Replace || !operands.empty()) {
      error = "--list takes no other argument";
      return false;
    }
    options.Action = Command::List;
    return true;
  }
  if (topics) {
    if (xref || options.Strict || options.Replace || operands.size() != 2) {
      error = "--topics takes a MODULE and a FILE and no other option";
      return false;
    }
    if (operands[0].empty() || operands[1].empty()) {
      error = "empty argument";
      return false;
    }
    options.Action = Command::Topics;
    options.Module = operands[0];
    options.Target = operands[1];
    return true;
  }
  if (xref && (options.Strict || options.Replace)) {
    error = std::string(options.Strict ? "--strict" : "--replace") +
            " applies to module imports, not to --xref";
    return false;
  }
  // A plain import needs exactly two operands; --xref needs at least one source plus the file.
  if (xref ? operands.size() < 2 : operands.size() != 2) {
    error = xref ? "--xref needs at least one MODULE and a FILE" : "expected a MODULE and a FOLDER";
    return false;
  }
  for (const std::string& operand : operands) {
    if (operand.empty()) {
      error = "empty argument";
      return false;
    }
  }
  options.Action = xref ? Command::CrossRefs : Command::Import;
  options.Module = operands.front();
  options.Target = operands.back();
  // Every operand except the last is a source, and the first is also Module: "--xref A B out"
  // gives Sources A, B, Module A and Target out.
  if (xref) options.Sources.assign(operands.begin(), operands.end() - 1);
  return true;
}

}  // namespace versana::import
