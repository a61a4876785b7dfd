#pragma once

#include "engine/core/Object.h"
#include "game/lobby/LobbyScreen.h"

namespace game {

// The main-menu button panel (smith, hero, rank, achievements, options). Placeholder:
// its buttons call the lobby director.
class UiMain : public LobbyScreen {
 public:
  static eng::Ref<UiMain> ins;

  void OnUiUpgrade();
  void OnUi_OpenHeroInventory();
  void OnUiRanking();
  void OnUiAchieve();

 protected:
  void Awake() override {
    ins = this;
    gameObject().SetActive(false);
  }
};

}  // namespace game
