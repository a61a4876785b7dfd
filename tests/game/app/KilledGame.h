#pragma once

#include "tests/game/ProcessKill.h"

#include "content/lobby/LobbyScenes.h"
#include "engine/ads/AppOpenAds.h"
#include "engine/platform/HeadlessHost.h"
#include "game/app/LobbyRulesHooks.h"
#include "game/app/MainManager.h"
#include "game/app/SceneLoader.h"
#include "game/rules/GameSetting.h"
#include "game/ui/UiSystem.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace game::test {

// Where a save kills the game: just before its file is written, or just after.
enum class SaveKill { None, BeforeTheWrite, AfterTheWrite };

// The game's own hooks, with a death in the save.
class KillingSaveHooks : public LobbyRulesHooks {
 public:
  explicit KillingSaveHooks(SaveKill at) : at_(at) {}
  bool SaveUserData() override {
    if (at_ == SaveKill::BeforeTheWrite) Die();
    const bool saved = LobbyRulesHooks::SaveUserData();
    if (at_ == SaveKill::AfterTheWrite) Die();
    return saved;
  }

 private:
  SaveKill at_;
};

// One start of the game on a data folder, as the app starts it.
class KilledGame {
 public:
  static constexpr int kMaxFrames = 900;

  explicit KilledGame(const std::filesystem::path& dir) {
    SceneLoader::Reset();
    GameSetting::Reset();
    UiSystem::ResetCounters();
    host.world().SetDataDir(dir);
    eng::AppOpenAds::Install(std::make_shared<eng::DesktopAppOpenAds>());
    content::RegisterLobbyScenes(host.world());
    host.world().scenes().LoadScene(content::kLobbyScene);
  }
  ~KilledGame() { eng::AppOpenAds::Install(nullptr); }

  bool Until(const std::function<bool()>& p, int frames = kMaxFrames) { return host.UpdateUntil(frames, p); }
  static bool AtRest() { return UiSystem::uiAnimationA == 0 && UiSystem::loading == 0; }
  bool ReachLobby() {
    return Until([] { return MainManager::ins && MainManager::ins->curState == MainManager::State::Main && AtRest(); });
  }

  eng::HeadlessHost host;
};

}  // namespace game::test
