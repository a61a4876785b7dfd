/*
 * Drives both gauge layers from a single tween, whose current value is kept in curPer.
 */
#include "game/ui/UiGauge.h"

#include "engine/tween/Tweens.h"
#include "game/ui/CloneRemap.h"
#include "game/ui/Util.h"

namespace game {

void UiGauge::SetFill(const eng::Ref<eng::UISprite>& sprite, float per) {
  if (sprite) sprite->fillAmount = per;
}

void UiGauge::SetGauge(float per) {
  Util::KillTwn(twn);
  SetFill(uiGauge, per);
  SetFill(uiGaugeShadow, per);
  startPer = curPer = nextPer = per;
}

void UiGauge::PlayShadow(float per, float playTime) {
  Util::KillTwn(twn);
  nextPer = per;
  startPer = curPer;
  // curPer follows the shadow, not the front. With the front at 0.5 and the shadow still at 0.65,
  // a call with 0.6 counts as a drop: the front jumps to 0.6 and the shadow slides down to it.
  const bool drop = per < curPer;
  if (drop) SetFill(uiGauge, per);
  eng::Ref<UiGauge> self = this;
  twn = eng::tween::Value(*this, startPer, nextPer, playTime, [self, drop](float v) {
    // The gauge may be gone when the tween calls back.
    if (!self) return;
    self->curPer = v;
    if (!drop) self->SetFill(self->uiGauge, v);
    self->SetFill(self->uiGaugeShadow, v);
  });
}

void UiGauge::OnDestroy() { Util::KillTwn(twn); }

void UiGauge::RemapClone(const std::function<eng::Object*(eng::Object*)>& map) {
  RemapRef(uiGauge, map);
  RemapRef(uiGaugeShadow, map);
  // The copy runs no slide of its own.
  twn.reset();
}

}  // namespace game
