// A whole level played headless by the bot, from start-up to its outcome, as
// `morvane --headless --scene Game --level 1 --seed S --bot` plays it. The figure that matters is
// "x_real_time": game seconds of the level's play over the wall seconds its frames took; the
// lobby's start-up and the level's loading before play are "startup_ms".
#include "content/lobby/LobbyScenes.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/app/SceneLoader.h"
#include "game/board/Slot.h"
#include "game/rules/GameSetting.h"
#include "game/session/BotPlayer.h"
#include "game/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr uint64_t kSeeds = 8;

void BM_BotPlaysLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  double gameSeconds = 0;
  double wallSeconds = 0;
  double startupSeconds = 0;
  int64_t frames = 0;
  std::string line;
  // The same eight seeds every repetition, so that figures compare across builds.
  uint64_t seed = 0;
  for (auto _ : state) {
    game::SceneLoader::Reset();
    game::GameSetting::Reset();
    game::UiSystem::ResetCounters();
    game::Slot::all.clear();
    auto t0 = std::chrono::steady_clock::now();
    {
      eng::HeadlessOptions options;
      options.seed = 1 + seed++ % kSeeds;
      eng::HeadlessHost host(options);
      eng::World& world = host.world();
      content::RegisterLobbyScenes(world);
      eng::Ref<game::BotPlayer> bot = game::BotPlayer::Begin(world, level);
      world.scenes().LoadScene(content::kLevelScene);
      // The lobby's start-up and the level's loading are timed apart from the play.
      while (bot && !bot->started() && !bot->done() && !world.app().quitRequested()) host.StepFrame();
      const auto t1 = std::chrono::steady_clock::now();
      startupSeconds += std::chrono::duration<double>(t1 - t0).count();
      t0 = t1;
      while (bot && !bot->done() && !world.app().quitRequested()) host.StepFrame();
      if (!bot || !bot->done() || bot->outcome == game::BotPlayer::Outcome::Stuck) {
        state.SkipWithError("the bot did not finish the level");
        return;
      }
      gameSeconds += bot->seconds;
      frames += bot->frames;
      line = bot->Line();
      wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    game::Slot::all.clear();
  }
  // The level's game seconds over the wall seconds its frames took.
  state.counters["x_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.counters["startup_ms"] =
      benchmark::Counter(startupSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["level_frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
  state.SetLabel(line);
}
BENCHMARK(BM_BotPlaysLevel)
    ->ArgName("level")
    ->Arg(1)
    ->Iterations(kSeeds)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
