/*
 * Shows and hides the loading curtain by running one clip routine in either direction. The
 * object's active flag decides whether a call does anything: BringIn is ignored until a leaving
 * curtain has been deactivated.
 */
#include "game/app/UILoading.h"

#include "engine/core/GameObject.h"

namespace game {

eng::Ref<UILoading> UILoading::ins;

void UILoading::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UILoading::BringIn() {
  if (gameObject().activeSelf()) return;
  gameObject().SetActive(true);
  SetState(UiState::BringIn);
  StartPopupRoutine(PlayRoutine(false), "UILoading.BringIn");
}

void UILoading::DissMiss() {
  if (!gameObject().activeSelf()) return;
  // Without this, an entrance still running could set Opend after the exit has begun.
  StopAllRoutines();
  SetState(UiState::DissMiss);
  StartPopupRoutine(PlayRoutine(true), "UILoading.DissMiss");
}

eng::Routine UILoading::PlayRoutine(bool hideAfter) {
  SetUiAnimation(true);
  if (anim) anim->Play(hideAfter ? "DissMiss" : "BringIn");
  co_await WaitClip(anim);
  SetUiAnimation(false);
  if (hideAfter) {
    SetState(UiState::Closed);
    gameObject().SetActive(false);
  } else {
    SetState(UiState::Opend);
  }
}

}  // namespace game
