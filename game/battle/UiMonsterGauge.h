#pragma once

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/ui/UiBase.h"

#include <vector>

namespace game {

class BattleUnit;
class UiGauge;

// The summed HP of the stage's monsters as a gauge and "{0} / {1}"; every hit on any of them
// redraws it with a trailing shadow.
class UiMonsterGauge : public UiBase {
 public:
  static inline eng::Ref<UiMonsterGauge> ins;
  static constexpr float kShadowSeconds = 1.0f;

  eng::Ref<UiGauge> uiGauge;
  eng::Ref<eng::UILabel> lbHp;
  bool eventActive = false;

  void MakeSingleton() override { ins = this; }
  // Not used: the session plays and stops the gauge.
  void BringIn() override {}
  void DissMiss() override {}
  void Play();
  void Stop();

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Draw(bool animate);
  std::vector<eng::Ref<BattleUnit>> subscribed_;
};

}  // namespace game
