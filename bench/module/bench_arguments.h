// The command line the module benchmarks share: --module-dir=FOLDER says
// where the generated module goes; every other argument is the benchmark
// library's.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace versana::bench {

// The arguments other than --module-dir=, whose value goes to `folder`
// (left as it is when there is none).
inline std::vector<char*> TakeModuleDir(int argc, char** argv, std::string& folder) {
  constexpr char kOption[] = "--module-dir=";
  constexpr std::size_t kLength = sizeof kOption - 1;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], kOption, kLength) == 0)
      folder = argv[i] + kLength;
    else
      rest.push_back(argv[i]);
  }
  return rest;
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
