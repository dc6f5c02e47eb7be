// Speed on module layouts that once cost far more than their size:
//
// - books with lone-CR line ends (the format accepts them): a passage and a
//   whole-module search, beside the same module with CR LF;
// - a module of 300 books whose verse lines do not carry the numbers their
//   places say, searched by versana-cli (which then cuts every found verse
//   by the book's own rules): each book must be read once per search.
//
//   --module-dir=DIR  where the generated modules are written
//                     (default /tmp/versana-bench-layouts)
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bible.h"
#include "bench_arguments.h"
#include "bible_generator.h"
#include "crossref.h"

namespace versana::bench {
namespace {

std::string& Folder() {
  static std::string folder = "/tmp/versana-bench-layouts";
  return folder;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteWhole(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

// The generated whole Bible, written once as it is (CR LF) and once with
// every line ending in a lone CR. Returns the description of `crOnly`'s.
std::string LayoutModule(bool crOnly) {
  static std::string files[2];
  std::string& file = files[crOnly ? 1 : 0];
  if (!file.empty()) return file;
  const std::string crLf = WriteGeneratedModule(Folder() + "/crlf");
  if (!crOnly) return file = crLf;
  const std::string folder = Folder() + "/cr/";
  ::mkdir(folder.c_str(), 0755);
  TBible source;
  source.Open(crLf);
  std::vector<std::string> names{"versana.ini"};
  for (int b = 1; b <= source.BookQty; ++b) names.push_back(source.PathName[b]);
  for (const std::string& name : names) {
    std::string text = ReadWhole(source.ModuleFolder + name);
    std::string cr;
    cr.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      cr += text[i] == '\n' ? '\r' : text[i];
    }
    WriteWhole(folder + name, cr);
  }
  return file = folder + "versana.ini";
}

void Passage(benchmark::State& state) {
  TBible bible;
  bible.Open(LayoutModule(state.range(0) != 0));
  std::string reference, text;
  for (auto _ : state) {
    bible.GetPassage(true, kLargestBook, kLargestChapter, 1, kWholeChapter, reference, text);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetLabel(state.range(0) != 0 ? "CR only" : "CR LF");
  state.counters["bytes"] = static_cast<double>(text.size());
}

void Search(benchmark::State& state) {
  TBible bible;
  bible.Open(LayoutModule(state.range(0) != 0));
  std::vector<TSearchRecord> words;
  PrepareSearchWords(bible, Words().common, "", false, words);
  std::vector<VerseCode> found;
  for (auto _ : state) {
    found.clear();
    bible.Searching = true;
    for (int b = 1; b <= bible.BookQty; ++b) {
      bible.SearchBook(b, words, static_cast<int>(words.size()), false, false, false, found);
    }
    benchmark::DoNotOptimize(found.data());
  }
  state.SetLabel(state.range(0) != 0 ? "CR only" : "CR LF");
  state.counters["verses"] = static_cast<double>(found.size());
}

// 300 books of 30 chapters of 20 verses, every verse holding "the"; each
// chapter begins with a heading line that holds the verse sign but no
// number (nor "the"), so no found line is the verse its number names.
std::string ManyBooksModule() {
  static std::string file;
  if (!file.empty()) return file;
  const std::string folder = Folder() + "/many/";
  ::mkdir(folder.c_str(), 0755);
  std::string ini =
      "BibleName=Many books\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n"
      "Alphabet=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nBookQty=300\r\n";
  for (int b = 1; b <= kMaxBooks; ++b) {
    const std::string name = "b" + std::to_string(b) + ".txt";
    ini += "PathName=" + name + "\r\nShortName=B" + std::to_string(b) + "\r\nChapterQty=30\r\n";
    std::string text;
    for (int c = 1; c <= 30; ++c) {
      text += "<h4>Chapter " + std::to_string(c) + "\r\n<p>Heading of chapter\r\n";
      for (int v = 1; v <= 20; ++v) {
        text += "<p>" + std::to_string(v) + " and the word of verse " + std::to_string(v) +
                " came unto the people\r\n";
      }
    }
    WriteWhole(folder + name, text);
  }
  WriteWhole(folder + "versana.ini", ini);
  return file = folder + "versana.ini";
}

// versana-cli search as a whole process, its lines to /dev/null.
void CliSearchManyBooks(benchmark::State& state) {
  const std::string command = std::string("'") + VERSANA_CLI + "' --module '" + ManyBooksModule() +
                              "' search the >/dev/null 2>&1";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError("versana-cli failed");
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["verses"] = kMaxBooks * 30.0 * 20;
}

BENCHMARK(Passage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Search)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CliSearchManyBooks)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace versana::bench

int main(int argc, char** argv) {
  std::vector<char*> rest = versana::bench::TakeModuleDir(argc, argv, versana::bench::Folder());
  ::mkdir(versana::bench::Folder().c_str(), 0755);
  return versana::bench::RunBenchmarks(rest);
}
