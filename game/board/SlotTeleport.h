#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/Side.h"

namespace game {

class Slot;

// A cell that passes resting chips to a distant target cell.
class SlotTeleport : public eng::Component {
 public:
  eng::Ref<Slot> target;
  eng::Ref<Slot> slot;
  int targetID = 0;  // 1 + x + 12 * layout row; 0 none
  float lastTime = -10;
  float delay = 0.15f;

  // The cell of a teleport id on the board in play.
  static int2 ConvertIDtoPosition(int id);
  // At board linking: finds the target, or removes itself when there is none.
  void Initialize();

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
