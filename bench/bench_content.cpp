// Building the catalogue happens on the way to the first painted page, so it must stay far below
// the start-up budget; the text helpers run on every hotspot click.
#include <benchmark/benchmark.h>

#include "content/assets.h"
#include "content/catalogue.h"
#include "content/text.h"
#include "content/word_lists.h"

namespace {

void BM_BuildCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    content::Catalogue built([](std::string_view name) { return content::asset(name); });
    benchmark::DoNotOptimize(built.pages().data());
  }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

void BM_LoadPageText(benchmark::State& state) {
  content::catalogue();
  for (auto _ : state) benchmark::DoNotOptimize(content::loadPageText(1));
}
BENCHMARK(BM_LoadPageText)->Unit(benchmark::kMicrosecond);

void BM_CaptionLength(benchmark::State& state) {
  const std::string caption = "嘿，张朋。我们有一个新的教室。";
  for (auto _ : state) benchmark::DoNotOptimize(content::text::length(caption));
}
BENCHMARK(BM_CaptionLength);

}  // namespace

BENCHMARK_MAIN();
