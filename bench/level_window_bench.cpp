// The level scene in a real window, as a player sees it: level 1 reached through the lobby's
// start-up, its board fallen into place, then one whole window frame at a time. Paced at the
// game's own 60 frames a second it tells whether the window keeps up; unpaced it gives the
// work of a frame. Needs a display (run under Xvfb); without one it reports an error.
#include "content/lobby/LobbyScenes.h"
#include "engine/core/World.h"
#include "engine/host/WindowHost.h"
#include "game/app/GameManager.h"
#include "game/app/LevelShortcut.h"
#include "game/app/UILoading.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

bool LevelAtRest() {
  return game::GameManager::ins && game::SessionAssistant::main && game::SessionAssistant::main->isPlaying &&
         game::SessionAssistant::main->gravity == 0 && game::UILoading::ins && !game::UILoading::ins->isShown() &&
         game::UiSystem::uiAnimationA == 0 && game::UiSystem::loading == 0;
}

void BM_LevelWindowFrame(benchmark::State& state) {
  const bool paced = state.range(0) != 0;
  const auto dir = std::filesystem::temp_directory_path() / ("morvane-bench-level-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    eng::World world;
    world.SetDataDir(dir);
    content::RegisterLobbyScenes(world);
    eng::WindowOptions opt;
    opt.deviceAudio = false;
    eng::WindowHost host(world, opt);
    if (!host.Ok()) {
      state.SkipWithError(("no window (run under Xvfb): " + host.error()).c_str());
      return;
    }
    game::LevelShortcut::Create(world, 1);
    world.scenes().LoadScene(content::kLevelScene);
    // The way in runs unpaced; the lobby sets its own 60 once it is up.
    int frames = 0;
    while (!LevelAtRest() && frames < 3000 && host.RunFrame()) {
      world.app().targetFrameRate = -1;
      ++frames;
    }
    if (!LevelAtRest()) {
      state.SkipWithError("the level did not come to rest");
      return;
    }
    world.app().targetFrameRate = paced ? 60 : -1;
    double worst = 0;
    for (auto _ : state) {
      auto t0 = std::chrono::steady_clock::now();
      host.RunFrame();
      worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["worst_ms"] = worst;
    state.SetLabel(host.device()->Name());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LevelWindowFrame)->ArgName("paced")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
