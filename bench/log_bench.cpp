/*
 * Times an info message that the warn level filters out, then sets the level to info.
 */
#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

static void BM_LogBelowLevel(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  for (auto _ : state) eng::LogInfo("skipped {}", 1);
  spdlog::set_level(spdlog::level::info);
}
BENCHMARK(BM_LogBelowLevel);
