/*
 * Runs a popup's opening and closing as routines, with one routine slot shared by both. OpenPopup
 * and ClosePopup test whether the object is active, start the routine and return at once; the
 * blind, the back handler and the animating flag are then taken or given back along the way.
 * OnDisable repeats the release, so each release step must tolerate a second call.
 */
#include "game/ui/UiBase.h"

#include "engine/core/GameObject.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/UiBlind.h"
#include "game/ui/Util.h"

namespace game {

void UiBase::BlindOn(std::function<void()> tryClose) {
  if (pBlind_ || !myPanel) return;
  pBlind_ = true;
  // The blind goes beside the popup, not inside it, so hiding the popup does not hide the blind;
  // BlindOff has to.
  UiBlind::Create_BringIn(*myPanel, std::move(tryClose), transform().parent());
}

void UiBase::BlindOn(std::function<void()> tryClose, float z) {
  if (pBlind_ || !myPanel) return;
  pBlind_ = true;
  UiBlind::Create_BringIn(*myPanel, std::move(tryClose), transform().parent(), z);
}

void UiBase::BlindOff() {
  if (!pBlind_) return;
  pBlind_ = false;
  if (myPanel) UiBlind::DissMiss_Kill(*myPanel);
}

void UiBase::PushBackHandler(const BackEvent& handler) {
  // One handler is remembered, so take the old one off before pushing another.
  backHandler_ = handler;
  if (PBackKeyManager::ins) PBackKeyManager::ins->AddEvent(handler);
}

void UiBase::RemoveBackHandler() {
  if (backHandler_ == BackEvent{}) return;
  if (PBackKeyManager::ins) PBackKeyManager::ins->RevEvent(backHandler_);
  backHandler_ = {};
}

void UiBase::OnDisable() {
  SetUiAnimation(false);
  BlindOff();
  RemoveBackHandler();
  // A normal close gets its Closed state here too; HideRoutine itself only sets DissMiss.
  pState_ = UiState::Closed;
}

void UiBase::StartPopupRoutine(eng::Routine r, const char* name) {
  // A close during the opening stops ShowRoutine before it clears the animating flag; HideRoutine
  // clears it instead.
  if (routine_.IsRunning()) StopRoutine(routine_);
  routine_ = StartRoutine(std::move(r), name);
}

// A null player ends the wait at once, so popups without a clip still open and close.
eng::Routine UiBase::WaitClip(eng::Ref<PRealTimeAnimation> anim) {
  while (anim && anim->isPlaying()) co_await eng::EndOfFrame{};
}

bool UiBase::OpenPopup(const Look& look, BackEvent tryClose, std::function<void()> fill) {
  if (gameObject().activeSelf()) return false;
  gameObject().SetActive(true);
  PushBackHandler(tryClose);
  std::function<void()> onBlind = [tryClose]() { tryClose(); };
  StartPopupRoutine(ShowRoutine(look, std::move(onBlind), std::move(fill)), "UiBase.Show");
  return true;
}

// The arguments come by value because the routine outlives the call; a reference to the caller's
// temporary Look would dangle after the first wait.
eng::Routine UiBase::ShowRoutine(Look look, std::function<void()> tryClose, std::function<void()> fill) {
  pState_ = UiState::BringIn;
  SetUiAnimation(true);
  BlindOn(std::move(tryClose));
  if (look.body) Util::HideBody(*look.body);
  if (fill) fill();
  co_await eng::NextFrame{};
  if (look.anim) look.anim->Play(look.showClip);
  co_await eng::NextFrame{};
  if (look.body) Util::ShowBody(*look.body);
  co_await WaitClip(look.anim);
  SetUiAnimation(false);
  pState_ = UiState::Opend;
}

bool UiBase::ClosePopup(const Look& look) { return ClosePopup(look, {}); }

bool UiBase::ClosePopup(const Look& look, std::function<void()> after) {
  if (!gameObject().activeSelf()) return false;
  StartPopupRoutine(HideRoutine(look, std::move(after)), "UiBase.Hide");
  return true;
}

eng::Routine UiBase::HideRoutine(Look look, std::function<void()> after) {
  pState_ = UiState::DissMiss;
  SetUiAnimation(true);
  BlindOff();
  RemoveBackHandler();
  if (look.anim) look.anim->Play(look.hideClip);
  co_await WaitClip(look.anim);
  SetUiAnimation(false);
  // Hiding stops this routine at its next wait; what follows still runs.
  gameObject().SetActive(false);
  if (after) after();
}

}  // namespace game
