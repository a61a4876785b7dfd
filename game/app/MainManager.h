#pragma once

#include "engine/ads/AppOpenAds.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIPanel.h"
#include "game/app/Result.h"
#include "game/ui/Manager.h"

#include <string>
#include <vector>

namespace game {

// The lobby's director: the start-up that makes every long-lived service in a fixed
// order, the lobby's states, and the moves to and from the level and upgrade scenes.
// After a level it goes on by the order the level left in inMainAfter.
class MainManager : public Manager {
 public:
  enum class State { Null = 0, Init = 1, PlayGame = 2, Main = 3, Inventory = 4, Upgrade = 5 };

  static eng::Ref<MainManager> ins;

  State curState = State::Null;
  State preState = State::Null;
  eng::AudioClipHandle clipBgmMain;
  eng::AudioClipHandle clipBgmInventory;
  Result inMainAfter = Result::GoToWorld;
  // Where the director's message boxes go (the lobby's screen panel).
  eng::Ref<eng::UIPanel> panelMsg;
  eng::Ref<eng::Transform> tnMsgParent;

  // What start-up did, in order: "new X" for a service made, "kept X" for one that was
  // there, and the other steps by name.
  std::vector<std::string> startupSteps;

  void In_Init();
  void In_Main();
  void In_PlayGame(int stageIdx);
  void In_Upgrade();
  void In_HeroInventory();
  void OpenInventoryByUiLevelInfo();
  void In_Rank();
  void In_Achieve();
  void ReStartGame();
  void ShowOpenAd();
  void OnAppStateChanged(eng::AppState state);
  void OnBackKey() {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetState(State s) {
    preState = curState;
    curState = s;
  }
  bool StartUp();
  void ShowNotYet();
  // Back on the map: music, the map played, the curtain lowered.
  eng::Routine StayOnMap();
  // Tries a stage after a level; a refusal stays on the map with the outcome shown.
  eng::Routine PlayAfterLevel(int stageIdx);
  // Tells the player once that an unreadable save was set aside for a new game or for its
  // backup.
  void TellLostSave();
  eng::Routine Run_LoadingGameCo();
  eng::Routine Run_MainFromPlayGameCo();
  void Run_MainFromUpgrade();
  eng::Routine Run_PrepareUpgradeCo();
  eng::Routine OpenInventoryCo();
};

const char* StateName(MainManager::State s);

}  // namespace game
