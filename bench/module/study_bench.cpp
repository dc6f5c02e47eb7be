// The study works beside the text: the shipped topics (topics.dat) and a
// shipped commentary, as the topics list and the commentary pane use them.
//
//   --program-dir=FOLDER  where topics.dat and the commentary folders are
//                         (default: this program's folder, where the build's
//                         modules target writes them)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "bench_arguments.h"
#include "bible.h"
#include "commentary.h"
#include "topics.h"

namespace versana::bench {
namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

bool LoadTopics(TopicIndex& index, benchmark::State& state) {
  if (index.Load(Folder() + "topics.dat") != TopicsStatus::Ok) {
    state.SkipWithError(("cannot read " + Folder() + "topics.dat").c_str());
    return false;
  }
  return true;
}

// The topics list opening: the whole file read.
void BM_LoadTopics(benchmark::State& state) {
  std::size_t count = 0;
  for (auto _ : state) {
    TopicIndex index;
    if (!LoadTopics(index, state)) return;
    count = index.Count();
    benchmark::DoNotOptimize(count);
  }
  state.counters["topics"] = static_cast<double>(count);
}

// One keystroke in the topics list: every topic's name filtered by the
// word typed so far ("l", "lo", "lov", "love" in turn).
void BM_FilterKeystroke(benchmark::State& state) {
  TopicIndex index;
  if (!LoadTopics(index, state)) return;
  const char* typed[] = {"l", "lo", "lov", "love"};
  std::size_t i = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    found = index.Filter(typed[i++ % 4]).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["topics"] = static_cast<double>(index.Count());
}

// A topic of about 500 places chosen: its places read (the results page's
// list). The topic with the count nearest 500 is found before timing.
void BM_TopicOf500Places(benchmark::State& state) {
  TopicIndex index;
  if (!LoadTopics(index, state)) return;
  std::size_t best = 0;
  std::size_t bestDistance = static_cast<std::size_t>(-1);
  for (std::size_t t = 0; t < index.Count(); ++t) {
    const std::size_t n = index.Places(t).size();
    const std::size_t distance = n > 500 ? n - 500 : 500 - n;
    if (distance < bestDistance) {
      best = t;
      bestDistance = distance;
    }
  }
  std::size_t places = 0;
  for (auto _ : state) {
    places = index.Places(best).size();
    benchmark::DoNotOptimize(places);
  }
  state.counters["places"] = static_cast<double>(places);
}

// The verse's context menu: the topics naming a verse, the index of
// every verse built by the first call (not timed).
void BM_TopicsNamingAVerse(benchmark::State& state) {
  TopicIndex index;
  if (!LoadTopics(index, state)) return;
  index.TopicsNaming(43, 3, 16);
  std::size_t found = 0;
  for (auto _ : state) {
    found = index.TopicsNaming(43, 3, 16).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["topics"] = static_cast<double>(found);
}

// The commentary pane on a chapter step: the commentary's book read and
// the chapter's comments found, then the comment at the caret's verse.
// Arguments: the commentary folder's index in {scofield, mhcc, tdavid},
// book, chapter.
void BM_ChapterComments(benchmark::State& state) {
  const char* folders[] = {"scofield", "mhcc", "tdavid"};
  const std::string file =
      Folder() + folders[static_cast<std::size_t>(state.range(0))] + "/versana.ini";
  TBible commentary;
  commentary.Open(file);
  if (!commentary.IsLoaded) {
    state.SkipWithError(("cannot load " + file).c_str());
    return;
  }
  const int book = static_cast<int>(state.range(1));
  const int chapter = static_cast<int>(state.range(2));
  std::size_t comments = 0;
  for (auto _ : state) {
    const TCommentaryChapter read = ReadCommentaryChapter(commentary, book, chapter);
    comments = read.Comments.size();
    benchmark::DoNotOptimize(NearestComment(read.Comments, 16));
  }
  state.counters["comments"] = static_cast<double>(comments);
}

// The caret moved to another verse of the same chapter: only the lookup.
void BM_NearestCommentOnCaretMove(benchmark::State& state) {
  TBible commentary;
  commentary.Open(Folder() + "scofield/versana.ini");
  if (!commentary.IsLoaded) {
    state.SkipWithError("cannot load scofield/");
    return;
  }
  const TCommentaryChapter read = ReadCommentaryChapter(commentary, 1, 1);
  int verse = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NearestComment(read.Comments, verse++ % 31 + 1));
  }
}

BENCHMARK(BM_LoadTopics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TopicOf500Places)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TopicsNamingAVerse)->Unit(benchmark::kMicrosecond);
// John 3 (Scofield), Genesis 1 (MHCC, its longest book), Psalm 119
// (Treasury of David, its longest chapter).
BENCHMARK(BM_ChapterComments)->Args({0, 43, 3})->Args({1, 1, 1})->Args({2, 19, 119})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestCommentOnCaretMove);

}  // namespace
}  // namespace versana::bench

int main(int argc, char** argv) {
  std::string folder;
  std::vector<char*> rest = versana::bench::TakeOption(argc, argv, "--program-dir=", folder);
  versana::bench::Folder() = folder.empty() ? versana::bench::ExecutableFolder() : folder + "/";
  return versana::bench::RunBenchmarks(std::move(rest));
}
