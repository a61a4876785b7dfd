#pragma once

#include "engine/core/Object.h"
#include "game/app/Result.h"
#include "game/lobby/LobbyScreen.h"

#include <functional>

namespace game {

// The stage-info popup a tap on a map level opens. Placeholder: it remembers the level
// and asks the rules service on Play.
class UiLevelInfo : public LobbyScreen {
 public:
  static eng::Ref<UiLevelInfo> ins;

  int level = 0;
  int lastShowStage = -1;
  // Shows a refused entry; the lobby binds the message box.
  std::function<void(Result)> onRefused;

  void BringIn(int lv) {
    if (isOpen()) return;
    level = lv;
    lastShowStage = lv;
    LobbyScreen::BringIn();
  }
  void OnBtnPlay();
  void OnBtnClose() { DissMiss(); }

 protected:
  void Awake() override {
    ins = this;
    gameObject().SetActive(false);
  }
};

}  // namespace game
