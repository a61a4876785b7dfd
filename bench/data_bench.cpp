#include "game/data/TableLoader.h"

#include <benchmark/benchmark.h>

#include <map>

// Loading every shipped table: the data layer's share of a cold start.
static void BM_LoadAllTables(benchmark::State& state) {
  // Texts read once, so the figure is parsing and building rows, not the disk.
  std::map<std::string, std::string> texts;
  auto disk = game::DirectoryTextSource(MORVANE_ASSETS_DIR);
  game::TextSource cached = [&](const std::string& path) -> std::optional<std::string> {
    auto it = texts.find(path);
    if (it == texts.end()) {
      auto text = disk(path);
      if (!text) return std::nullopt;
      it = texts.emplace(path, std::move(*text)).first;
    }
    return it->second;
  };
  for (auto _ : state) {
    game::ItemTables tables;
    auto error = game::LoadItemTables(cached, tables);
    if (error) state.SkipWithError(error->Message().c_str());
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

static void BM_LoadAllTablesFromDisk(benchmark::State& state) {
  auto disk = game::DirectoryTextSource(MORVANE_ASSETS_DIR);
  for (auto _ : state) {
    game::ItemTables tables;
    auto error = game::LoadItemTables(disk, tables);
    if (error) state.SkipWithError(error->Message().c_str());
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(BM_LoadAllTablesFromDisk)->Unit(benchmark::kMillisecond);
