#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISprite.h"

#include <functional>

namespace game {

// A two-layer health gauge: the front shows the value, the shadow behind it trails a drop
// so the player sees how much was lost. Fill fractions run 0 to 1.
class UiGauge : public eng::ClonableComponent<UiGauge> {
 public:
  eng::Ref<eng::UISprite> uiGauge;
  eng::Ref<eng::UISprite> uiGaugeShadow;
  float startPer = 0;
  float curPer = 0;
  float nextPer = 0;
  eng::TweenHandle twn;

  // Both layers at per at once, nothing running.
  void SetGauge(float per);
  // A drop puts the front at per at once and slides the shadow down over playTime; a rise
  // grows both together. A running slide is stopped first, so the new one starts from
  // wherever the old one had got to.
  void PlayShadow(float per, float playTime);

 protected:
  void OnDestroy() override;
  void RemapClone(const std::function<eng::Object*(eng::Object*)>& map) override;

 private:
  void SetFill(const eng::Ref<eng::UISprite>& sprite, float per);
};

}  // namespace game
