/*
 * Plays the opening of a reward box and then hands over to the item result popup. BringIn stores
 * the caller's callback and starts BoxRoutine, which runs the clips, sound and spin on timed
 * waits. Closing the item result passes its answer through OnClosedItemResult to DissMiss, which
 * reports it to the caller.
 */
#include "game/lobby/UiRewardBox.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/audio/PSoundManager.h"
#include "game/lobby/UiItemResult.h"
#include "game/lobby/UiResource.h"
#include "game/rules/GameSetting.h"
#include "game/ui/Util.h"

namespace game {

eng::Ref<UiRewardBox> UiRewardBox::ins;

void UiRewardBox::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiRewardBox::BringIn(std::function<void(Result)> closed, int rewardId) {
  onClosed = std::move(closed);
  gameObject().SetActive(true);
  StartPopupRoutine(BoxRoutine(rewardId), "UiRewardBox.Box");
}

eng::Routine UiRewardBox::BoxRoutine(int rewardId) {
  // A box closed before the item result answers reports Null, not the answer of an earlier
  // opening.
  resultWhenClose = Result::Null;
  if (tnBox) tnBox->gameObject().SetActive(true);
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  if (tnBody) Util::HideBody(*tnBody);
  BlindOn([] {});
  PushBackHandler(BackEvent::Of(this, &UiRewardBox::DissMiss));
  co_await eng::NextFrame{};

  if (tnBody) Util::ShowBody(*tnBody);
  float bounce = 0;
  if (animBox && animBox->Play("01"))
    if (eng::ClipState* s = animBox->State("01")) bounce = s->Length();
  co_await eng::WaitSeconds{bounce};

  if (animBox) animBox->Play("02");
  if (clipBoxOpen && PSoundManager::ins) PSoundManager::ins->PlayEffectOneShot(clipBoxOpen);
  if (tnBox) {
    // It stops with its transform (the helper guards it) and with the popup that owns it.
    auto spin = eng::tween::LocalRotate(*tnBox, {0, 360, 0}, kSpinSeconds);
    spin->SetLoops(2, eng::LoopType::Restart).SetEase(eng::Ease::Linear).SetOwner(*this);
  }
  co_await eng::WaitSeconds{kSpinSeconds};
  // From the start of the spin to the "Show" trigger the waits add up to 0.6 + 1.1 = 1.7 seconds.
  co_await eng::WaitSeconds{kHoldSeconds};

  if (animator) animator->SetTrigger("Show");
  co_await eng::WaitSeconds{kShowSeconds};

  if (tnBox) tnBox->gameObject().SetActive(false);
  eng::Ref<UiRewardBox> self = this;
  if (UiItemResult::ins)
    UiItemResult::ins->BringIn(GameSetting::pSelectStageIdx, ItemResultPopup::Info, ResultBox{}, [self](Result r) {
      if (self) self->OnClosedItemResult(r);
    }, rewardId);
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

void UiRewardBox::OnClosedItemResult(Result r) {
  // Stored before DissMiss, which passes this value on.
  resultWhenClose = r;
  if (UiResource::ins) UiResource::ins->DissMiss();
  DissMiss();
}

void UiRewardBox::DissMiss() {
  // A second call finds the box inactive and returns, so one opening reports only once.
  if (!gameObject().activeSelf()) return;
  RemoveBackHandler();
  BlindOff();
  gameObject().SetActive(false);
  if (onClosed) {
    // The copy keeps the running callback alive if it opens the box again and so replaces
    // onClosed.
    auto closed = onClosed;
    closed(resultWhenClose);
  }
}

}  // namespace game
