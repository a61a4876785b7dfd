#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/Manager.h"

namespace game {

// The upgrade scene's director. A stand-in until the anvil is built: the scene lowers the
// curtain when it is up and its back button returns to the lobby.
class UpgradeManager : public ILoading {
 public:
  static eng::Ref<UpgradeManager> ins;

  void OnUiBack();

 protected:
  void Awake() override;
  void Start() override;

 private:
  eng::Routine In_Center();
};

}  // namespace game
