#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Slot;

// What the board asks of every blocker, without knowing its kind.
class BlockInterface : public eng::Component {
 public:
  eng::Ref<Slot> slot;

  // One hit; force bypasses the once-per-event rule.
  virtual void BlockCrush(bool force) = 0;
  // Whether a clear in a neighbouring cell hits it.
  virtual bool CanBeCrushedByNearSlot() = 0;
  virtual void Focus() = 0;
};

}  // namespace game
