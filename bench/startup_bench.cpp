#include "content/lobby/LobbyScenes.h"
#include "engine/platform/HeadlessHost.h"
#include "game/app/MainManager.h"
#include "game/app/SceneLoader.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/rules/GameSetting.h"
#include "game/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Cold start as the app does it: a new world, the scenes registered, "Main" loaded, and
// frames stepped until the lobby director is in its main state. The data tables, the
// translations and the save (a new game in an empty folder) are read anew every time.
void BM_ColdStartToLobby(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "morvane-startup-bench";
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    game::ItemDic::Reset();
    game::LngKit::Reset();
    game::SceneLoader::Reset();
    game::GameSetting::Reset();
    game::UiSystem::ResetCounters();
    state.ResumeTiming();

    eng::HeadlessHost host;
    host.world().SetDataDir(dir);
    content::RegisterLobbyScenes(host.world());
    host.world().scenes().LoadScene(content::kLobbyScene);
    bool ok = host.UpdateUntil(600, [] {
      return game::MainManager::ins && game::MainManager::ins->curState == game::MainManager::State::Main;
    });
    if (!ok) state.SkipWithError("the lobby never reached its main state");
    frames = host.framesRun();
  }
  state.counters["frames"] = frames;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ColdStartToLobby)->Unit(benchmark::kMillisecond);

}  // namespace
