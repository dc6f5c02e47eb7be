// Speed of the module core on a whole Bible: search, passage, open.
//
//   VERSANA_BENCH_MODULE=/path/versana.ini  measure a real module instead
//   --module-dir=DIR                        where the generated one is written
//                                           (default /tmp/versana-bench-module)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "bible.h"
#include "bench_arguments.h"
#include "bible_generator.h"
#include "crossref.h"
#include "text1251.h"

namespace versana::bench {
namespace {

// Set once in main before any benchmark runs; each benchmark then opens this path.
std::string& ModuleFile() {
  static std::string file;
  return file;
}

TBible OpenModule() {
  TBible bible;
  bible.Open(ModuleFile());
  // A failed load is only reported, and the benchmark still runs on the empty TBible.
  if (!bible.IsLoaded) std::cerr << "cannot load " << ModuleFile() << "\n";
  return bible;
}

// The total size of the book files; a book that cannot be read counts as zero. Search uses it to
// report bytes per second.
std::size_t ModuleBytes(const TBible& bible) {
  std::size_t bytes = 0;
  std::string text;
  for (int b = 1; b <= bible.BookQty; ++b) {
    if (DefaultFileSystem().ReadAll(bible.ModuleFolder + bible.PathName[b], text)) {
      bytes += text.size();
    }
  }
  return bytes;
}

// A whole-module search as the reader runs it: prepare, then every book.
int SearchAll(TBible& bible, const std::string& term, bool phrase, bool whole, bool caseSensitive,
              std::vector<VerseCode>& found) {
  std::vector<TSearchRecord> words;
  // Preparation is timed as well, just as the reader does it before each search.
  PrepareSearchWords(bible, term, "", caseSensitive, words);
  found.clear();
  // The flag is raised for the whole loop over books and cleared once the loop ends.
  bible.Searching = true;
  int total = 0;
  for (int b = 1; b <= bible.BookQty; ++b) {
    // The total adds up each book's count, while `found` gathers the verse codes across all books.
    total += bible.SearchBook(b, words, static_cast<int>(words.size()), phrase, whole,
                              caseSensitive, found);
  }
  bible.Searching = false;
  return total;
}

void Search(benchmark::State& state, const std::string& term, bool phrase, bool whole) {
  TBible bible = OpenModule();
  const std::size_t bytes = ModuleBytes(bible);
  std::vector<VerseCode> found;
  int total = 0;
  for (auto _ : state) {
    total = SearchAll(bible, term, phrase, whole, false, found);
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["verses"] = total;
  // Iterations times module bytes gives the reported throughput.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_SearchCommonWord(benchmark::State& s) { Search(s, Words().common, false, false); }
void BM_SearchRareWord(benchmark::State& s) { Search(s, Words().rare, false, false); }
void BM_SearchTwoWords(benchmark::State& s) {
  Search(s, Words().common + " " + Words().second, false, false);
}
void BM_SearchPhrase(benchmark::State& s) {
  // phrase = true: the two words must appear next to each other in this order.
  Search(s, Words().phraseFirst + " " + Words().common, true, false);
}
// whole = true: the word must match a whole word, not part of a longer one.
void BM_SearchWholeWords(benchmark::State& s) { Search(s, Words().whole, false, true); }

// The longest wait between two calls of ProcessEvents during a common-word
// search: how late a stop request can be seen.
void BM_SearchEventGap(benchmark::State& state) {
  TBible bible = OpenModule();
  std::vector<VerseCode> found;
  double worst = 0;
  std::int64_t calls = 0;
  for (auto _ : state) {
    auto last = std::chrono::steady_clock::now();
    // The callback is set again on each iteration so that `last` starts at that iteration's start.
    // worst and calls add up across iterations, and calls is divided by the iteration count at the
    // end.
    bible.ProcessEvents = [&] {
      const auto now = std::chrono::steady_clock::now();
      worst = std::max(worst, std::chrono::duration<double, std::micro>(now - last).count());
      last = now;
      ++calls;
    };
    SearchAll(bible, Words().common, false, false, false, found);
  }
  state.counters["max_gap_us"] = worst;
  state.counters["calls_per_search"] = static_cast<double>(calls) / state.iterations();
}

void BM_GetPassageLargestChapter(benchmark::State& state) {
  TBible bible = OpenModule();
  std::string reference, text;
  for (auto _ : state) {
    bible.GetPassage(true, kLargestBook, kLargestChapter, 1, kWholeChapter, reference, text);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_Open(benchmark::State& state) {
  TBible bible;
  // The same object is opened again on every iteration, so this times a reopen and not a fresh
  // construction.
  for (auto _ : state) {
    bible.Open(ModuleFile());
    benchmark::DoNotOptimize(bible.IsLoaded);
  }
}

BENCHMARK(BM_SearchCommonWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchRareWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTwoWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPhrase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWholeWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchEventGap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetPassageLargestChapter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace versana::bench

int main(int argc, char** argv) {
  std::string folder = "/tmp/versana-bench-module";
  std::vector<char*> rest = versana::bench::TakeModuleDir(argc, argv, folder);
  // A real module given here replaces the generated one; --module-dir is then parsed but left
  // unused.
  if (const char* real = std::getenv("VERSANA_BENCH_MODULE")) {
    versana::bench::ModuleFile() = real;
  } else {
    versana::bench::ModuleFile() = versana::bench::WriteGeneratedModule(folder);
  }
  std::cerr << "module: " << versana::bench::ModuleFile() << "\n";
  // `rest` no longer holds --module-dir=, so the benchmark library does not reject it.
  return versana::bench::RunBenchmarks(rest);
}
