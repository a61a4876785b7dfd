#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/ui/UISprite.h"
#include "game/battle/EnemyAtkTimer.h"
#include "game/ui/UiBase.h"

namespace game {

// The fighting monster's attack timer as a gauge: it fills while the timer runs and flashes
// when it is full and the monster is about to strike.
class UiMonsterAtkTimer : public UiBase {
 public:
  static inline eng::Ref<UiMonsterAtkTimer> ins;

  eng::Ref<eng::UISprite> stGauge;
  eng::Ref<eng::Animation> anim;
  bool useEvent = false;

  void MakeSingleton() override { ins = this; }
  void BringIn() override;
  void DissMiss() override;
  float fill() const { return stGauge ? stGauge->fillAmount : 0; }

 protected:
  void OnDestroy() override;

 private:
  void SetFill(float f) {
    if (stGauge) stGauge->fillAmount = f;
  }
  void PlayClip(const char* clip, bool rewind);
  eng::Ref<EnemyAtkTimer> subscribed_;
};

}  // namespace game
