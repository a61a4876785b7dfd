#pragma once

#include "engine/core/Object.h"
#include "game/lobby/LobbyScreen.h"

#include <functional>

namespace game {

// The hero inventory window. Placeholder: closing runs the action given on opening.
class UiInventory : public LobbyScreen {
 public:
  static eng::Ref<UiInventory> ins;

  void BringIn(std::function<void()> onClosed) {
    onClosed_ = std::move(onClosed);
    LobbyScreen::BringIn();
  }
  void Close() {
    DissMiss();
    if (auto f = std::move(onClosed_)) f();
  }

 protected:
  void Awake() override {
    ins = this;
    gameObject().SetActive(false);
  }

 private:
  std::function<void()> onClosed_;
};

}  // namespace game
