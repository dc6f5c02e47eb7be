// Loading the shipped cross-reference table and looking chapters up in it.
//
//   --xref=FILE   the table to measure (default: xref.dat beside this program,
//                 where the build's modules target writes it)
#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <string>

#include "bench_arguments.h"
#include "crossref.h"

namespace versana::bench {
namespace {

std::string& XrefFile() {
  static std::string file;
  return file;
}

// The first request for cross-references: the whole file read into the table.
void BM_LoadCrossRefs(benchmark::State& state) {
  int count = 0;
  for (auto _ : state) {
    CrossRefTable table;
    table.LoadCrossRefFile(XrefFile(), [](const std::string& error) { std::cerr << error << "\n"; });
    count = table.CrossRefCount();
    benchmark::DoNotOptimize(count);
  }
  state.counters["records"] = count;
  state.counters["bytes"] = static_cast<double>(count) * 6;
}

// The lookup of the last chapter of the last book: the linear scan runs
// through the whole table.
void BM_LookupLastChapter(benchmark::State& state) {
  CrossRefTable table;
  table.LoadCrossRefFile(XrefFile(), nullptr);
  std::size_t found = 0;
  for (auto _ : state) {
    found = table.ChapterRecords(66, 22).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["records found"] = static_cast<double>(found);
}

// The chapter with the most records, found once before timing: the
// longest tree the cross-reference view builds.
void BM_LookupFullestChapter(benchmark::State& state) {
  CrossRefTable table;
  table.LoadCrossRefFile(XrefFile(), nullptr);
  int book = 1, chapter = 1;
  std::size_t most = 0;
  const auto& records = table.CrossRefs();
  for (std::size_t i = 0; i < records.size();) {
    std::size_t j = i;
    while (j < records.size() && records[j].FromBook == records[i].FromBook &&
           records[j].FromChapter == records[i].FromChapter) {
      ++j;
    }
    if (j - i > most) {
      most = j - i;
      book = records[i].FromBook;
      chapter = records[i].FromChapter;
    }
    i = j;
  }
  std::size_t found = 0;
  for (auto _ : state) {
    found = table.ChapterRecords(book, chapter).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["records found"] = static_cast<double>(found);
  state.counters["book"] = book;
  state.counters["chapter"] = chapter;
}

BENCHMARK(BM_LoadCrossRefs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupLastChapter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupFullestChapter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace versana::bench

int main(int argc, char** argv) {
  versana::bench::XrefFile() = versana::bench::ExecutableFolder() + "xref.dat";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--xref=", 7) == 0) versana::bench::XrefFile() = argv[i] + 7;
  }
  std::cout << "cross-reference table: " << versana::bench::XrefFile() << "\n";
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
