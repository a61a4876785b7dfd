#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace game {

class BattleUnit;

// A shooting hero's projectile: it flies to the target, lands the hit there and goes.
// It is not a busy unit: its hit may land after the hero's attack has ended.
class RangeObjectDespawn : public eng::Component {
 public:
  static constexpr float kFlightTime = 0.15f;

  bool isTargetBoss = false;
  float speed = 10;
  bool isAttackEnd = false;
  eng::Ref<eng::Animation> ani;
  std::shared_ptr<eng::Tween> twn;
  eng::Ref<BattleUnit> battleUnitOnwer;

  void Attack(BattleUnit& owner, float fraction, bool bySkill);

 private:
  eng::Routine Flight(float fraction, bool bySkill);
};

}  // namespace game
