/*
 * Runs the no-hearts popup with routines for opening, closing and a countdown beside them. The
 * countdown refreshes the remaining time each frame and closes the popup once a heart is there.
 * The buttons and the blind just report through onSelect, so the caller decides when to call
 * DissMiss.
 */
#include "game/lobby/UiNoMoreHeart.h"

#include "engine/core/GameObject.h"
#include "game/data/Msg.h"
#include "game/player/UserData.h"
#include "game/rules/GameCalc.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

namespace game {

eng::Ref<UiNoMoreHeart> UiNoMoreHeart::ins;

void UiNoMoreHeart::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiNoMoreHeart::OnDestroy() {
  // The check keeps an object that is no longer the registered one from clearing its successor.
  if (ins == this) ins.Reset();
}

void UiNoMoreHeart::BringIn(std::function<void(Result)> select) {
  if (gameObject().activeSelf()) return;
  if (lblYes) SetLabelText(*lblYes, Msg::OK());
  onSelect = std::move(select);
  gameObject().SetActive(true);
  StartRoutine(Countdown(), "UiNoMoreHeart.Countdown");
  StartPopupRoutine(Opening(), "UiNoMoreHeart.Opening");
}

void UiNoMoreHeart::DissMiss() {
  // A popup already closing is left alone, so the countdown and the player's answer cannot start
  // the closing twice.
  if (!gameObject().activeSelf() || state() == UiState::DissMiss) return;
  StartPopupRoutine(Closing(), "UiNoMoreHeart.Closing");
}

eng::Routine UiNoMoreHeart::WaitAnim() {
  while (anim && anim->isPlaying()) co_await eng::NextFrame{};
}

eng::Routine UiNoMoreHeart::Opening() {
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  eng::Ref<UiNoMoreHeart> self = this;
  BlindOn([self] {
    if (self) self->OnExit();
  });
  // The back key closes it without an answer.
  PushBackHandler(BackEvent::Of(this, &UiNoMoreHeart::DissMiss));
  // The body stays hidden until a frame after the clip starts, so it is not seen at rest before
  // the animation takes hold.
  if (tnBody) Util::HideBody(*tnBody);
  if (lbDesc) SetLabelText(*lbDesc, Msg::ASK_GO_HEART_SHOP());
  if (lbExit) SetLabelText(*lbExit, Msg::CANCEL());
  co_await eng::NextFrame{};
  if (anim) anim->Play("ShowPopup");
  co_await eng::NextFrame{};
  if (tnBody) Util::ShowBody(*tnBody);
  co_await WaitAnim();
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

eng::Routine UiNoMoreHeart::Closing() {
  SetState(UiState::DissMiss);
  SetUiAnimation(true);
  // The back key and the blind are released before the closing clip plays, not after it.
  RemoveBackHandler();
  BlindOff();
  if (anim) anim->Play("HidePopup");
  co_await WaitAnim();
  SetUiAnimation(false);
  gameObject().SetActive(false);
}

eng::Routine UiNoMoreHeart::Countdown() {
  for (;;) {
    if (UserData::data && UserData::data->pLive > 0) {
      DissMiss();
      co_return;
    }
    if (lbRemain) SetLabelText(*lbRemain, GameCalc::RemainHeartCharge());
    co_await eng::NextFrame{};
  }
}

}  // namespace game
