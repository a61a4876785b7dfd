/*
 * Keeps the resource bar's four counters in step with the player's record. Opening and closing are
 * routines that cut each other off, and the buttons stay disabled while either runs. The Changed
 * methods read the record afresh, play a clip and set the text, and they do nothing while the bar
 * is inactive. Hearts are the special case: at zero a routine shows the time to the next charge in
 * place of the number.
 */
#include "game/lobby/UiResource.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/player/UserData.h"
#include "game/rules/GameCalc.h"
#include "game/rules/LiveSystemAssistant.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

namespace game {

eng::Ref<UiResource> UiResource::ins;

void UiResource::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiResource::BringIn() {
  // A call during closing passes this check, so the bar can be opened again before it has gone.
  if (state() == UiState::BringIn || state() == UiState::Opend) return;
  gameObject().SetActive(true);
  // This ends the heart countdown as well; UpdateDisplay inside OpenRoutine starts it again if
  // there are still no hearts.
  StopAllRoutines();
  StartRoutine(OpenRoutine(), "UiResource.Open");
}

void UiResource::DissMiss() {
  if (state() != UiState::BringIn && state() != UiState::Opend) return;
  StopAllRoutines();
  StartRoutine(CloseRoutine(), "UiResource.Close");
}

void UiResource::OnDisable() {
  UiBase::OnDisable();
  // The handle is dropped so that ChangedHeart does not take a routine from before the disabling
  // for a current one.
  coHeartRemain = {};
}

eng::Routine UiResource::OpenRoutine() {
  SetState(UiState::BringIn);
  EnableBtns(false);
  // The hook is set once. If the assistant is absent the flag stays false, and the next opening
  // tries again.
  if (!activeEvent && LiveSystemAssistant::ins) {
    LiveSystemAssistant::ins->onUpdated = [] {
      if (ins) ins->OnLiveChanged();
    };
    activeEvent = true;
  }
  UpdateDisplay();
  if (anim) anim->Play("BringIn");
  // The wait comes before the test, so at least one frame passes even without a clip.
  do {
    co_await eng::EndOfFrame{};
  } while (anim && anim->isPlaying());
  EnableBtns(true);
  SetState(UiState::Opend);
}

eng::Routine UiResource::CloseRoutine() {
  SetState(UiState::DissMiss);
  EnableBtns(false);
  float wait = kCloseDelay;
  while (wait > 0) {
    co_await eng::EndOfFrame{};
    // Unscaled time keeps the delay the same when the game is slowed or paused. With frames of 0.2
    // s, 0.5 falls to 0.3, 0.1 and then below zero, which makes three frames.
    wait -= world().time().unscaledDeltaTime;
  }
  if (anim) anim->Play("DissMiss");
  do {
    co_await eng::EndOfFrame{};
  } while (anim && anim->isPlaying());
  gameObject().SetActive(false);
  SetState(UiState::Closed);
}

void UiResource::UpdateDisplay() {
  ChangedHeart();
  ChangedTimeTicket();
  ChangedDiamond();
  ChangedGold();
}

void UiResource::Show(const eng::Ref<PRealTimeAnimation>& clip, eng::UILabel* label, int value) {
  if (clip) clip->Play(aniMoneyChanged);
  if (label) SetLabelText(*label, Util::IntToCost(value));
}

void UiResource::ChangedHeart() {
  // Nothing is lost by skipping a hidden bar, as the next opening refreshes all the counters.
  if (!gameObject().activeInHierarchy()) return;
  // A countdown left running would write its time over the heart number on the next frame.
  if (coHeartRemain.IsRunning()) StopRoutine(coHeartRemain);
  coHeartRemain = {};
  if (animHeart) animHeart->Play(aniMoneyChanged);
  // No record counts as zero hearts and so starts the countdown.
  int hearts = UserData::data ? UserData::data->pLive : 0;
  if (hearts <= 0) {
    coHeartRemain = StartRoutine(HeartRemainRoutine(), "UiResource.HeartRemain");
    return;
  }
  if (lbHeart) SetLabelText(*lbHeart, Util::IntToCost(hearts));
}

eng::Routine UiResource::HeartRemainRoutine() {
  while (true) {
    if (lbHeart) {
      std::string remain = GameCalc::RemainHeartCharge();
      // The routine runs each frame, so the label is set just when the text has changed.
      if (lbHeart->text != remain) SetLabelText(*lbHeart, remain);
    }
    co_await eng::NextFrame{};
  }
}

void UiResource::ChangedTimeTicket() {
  if (!gameObject().activeInHierarchy()) return;
  Show(animTimeTicket, lbTimeTicket.get(), UserData::data ? UserData::data->timeTicket : 0);
}

void UiResource::ChangedDiamond() {
  if (!gameObject().activeInHierarchy()) return;
  Show(animDiamond, lbDiamond.get(), UserData::data ? UserData::data->pCash : 0);
}

void UiResource::ChangedGold() {
  if (!gameObject().activeInHierarchy()) return;
  Show(animGold, lbGold.get(), UserData::data ? UserData::data->pGold : 0);
}

void UiResource::ChangedByStageClearReward(int irewardtype) {
  switch (irewardtype) {
    case 1: ChangedDiamond(); break;
    case 2: ChangedGold(); break;
    case 3: ChangedHeart(); break;
    case 4: ChangedTimeTicket(); break;
    // Other reward types leave the bar as it is.
    default: break;
  }
}

void UiResource::OnLiveChanged() {
  if (gameObject().activeInHierarchy()) ChangedHeart();
}

void UiResource::OnBtnPlus() {
  if (onOpenShop) {
    onOpenShop();
    return;
  }
  eng::LogWarn("Qel UiResource: the plus button has no shop to open");
}

void UiResource::EnableBtns(bool on) {
  for (auto& b : btns)
    if (b) b->SetEnabled(on);
}

}  // namespace game
