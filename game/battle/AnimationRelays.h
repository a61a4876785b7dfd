#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>

namespace game {

class BattleUnit;

// Fraction of the banked points that each numbered attack event of a clip spends.
inline constexpr std::array<float, 13> kAttackEventFractions = {1.f,    0.5f, 0.33f, 0.25f, 0.2f, 0.16f, 0.14f,
                                                                0.125f, 0.111f, 0.1f, 0.09f, 0.08f, 0.07f};
// "OnAniAttack_" + n, n from 1 to 13.
inline constexpr const char* kAttackEventPrefix = "OnAniAttack_";
inline constexpr const char* kAttackEndEvent = "OnAniAttackEnd";

// Receives a unit model's clip events and turns them into hits and the attack's end.
class CAnimationCallBack : public eng::Component {
 public:
  eng::Ref<BattleUnit> battleUnit;

  void OnAniAttack(int n);
  void OnAniAttackEnd();

 protected:
  void Awake() override;
};

// On the model's other animated parts, so their copies of the events find a receiver.
class CDummyCallback : public eng::Component {
 protected:
  void Awake() override;
};

// Display copies: the unit on the same object stands in its display pose when shown.
class ManekinIdle : public eng::Component {
 protected:
  void OnEnable() override;
};

}  // namespace game
