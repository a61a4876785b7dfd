#pragma once

#include "engine/core/Object.h"
#include "game/lobby/LobbyScreen.h"

#include <functional>

namespace game {

// The resource bar (hearts, sandglasses, diamonds, gold and the shop button). Placeholder.
class UiResource : public LobbyScreen {
 public:
  static eng::Ref<UiResource> ins;
  std::function<void()> onOpenShop;
  int heartRefreshes = 0;

  void ChangedHeart() { ++heartRefreshes; }
  void OnBtnPlus() {
    if (onOpenShop) onOpenShop();
  }

 protected:
  void Awake() override {
    ins = this;
    gameObject().SetActive(false);
  }
};

}  // namespace game
