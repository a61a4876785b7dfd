#pragma once

#include "game/board/BlockInterface.h"

namespace eng {
class Animation;
}

namespace game {

class SlotGravity;

// Holds the piece of its cell frozen; only a hit on its own cell breaks it, at once.
class Branch : public BlockInterface {
 public:
  int eventCountBorn = 0;
  bool destroying = false;
  eng::Ref<SlotGravity> gravity;
  eng::Ref<eng::Animation> anim;

  void Initialize();
  void BlockCrush(bool force) override;
  bool CanBeCrushedByNearSlot() override { return false; }
  void Focus() override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
