/*
 * Times the search for possible moves on a board that holds no match yet. FullBoard lays out and
 * initialises the slots in a first pass, then fills them in a second one, redrawing a colour that
 * would complete a line or a square. Slot::all, Slot::folder and LevelProfile::main are static and
 * belong to the latest board, so boards must be used one after another.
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
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace game;

// A full size x size board of six colours with no match on it, resting.
struct FullBoard {
  // Declared before session, so the world outlives the reference to one of its components.
  eng::HeadlessHost host;
  eng::Ref<SessionAssistant> session;

  explicit FullBoard(int size) {
    eng::World& w = host.world();
    Slot::all.clear();
    session = w.CreateObject("SessionAssistant")->AddComponent<SessionAssistant>();
    session->isPlaying = true;
    auto* fields = w.CreateObject("FieldAssistant")->AddComponent<FieldAssistant>();
    ContentAssistant* content = content::BuildContentAssistant(w);
    auto profile = std::make_shared<LevelProfile>();
    profile->width = profile->height = size;
    LevelProfile::main = profile;
    fields->field = std::make_unique<Field>(size, size);
    Field& f = *fields->field;
    eng::GameObject* root = w.CreateObject("Slots");
    Slot::folder = &root->transform();
    // Centres the board on the origin. At size 9 the offset is 2.8, so x = 0 lands at -2.8, x = 4
    // at 0 and x = 8 at 2.8.
    auto at = [size](int x, int y) {
      return eng::Vector3{0.7f * x - 0.35f * (size - 1), 0.7f * y - 0.35f * (size - 1), 0};
    };
    for (int x = 0; x < size; ++x)
      for (int y = 0; y < size; ++y) {
        f.slots(x, y) = true;
        eng::GameObject* go = content->GetItem("SlotEmpty", at(x, y));
        go->SetName(Slot::ObjectName(x, y));
        go->transform().SetParent(&root->transform(), true);
        Slot* s = go->GetComponent<Slot>();
        s->x = x;
        s->y = y;
        Slot::all[s->key()] = s;
      }
    // Has to wait for the end of the first pass, when the slots are all registered; the chips are
    // placed only afterwards.
    Slot::Initialize();
    eng::Random random(7);
    for (int x = 0; x < size; ++x)
      for (int y = 0; y < size; ++y) {
        int id = 0;
        // Only cells to the left and below are compared, since the others are not filled yet. With
        // colour 3 on both cells to the left, a drawn 3 is thrown away. The row, the column and
        // the square rule out one colour each at most, so at least three of the six remain and the
        // loop can end.
        do {
          id = random.Range(0, 6);
        } while ((x >= 2 && f.chips(x - 1, y) == id && f.chips(x - 2, y) == id) ||
                 (y >= 2 && f.chips(x, y - 1) == id && f.chips(x, y - 2) == id) ||
                 (x >= 1 && y >= 1 && f.chips(x - 1, y) == id && f.chips(x, y - 1) == id &&
                  f.chips(x - 1, y - 1) == id));
        eng::GameObject* chip = content->GetItem("SimpleChip" + Chip::chipTypes[static_cast<size_t>(id)], at(x, y));
        // The colour tests read f.chips, which this loop does not write itself, so they depend on
        // SetChip recording the chip there before the next cell is drawn.
        Slot::GetSlot(x, y)->SetChip(*chip->GetComponent<Chip>());
      }
    host.StepFrames(2);
  }
  // Runs before host is destroyed, so the statics let go of the slots and the profile while the
  // world is still alive.
  ~FullBoard() {
    Slot::all.clear();
    LevelProfile::main.reset();
  }
};

// Every trial swap of a full board, as a hint or the dead-board check runs it.
void BM_FindMoves(benchmark::State& state) {
  FullBoard board(static_cast<int>(state.range(0)));
  size_t found = 0;
  for (auto _ : state) {
    auto moves = board.session->FindMoves();
    found = moves.size();
    benchmark::DoNotOptimize(moves);
  }
  state.counters["moves"] = static_cast<double>(found);
}
// Size 9 has 144 pairs of neighbouring cells (2 x 9 x 8), size 12 has 264.
BENCHMARK(BM_FindMoves)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
