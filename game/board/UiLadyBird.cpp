/*
 * Shows and hides the ladybird hint panel. BringIn stores the cancel action and starts the opening
 * routine, and DissMiss plays the closing clip and then deactivates the object. The cancel button
 * only runs the stored action, so closing the panel is left to a DissMiss call.
 */
#include "game/board/UiLadyBird.h"

#include "engine/core/GameObject.h"
#include "game/data/Msg.h"
#include "game/ui/UiText.h"

#include <utility>

namespace game {

eng::Ref<UiLadyBird> UiLadyBird::ins;

void UiLadyBird::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiLadyBird::OnDestroy() {
  if (ins == this) ins.Reset();
}

void UiLadyBird::BringIn(std::function<void()> cancel) {
  onCancel = std::move(cancel);
  gameObject().SetActive(true);
  StartPopupRoutine(BringInRoutine(), "UiLadyBird.BringIn");
}

void UiLadyBird::DissMiss() {
  // A second call while closing is ignored, so the clip does not start over.
  if (!gameObject().activeSelf() || state() == UiState::DissMiss) return;
  StartPopupRoutine(DissMissRoutine(), "UiLadyBird.DissMiss");
}

void UiLadyBird::OnBtnCancel() {
  // Disabled before the action runs, so a second tap can't repeat it; the next BringInRoutine
  // enables it again.
  if (colBtn) colBtn->SetEnabled(false);
  if (onCancel) onCancel();
}

void UiLadyBird::UpdateLanguage() {
  if (lbDesc) SetLabelText(*lbDesc, Msg::SELECT_BLOCK_TO_DESTROY());
  if (lbCancel) SetLabelText(*lbCancel, Msg::CANCEL());
}

eng::Routine UiLadyBird::BringInRoutine() {
  SetState(UiState::BringIn);
  if (colBtn) colBtn->SetEnabled(true);
  UpdateLanguage();
  if (anim) anim->Play("Tinker");
  co_await WaitClip(anim);
  SetState(UiState::Opend);
}

eng::Routine UiLadyBird::DissMissRoutine() {
  SetState(UiState::DissMiss);
  if (anim) anim->Play("Tinker_back");
  co_await WaitClip(anim);
  gameObject().SetActive(false);
}

}  // namespace game
