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
#include <string>

namespace {

// A full 12 x 12 level board, settled, with two power-ups side by side in its middle that
// the player has just swapped together. Every run from the same seed plays out alike.
class MixBoard {
 public:
  MixBoard(const std::string& first, const std::string& second) {
    game::Slot::all.clear();
    game::SugarChip::live_count = 0;
    eng::World& w = host_.world();
    session_ = w.CreateObject("SessionAssistant")->AddComponent<game::SessionAssistant>();
    fields_ = w.CreateObject("FieldAssistant")->AddComponent<game::FieldAssistant>();
    content::BuildContentAssistant(w);
    auto profile = std::make_shared<game::LevelProfile>();
    profile->width = profile->height = game::LevelProfile::maxSize;
    for (int x = 0; x < profile->width; ++x)
      for (int y = 0; y < profile->height; ++y) profile->SetSlot(x, y, true);
    game::LevelProfile::main = profile;
    eng::RoutineHandle build = fields_->StartLevelA();
    host_.UpdateUntil(3000, [&] { return !build.IsRunning() && Quiet(); });
    a_ = fields_->AddPowerup(5, 6, first, -1, false);
    b_ = fields_->AddPowerup(6, 6, second, -1, false);
    host_.StepFrames(30);
  }
  ~MixBoard() {
    game::LevelProfile::main.reset();
    game::Slot::all.clear();
  }
  MixBoard(const MixBoard&) = delete;
  MixBoard& operator=(const MixBoard&) = delete;

  bool Quiet() const { return session_->gravity == 0 && session_->matching == 0; }
  void Mix() { session_->MixChips(*a_, *b_); }
  // One frame; the chips it hit and destroyed (each scores one point).
  int Frame() {
    const int before = session_->scoreA;
    host_.StepFrame();
    return session_->scoreA - before;
  }

 private:
  eng::HeadlessHost host_;
  eng::Ref<game::SessionAssistant> session_;
  eng::Ref<game::FieldAssistant> fields_;
  eng::Ref<game::Chip> a_, b_;
};

constexpr int kMaxFrames = 1200;

// The frame of the mix in which the most chips are hit at once, and how many.
std::pair<int, int> BusiestFrame(const std::string& first, const std::string& second) {
  MixBoard board(first, second);
  board.Mix();
  int busiest = 0, most = -1;
  for (int f = 0; f < kMaxFrames; ++f) {
    const int hit = board.Frame();
    if (hit > most) most = hit, busiest = f;
    if (f > 60 && board.Quiet()) break;
  }
  return {busiest, most};
}

// Game logic of the mix's busiest frame alone: each run builds the board afresh, plays the
// mix up to that frame untimed, and times that one frame.
void BusiestFrameOfMix(benchmark::State& state, const std::string& first, const std::string& second) {
  const auto [busiest, most] = BusiestFrame(first, second);
  for (auto _ : state) {
    state.PauseTiming();
    {
      MixBoard board(first, second);
      board.Mix();
      for (int f = 0; f < busiest; ++f) board.Frame();
      state.ResumeTiming();
      benchmark::DoNotOptimize(board.Frame());
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["frame"] = busiest;
  state.counters["chips_hit"] = most;
}

// The busiest of the colour-bomb mixes: the ultra colour bomb turns every plain chip of the
// colour bomb's colour into a colour bomb and sets them all off.
void BM_UltraColourBombWithColourBomb(benchmark::State& state) {
  BusiestFrameOfMix(state, "UltraColorBomb", "ColorBomb");
}
BENCHMARK(BM_UltraColourBombWithColourBomb)->Unit(benchmark::kMicrosecond)->Iterations(10);

// The colour bomb plants a cross bomb on a chip of every colour and sets them all off.
void BM_ColourBombWithCrossBomb(benchmark::State& state) { BusiestFrameOfMix(state, "ColorBomb", "CrossBomb"); }
BENCHMARK(BM_ColourBombWithCrossBomb)->Unit(benchmark::kMicrosecond)->Iterations(10);

}  // namespace
