#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/app/Result.h"
#include "game/ui/Manager.h"

namespace game {

// The level scene's director. For now the level is a stand-in: the scene comes up, lowers
// the curtain as a ready board would, and leaves with the outcome the player picks, the
// way the level's quit does.
class GameManager : public Manager {
 public:
  static eng::Ref<GameManager> ins;

  void In_Init();
  void OnBack();
  void RevBackKeyA();
  // The level's end: curtain up, the order for the lobby, back to the lobby's main state.
  void Quit(Result order);

 protected:
  void Awake() override;
  void Start() override { In_Init(); }

 private:
  eng::Routine Run_InitCo();
  eng::Routine QuitRoutine(Result order);
  bool quitting_ = false;
};

}  // namespace game
