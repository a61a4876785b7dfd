/*
 * Shows a wait notice above a blind that swallows taps until DissMiss takes both away; SetText can
 * replace the starting message meanwhile, and does nothing when no label is set.
 */
#include "game/lobby/UiGoogleLogin.h"

#include "engine/core/GameObject.h"
#include "game/data/Msg.h"
#include "game/ui/UiText.h"

#include <functional>

namespace game {

eng::Ref<UiGoogleLogin> UiGoogleLogin::ins;

void UiGoogleLogin::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiGoogleLogin::BringIn() {
  SetText(Msg::LOGIN());
  gameObject().SetActive(true);
  SetState(UiState::Opend);
  // A blind without an action: taps are only swallowed.
  BlindOn(std::function<void()>{});
}

void UiGoogleLogin::DissMiss() {
  BlindOff();
  gameObject().SetActive(false);
}

void UiGoogleLogin::SetText(const std::string& msg) {
  if (lbDesc) SetLabelText(*lbDesc, msg);
}

}  // namespace game
