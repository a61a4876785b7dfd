#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/Side.h"

namespace game {

class Slot;

// A cell's gravity: the direction its chips fall in, the cell that feeds it, and whether
// a generator can reach it. Answers the chips' "GravityReaction" when they reach the cell.
class SlotGravity : public eng::Component {
 public:
  eng::Ref<Slot> slot;
  Side gravityDirection = Side::Bottom;
  Side fallingDirection = Side::Top;
  bool shadow = false;

  // A chip reached this cell during its fall; handing it on downstream comes with gravity.
  virtual void GravityReaction() {}

 protected:
  void Awake() override;
};

}  // namespace game
