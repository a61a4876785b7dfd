#pragma once

#include "engine/core/Routine.h"
#include "game/board/ChipKind.h"
#include "game/board/MonsterFace.h"

namespace eng {
class Animation;
class SpriteRenderer;
}  // namespace eng

namespace game {

// The stone chip: broken by blasts and hits next to it, paying gold when it breaks, and
// wearing the face of the monster the heroes fight.
class StoneChip : public ChipKind {
 public:
  // The face drawn on the stone; empty until a fighting monster has one.
  eng::Ref<eng::SpriteRenderer> sprBlock;
  bool eventActive = false;

  // Subscription to the battle's monster change; each happens once.
  void AddEvent();
  void RevEvent();
  void ChangeMonsterFace();
  void OnMonsterChanged();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void DestroyChipFunction() override;

 private:
  eng::Routine DestroyRoutine();
  eng::Ref<eng::Animation> anim_;
  MonsterFace face_;
};

}  // namespace game
