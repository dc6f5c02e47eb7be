// Wall and CPU time of measured steps, in milliseconds, and their medians.
// On a busy machine the CPU time is the steadier figure: wall time also
// counts the time the process waits for a core.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <time.h>
#include <vector>

struct Stopwatch {
  Stopwatch() {
    wall.start();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  }
  double CpuMs() const {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return (now.tv_sec - cpu.tv_sec) * 1e3 + (now.tv_nsec - cpu.tv_nsec) / 1e6;
  }
  QElapsedTimer wall;
  timespec cpu{};
};

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Times {
  std::vector<double> wall;
  std::vector<double> cpu;
  void Add(const Stopwatch& watch) {
    wall.push_back(watch.wall.nsecsElapsed() / 1e6);
    cpu.push_back(watch.CpuMs());
  }
  double Wall() const { return Median(wall); }
  double Cpu() const { return Median(cpu); }
};

// The runs asked for on the command line (the first argument), or
// `fallback`; at least one.
inline int RunCount(int argc, char* argv[], int fallback) {
  return argc > 1 ? std::max(1, std::atoi(argv[1])) : fallback;
}

// Times `step(second)` `runs` times for each of two cases, the cases
// alternated so that a busy spell of the machine falls on both;
// `prepare(second)` runs before each step, untimed.
template <typename Prepare, typename Step>
void PairedRuns(int runs, Times& first, Times& second, Prepare prepare, Step step) {
  for (int run = 0; run < runs; ++run) {
    for (const bool isSecond : {false, true}) {
      prepare(isSecond);
      const Stopwatch watch;
      step(isSecond);
      (isSecond ? second : first).Add(watch);
    }
  }
}

// How a target came out: met in wall time, else in CPU time, else missed.
inline const char* Verdict(bool wallMet, bool cpuMet) {
  return wallMet ? "met" : cpuMet ? "met in CPU time" : "MISSED";
}
