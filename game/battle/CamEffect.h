#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The battle camera's shakes: one when a hero is hit, one when a skill lands on a monster.
class CamEffect : public eng::Component {
 public:
  static eng::Ref<CamEffect> ins;
  static constexpr const char* kHitShaking = "Hit_Shaking";
  static constexpr const char* kAttShaking = "Att_Shaking";

  eng::Ref<eng::Animation> anim;

  void PlayEffect_HeroDamaged() { Replay(kHitShaking); }
  void PlayEffect_HeroAttack() { Replay(kAttShaking); }

 protected:
  void Awake() override;

 private:
  void Replay(const char* clip);
};

}  // namespace game
