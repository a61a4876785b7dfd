/*
 * Declares the plain chip's kind, whose destruction runs as a routine over several frames.
 */
#pragma once

#include "engine/core/Routine.h"
#include "game/board/ChipKind.h"

namespace eng {
class Animation;
class SpriteRenderer;
}  // namespace eng

namespace game {

// The plain coloured chip.
class SimpleChip : public ChipKind {
 public:
  eng::Ref<eng::Animation> anim;
  eng::Ref<eng::SpriteRenderer> sprite;

  // Does nothing; both the OnHit message and DestroyRoutine call it.
  void OnHit() {}

 protected:
  void Awake() override;
  void DestroyChipFunction() override;

 private:
  eng::Routine DestroyRoutine();
};

}  // namespace game
