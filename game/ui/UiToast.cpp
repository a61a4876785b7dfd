/*
 * Runs two self-hiding overlays, each reached through its static ins once MakeSingleton has stored
 * and hidden it. The toast's whole life is one routine started by BringIn, while the flash stays
 * up until DissMiss starts its routine.
 */
#include "game/ui/UiToast.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/UiText.h"

namespace game {

eng::Ref<UiToast> UiToast::ins;
eng::Ref<UiFlash> UiFlash::ins;

void UiToast::Init(const std::string& msg) {
  if (lbMsg) SetLabelText(*lbMsg, msg);
}

void UiToast::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiToast::BringIn() {
  gameObject().SetActive(true);
  if (anim) anim->rewind = true;
  StartPopupRoutine(ToastRoutine(), "UiToast.Show");
}

void UiToast::DissMiss() { gameObject().SetActive(false); }

eng::Routine UiToast::ToastRoutine() {
  SetState(UiState::BringIn);
  if (anim) anim->Play("BringIn");
  co_await WaitClip(anim);
  SetState(UiState::Opend);
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  float held = 0;
  // Ends on the first frame that reaches the limit: frames of 0.4 s give three rounds and 1.2 s.
  while (held < kHoldSeconds) {
    co_await eng::NextFrame{};
    held += time.unscaledDeltaTime;
  }
  SetState(UiState::DissMiss);
  if (anim) anim->Play("DissMiss");
  co_await WaitClip(anim);
  gameObject().SetActive(false);
}

void UiFlash::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiFlash::BringIn() {
  gameObject().SetActive(true);
  SetState(UiState::Opend);
  if (ani) ani->SetTrigger("On");
}

void UiFlash::DissMiss() {
  // A flash that is already hidden gets no trigger and no routine.
  if (!gameObject().activeInHierarchy()) return;
  if (ani) ani->SetTrigger("Off");
  StartPopupRoutine(HideRoutine(), "UiFlash.Hide");
}

eng::Routine UiFlash::HideRoutine() {
  SetState(UiState::DissMiss);
  // The object must stay active meanwhile, or the "Off" animation would not be seen.
  co_await eng::WaitSeconds{1.0f};
  gameObject().SetActive(false);
}

}  // namespace game
