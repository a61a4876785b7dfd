/*
 * Times the match search on a board that stays still. FullBoard places slots and chips by hand
 * instead of starting a level, and the benchmark repeats FindSolutions on that one board without
 * stepping a frame in between. Slots are registered in the static Slot::all, which the constructor
 * and the destructor both clear, so two boards must not be alive together.
 */
#include "content/board/BoardTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/session/SessionAssistant.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A full size x size board of seeded random colours, every piece at rest on its cell.
class FullBoard {
 public:
  FullBoard(int size, uint64_t seed) {
    eng::World& w = host_.world();
    game::Slot::all.clear();
    session_ = w.CreateObject("SessionAssistant")->AddComponent<game::SessionAssistant>();
    session_->isPlaying = true;
    auto* fields = w.CreateObject("FieldAssistant")->AddComponent<game::FieldAssistant>();
    fields->field = std::make_unique<game::Field>(size, size);
    game::ContentAssistant* content = content::BuildContentAssistant(w);
    eng::Random random(seed);
    for (int x = 0; x < size; ++x)
      for (int y = 0; y < size; ++y) {
        eng::Vector3 at{0.7f * x, 0.7f * y, 0};
        eng::GameObject* cell = content->GetItem("SlotEmpty", at);
        cell->SetName(game::Slot::ObjectName(x, y));
        auto* s = cell->GetComponent<game::Slot>();
        // The coordinates are set before key() is called to file the slot in the map.
        s->x = x;
        s->y = y;
        game::Slot::all[s->key()] = s;
        fields->field->slots(x, y) = true;
        // The upper bound is excluded, so colours run from 0 to 5. Neighbours are not looked at,
        // which means matches may already lie on the board.
        const int colour = random.Range(0, 6);
        s->SetChip(*content->GetItem<game::Chip>("SimpleChip" + game::Chip::chipTypes[colour], at));
      }
    // Runs after both loops, when the slots of the whole board are registered.
    game::Slot::Initialize();
    host_.StepFrame();
  }
  // A copy's destructor would empty the shared Slot::all while the other board was still using it.
  FullBoard(const FullBoard&) = delete;
  FullBoard& operator=(const FullBoard&) = delete;
  // The body runs before the members are destroyed, so the map lets go of the slots while their
  // world still exists.
  ~FullBoard() { game::Slot::all.clear(); }

  game::SessionAssistant& session() { return *session_; }

 private:
  // Declared before session_, so the reference into the world is destroyed first.
  eng::HeadlessHost host_;
  eng::Ref<game::SessionAssistant> session_;
};

// The whole board's match search, as the session runs it after each movement.
void BM_FindSolutions(benchmark::State& state) {
  // The fixed seed gives each run the same board for a given size.
  FullBoard board(static_cast<int>(state.range(0)), 7);
  size_t found = 0;
  for (auto _ : state) {
    auto solutions = board.session().FindSolutions();
    found = solutions.size();
    benchmark::DoNotOptimize(solutions);
  }
  state.counters["solutions"] = static_cast<double>(found);
}
BENCHMARK(BM_FindSolutions)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
