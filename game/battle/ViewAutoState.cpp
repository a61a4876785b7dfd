/*
 * Colours the button and its label and switches the "Effect" child to match whether AutoCore is
 * playing, once at Start and again at each onChangedState call.
 */
#include "game/battle/ViewAutoState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/AutoCore.h"

namespace game {

void ViewAutoState::Start() {
  if (AutoCore::ins) {
    eng::Ref<ViewAutoState> self = this;
    AutoCore::ins->onChangedState = [self] {
      if (self) self->Apply();
    };
    subscribed_ = true;
  }
  // Runs without AutoCore too, and then shows the off look.
  Apply();
}

void ViewAutoState::OnDestroy() {
  if (subscribed_ && AutoCore::ins) AutoCore::ins->onChangedState = nullptr;
}

void ViewAutoState::Apply() {
  const bool on = AutoCore::ins && AutoCore::ins->isPlaying();
  if (stBtn) stBtn->color = on ? kOn : kOff;
  if (lbAuto) lbAuto->color = on ? kOn : kOff;
  if (eng::Transform* effect = transform().Find("Effect")) effect->gameObject().SetActive(on);
}

void ViewAutoState::ToggleAuto() {
  if (AutoCore::ins) AutoCore::ins->ToggleAuto();
}

}  // namespace game
