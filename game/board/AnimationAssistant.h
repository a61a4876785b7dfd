#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class Chip;
class Slot;

// Runs the board's piece animations as routines of its own, so they outlive the cells
// they start from.
class AnimationAssistant : public eng::Component {
 public:
  static eng::Ref<AnimationAssistant> main;

  // The one of the level scene, made when there is none.
  static AnimationAssistant* Create();

  // Shrinks the piece away, moves it into the target cell and grows it back.
  void TeleportChip(Chip& chip, Slot& target);

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main.Reset();
  }

 private:
  eng::Routine TeleportRoutine(eng::Ref<Chip> chip, eng::Ref<Slot> target);
};

}  // namespace game
