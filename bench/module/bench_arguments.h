// The command line the module benchmarks share: --module-dir=FOLDER says
// where the generated module goes; every other argument is the benchmark
// library's.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace versana::bench {

// The arguments other than `option` (such as "--module-dir="), whose value
// goes to `value` (left as it is when there is none).
inline std::vector<char*> TakeOption(int argc, char** argv, const char* option,
                                     std::string& value) {
  const std::size_t length = std::strlen(option);
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], option, length) == 0)
      value = argv[i] + length;
    else
      rest.push_back(argv[i]);
  }
  return rest;
}

// The arguments other than --module-dir=, whose value goes to `folder`
// (left as it is when there is none).
inline std::vector<char*> TakeModuleDir(int argc, char** argv, std::string& folder) {
  return TakeOption(argc, argv, "--module-dir=", folder);
}

// The folder of the running benchmark, with its trailing separator: the
// build's program folder, where the shipped modules are.
inline std::string ExecutableFolder() {
  char path[4096];
  const ssize_t size = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (size <= 0) return "./";
  const std::string exe(path, static_cast<std::size_t>(size));
  return exe.substr(0, exe.rfind('/') + 1);
}

// Runs the benchmarks `rest` selects; 1, running none, when it holds an
// argument the library does not know.
inline int RunBenchmarks(std::vector<char*> rest) {
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace versana::bench
