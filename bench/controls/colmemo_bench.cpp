// One full-window paint of a 176-verse chapter with 10 keywords, and the
// run computation of that paint alone, with the allocations it makes; the
// chapter shown anew (its text set and its first paint). The page's look is
// all on (verse numbers apart, the current verse marked, a heading, a
// 70-character column) unless VERSANA_BENCH_PLAIN is set,
// which gives the page as it was before the look existed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "ColMemo.h"
#include "text1251.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

std::string Cp1251(const char* utf8) {
  std::string out;
  versana::Utf8ToCp1251(utf8, out);
  return out;
}

// A chapter the size of the longest one: heading, 176 verses of about two
// display lines each, the 20 empty lines the reader appends.
std::string Chapter() {
  const char* phrases[] = {
      "Блаженны непорочные в пути, ходящие в законе Господнем. ",
      "Блаженны хранящие откровения Его, всем сердцем ищущие Его. ",
      "Они не делают беззакония, ходят путями Его. ",
      "Ты заповедал повеления Твои хранить твердо. ",
      "О, если бы направлялись пути мои к соблюдению уставов Твоих! ",
  };
  std::string utf8 = "Псалтирь, 118\n";
  for (int verse = 1; verse <= 176; ++verse) {
    utf8 += std::to_string(verse) + " ";
    utf8 += phrases[verse % 5];
    utf8 += phrases[(verse + 2) % 5];
    utf8 += "\n";
  }
  utf8 += std::string(20, '\n');
  return Cp1251(utf8.c_str());
}

struct Fixture {
  Fixture() {
    memo.resize(1000, 700);
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    memo.setFont(font);
    if (qEnvironmentVariableIsEmpty("VERSANA_BENCH_PLAIN")) {
      versana::TPageLook look;
      look.VerseNumbersApart = true;
      look.MarkCurrentVerse = true;
      look.ColumnChars = 70;
      memo.SetLook(look);
      memo.SetHeading(QString::fromUtf8("Псалтирь, глава 118"));
    }
    memo.SetText(Chapter());
    versana::TColorRule& rule = memo.ColorRules().Add();
    rule.KeyDrawingType = versana::dtKeyShow;
    rule.ZOrder = 1;
    rule.PartWord = true;
    for (const char* word : {"Блаженны", "блаженны", "Пути", "пути", "Его", "его", "Твои",
                             "твои", "Господнем", "сердцем"})
      rule.Keywords.push_back(Cp1251(word));
    memo.show();
    QApplication::processEvents();
    memo.SetSel(400, 30);
  }
  versana::TColorMemo memo;
};

Fixture& Shared() {
  static Fixture* fixture = new Fixture();
  return *fixture;
}

// Qt's own paint of the text plus the coloured runs over it.
void BM_FullWindowPaint(benchmark::State& state) {
  Fixture& f = Shared();
  QImage image(f.memo.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    f.memo.viewport()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  state.counters["runs"] = f.memo.RunCount();
}
BENCHMARK(BM_FullWindowPaint)->Unit(benchmark::kMillisecond);

// The same paint with the rules switched off: Qt's share of the time.
void BM_PlainPaint(benchmark::State& state) {
  Fixture& f = Shared();
  f.memo.ColorRules().Items(0).Enabled = false;
  QImage image(f.memo.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    f.memo.viewport()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
  f.memo.ColorRules().Items(0).Enabled = true;
}
BENCHMARK(BM_PlainPaint)->Unit(benchmark::kMillisecond);

// Working out the runs of every visible line, without drawing.
void BM_ComputeRuns(benchmark::State& state) {
  Fixture& f = Shared();
  f.memo.PaintColored(false);  // warm the buffers
  long allocations = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    f.memo.PaintColored(false);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocs_per_paint"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["runs"] = f.memo.RunCount();
}
BENCHMARK(BM_ComputeRuns)->Unit(benchmark::kMicrosecond);

// The chapter shown again: its text replaced and the window painted.
void BM_ShowChapter(benchmark::State& state) {
  Fixture& f = Shared();
  const std::string chapter = Chapter();
  QImage image(f.memo.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    f.memo.SetText(chapter);
    f.memo.viewport()->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_ShowChapter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
