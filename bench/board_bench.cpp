/*
 * Measures the average frame of a board in motion. A level is built and stepped until it is at
 * rest; the timed loop then steps one frame per iteration and clears more cells each time the
 * board has settled. Slot::all, live_count and LevelProfile::main are static, so the benchmark
 * sets them itself instead of relying on what ran before.
 */
#include "content/board/BoardTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/board/Chip.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SugarChip.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Idle counters alone are not enough: a cell still waiting for its chip keeps the board unsettled
// even if nothing is moving at that moment.
bool Settled(const game::SessionAssistant& session) {
  if (session.gravity != 0 || session.matching != 0) return false;
  for (auto& [key, ref] : game::Slot::all)
    if (!ref || !ref->GetChip()) return false;
  return true;
}

// One frame of a full 9 x 9 board refilling after 20 cells were cleared: gravity, generators
// and chip movement, nothing drawn. Clearing happens outside the timing whenever the board
// has settled again.
void BM_BoardRefillFrame(benchmark::State& state) {
  game::Slot::all.clear();
  game::SugarChip::live_count = 0;
  eng::HeadlessHost host;
  eng::World& w = host.world();
  auto* session = w.CreateObject("SessionAssistant")->AddComponent<game::SessionAssistant>();
  auto* fields = w.CreateObject("FieldAssistant")->AddComponent<game::FieldAssistant>();
  content::BuildContentAssistant(w);
  game::LevelProfile::main = std::make_shared<game::LevelProfile>();
  eng::RoutineHandle build = fields->StartLevelA();
  // The routine is tested as well as the board, because Settled's loop has nothing to object to
  // while Slot::all is still empty.
  host.UpdateUntil(2000, [&] { return !build.IsRunning() && Settled(*session); });

  std::vector<game::Slot*> cells;
  // Clearing destroys chips and leaves the slots in place, so the pointers are collected once.
  for (auto& [key, ref] : game::Slot::all) cells.push_back(ref.get());
  eng::Random pick(7);
  int64_t frames = 0, refills = 0;
  for (auto _ : state) {
    if (Settled(*session)) {
      state.PauseTiming();
      // A draw that hits an empty cell is repeated without being counted, so duplicates do not
      // lower the number of chips removed.
      for (int cleared = 0; cleared < 20;) {
        game::Chip* c = cells[static_cast<size_t>(pick.Range(0, static_cast<int>(cells.size())))]->GetChip();
        if (!c) continue;
        c->ParentRemove();
        w.DestroyImmediate(&c->gameObject());
        ++cleared;
      }
      ++refills;
      state.ResumeTiming();
    }
    host.StepFrame();
    ++frames;
  }
  // 900 frames over 10 refills would give 90.
  state.counters["frames_per_refill"] = refills ? static_cast<double>(frames) / static_cast<double>(refills) : 0;
  game::LevelProfile::main.reset();
  game::Slot::all.clear();
}
BENCHMARK(BM_BoardRefillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
