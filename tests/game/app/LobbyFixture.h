/*
 * Boots the lobby scene on a headless host and gives tests the steps to walk it: reach the map,
 * enter a level, close its description, and ask whether the screen is at rest. SetUp only requests
 * the scene; start-up runs in the frames a test steps afterwards, so settings, save files and the
 * resource root can still be changed before ReachLobby. The waits poll game state frame by frame
 * instead of sleeping.
 */
#pragma once

#include "content/lobby/LobbyScenes.h"
#include "engine/ads/AppOpenAds.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/app/GameManager.h"
#include "game/app/MainManager.h"
#include "game/app/SceneLoader.h"
#include "game/app/UILoading.h"
#include "game/data/ItemStage.h"
#include "game/lobby/UiLevelInfo.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/session/UiMissionDesc.h"
#include "game/ui/UiSystem.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace game::test {

// The lobby scene started as the app starts it, in a fresh data folder, with an ad
// service that counts what the director asks of it.
class LobbyFixture : public ::testing::Test {
 protected:
  static constexpr int kMaxFrames = 600;

  void SetUp() override {
    // These classes keep static state that outlives a test's world, so it is put back before the
    // next scene loads.
    SceneLoader::Reset();
    GameSetting::Reset();
    UiSystem::ResetCounters();
    // The process id keeps parallel runs apart. The name of a parameterised test contains a slash,
    // which makes this a nested path, so create_directories is needed to build it.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("morvane-lobby-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    world().SetDataDir(dataDir_);
    // The fixture shares ownership with the installed service so that tests can read its request
    // counters.
    ads = std::make_shared<eng::DesktopAppOpenAds>();
    eng::AppOpenAds::Install(ads);
    content::RegisterLobbyScenes(world());
    world().scenes().LoadScene(content::kLobbyScene);
  }
  void TearDown() override {
    eng::AppOpenAds::Install(nullptr);
    std::filesystem::remove_all(dataDir_);
  }

  eng::World& world() { return host.world(); }
  bool Until(const std::function<bool()>& p) { return host.UpdateUntil(kMaxFrames, p); }

  // The director does not exist until start-up has made it, hence the null check before its state
  // is read.
  static bool InState(MainManager::State s) { return MainManager::ins && MainManager::ins->curState == s; }
  bool Loaded(const char* scene) const {
    eng::Scene* s = host.world().scenes().GetSceneByName(scene);
    return s && s->isLoaded;
  }
  bool CurtainDown() const { return UILoading::ins && !UILoading::ins->isShown(); }
  // Nothing animating, nothing loading, no curtain.
  bool AtRest() const { return UiSystem::uiAnimationA == 0 && UiSystem::loading == 0 && CurtainDown(); }
  // Says nothing about the mission description, which opens over a ready level and is closed
  // separately.
  bool LevelReady() const {
    return Loaded(content::kLevelScene) && GameManager::ins && CurtainDown() && UiSystem::loading == 0 &&
           UiSystem::uiAnimationA == 0;
  }
  bool BackOnMap() const { return InState(MainManager::State::Main) && !Loaded(content::kLevelScene) && AtRest(); }

  void ReachLobby() { ASSERT_TRUE(Until([this] { return InState(MainManager::State::Main) && AtRest(); })); }
  // Plays a level from the stage-info popup, as a tap on the map and on Play would.
  void PlayFromStageInfo(int level) {
    ASSERT_TRUE(UiLevelInfo::ins);
    UiLevelInfo::ins->BringIn(level);
    UiLevelInfo::ins->OnBtnPlay();
    // The description can be waited for only once the level is up, so this order matters.
    ASSERT_TRUE(Until([this] { return LevelReady(); }));
    CloseMissionDesc();
  }
  // A level opens with its sub-mission description; the player reads it and closes it.
  void CloseMissionDesc() {
    // Closing waits for the fully opened state, not just for the popup to exist.
    ASSERT_TRUE(Until([] { return UiMissionDesc::ins && UiMissionDesc::ins->state() == UiBase::UiState::Opend; }));
    UiMissionDesc::ins->OnBtnClose();
    ASSERT_TRUE(Until([this] { return !UiMissionDesc::ins->isOpen() && AtRest(); }));
  }
  static int StageOfLevel(int level) { return ItemStage::GetByLevel(level)->istageindex; }
  // The fallback is a value no real heart count takes, so missing user data shows up as a failed
  // comparison.
  static int Hearts() { return UserData::data ? UserData::data->pLive : -999; }

  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Mutable because const checks such as Loaded go through the host's non-const world().
  mutable eng::HeadlessHost host;
  std::shared_ptr<eng::DesktopAppOpenAds> ads;

 private:
  std::filesystem::path dataDir_;
};

}  // namespace game::test
