// A command-line program of the build run as a shell would run it, for tests
// that check its exit code and what it prints.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace versana::test {

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// `arg` as one word for the shell, whatever it holds.
inline std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

struct Result {
  int code;  // -1 when the program did not exit on its own
  std::string out, err;
};

// Runs `program` with `args`; its output goes through the files "out" and
// "err" in `folder` (with its trailing separator), which it overwrites.
// `environment`: assignments for env(1), such as "-u HOME X=1".
inline Result RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& folder, const std::string& environment = "") {
  std::string command = (environment.empty() ? "" : "env " + environment + " ") + Quote(program);
  for (const auto& a : args) command += " " + Quote(a);
  command += " >" + Quote(folder + "out") + " 2>" + Quote(folder + "err");
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder + "out"),
          ReadFile(folder + "err")};
}

}  // namespace versana::test
