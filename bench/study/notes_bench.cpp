// The notes file with 10,000 notes and 10,000 highlights stored: reading
// it, saving one note (the target is under 20 ms, synced to the disk), and
// what a chapter page asks for.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "notes_file.h"
#include "notes_text.h"

namespace versana {
namespace {

constexpr int kStored = 10000;

// Notes and highlights spread over the Bible, some chapters full of them:
// a note of a sentence or two on every fourth verse, highlights on others.
TStudyNotes Stored() {
  TStudyNotes notes;
  for (int i = 0; i < kStored; ++i) {
    const int book = i % 66 + 1;
    const int chapter = i / 66 % 30 + 1;
    const int verse = i / (66 * 30) * 4 + 1;
    notes.SetNote({book, chapter, verse, verse + i % 3},
                  "Note " + std::to_string(i) + ": a thought on this verse,\nwith a second line.");
    notes.SetHighlight(TPlace::Verse(book, chapter, verse + 2), i % 5 + 1);
  }
  notes.ForgetChanges();
  return notes;
}

void BM_ParseNotesFile(benchmark::State& state) {
  const std::string text = FormatNotesText(Stored());
  for (auto _ : state) {
    TStudyNotes notes;
    benchmark::DoNotOptimize(ParseNotesText(text, notes));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseNotesFile)->Unit(benchmark::kMillisecond);

void BM_FormatNotesFile(benchmark::State& state) {
  const TStudyNotes notes = Stored();
  for (auto _ : state) benchmark::DoNotOptimize(FormatNotesText(notes));
}
BENCHMARK(BM_FormatNotesFile)->Unit(benchmark::kMillisecond);

// One note changed and saved: the file checked for others' changes, the
// previous version kept, the new one written, synced and renamed. In a
// folder of $VERSANA_BENCH_DIR (default the temporary folder), so that it
// can be measured on the disk the user's settings live on.
void BM_SaveOneNote(benchmark::State& state) {
  const char* base = std::getenv("VERSANA_BENCH_DIR");
  const std::filesystem::path folder =
      std::filesystem::path(base != nullptr ? base : std::filesystem::temp_directory_path().c_str()) /
      ("versana-notes-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  {
    std::string error;
    std::filesystem::create_directories(folder);
    WriteFileAtomically((folder / kNotesFileName).string(), FormatNotesText(Stored()), error);
  }
  TNotesFile file(folder.string());
  if (!file.Load().Ok()) state.SkipWithError("the notes file did not load");
  int round = 0;
  for (auto _ : state) {
    file.Notes().SetNote(TPlace::Verse(43, 3, 16), "note " + std::to_string(++round));
    if (!file.Save().Ok()) state.SkipWithError("the save failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveOneNote)->Unit(benchmark::kMillisecond);

// What a chapter page asks for: its notes and highlights, with all the
// others stored (range(0) 1) or none (0).
void BM_ChapterLookup(benchmark::State& state) {
  const TStudyNotes notes = state.range(0) != 0 ? Stored() : TStudyNotes();
  int book = 0;
  for (auto _ : state) {
    book = book % 66 + 1;
    benchmark::DoNotOptimize(notes.ChapterNotes(book, 3));
    benchmark::DoNotOptimize(notes.ChapterHighlights(book, 3));
  }
}
BENCHMARK(BM_ChapterLookup)->Arg(0)->Arg(1);

}  // namespace
}  // namespace versana

BENCHMARK_MAIN();
