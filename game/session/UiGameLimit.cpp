/*
 * Drives the level's limit panel and the menu bar. The panel has two ways to stay current: a time
 * limit is polled by a routine, while a move limit is refreshed by a listener on the session.
 * CleanEvent ends both and runs on Stop and whenever the panel is disabled, so an opening must be
 * followed by one of these before the next can subscribe again. The menu bar only shows, hides and
 * passes the pause button on.
 */
#include "game/session/UiGameLimit.h"

#include "engine/core/GameObject.h"
#include "game/app/GameManager.h"
#include "game/board/Utils.h"
#include "game/session/HudParts.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/UiText.h"

#include <string>

namespace game {

eng::Ref<UiGameLimit> UiGameLimit::ins;
eng::Ref<UiGameMenu> UiGameMenu::ins;

namespace {
void Show(const eng::Ref<eng::UILabel>& label, const std::string& text) {
  if (label) SetLabelText(*label, text);
}
}  // namespace

void UiGameLimit::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiGameLimit::BringIn(Limitation limit) {
  if (gameObject().activeSelf()) return;
  gameObject().SetActive(true);
  SetState(UiState::Opend);
  UpdateTurnInfo(false);
  lastLimit = limit;
  if (limit == Limitation::Time) {
    StartRoutine(TimeRoutine(), "UiGameLimit.Time");
    return;
  }
  UpdateMoveCount();
  SessionAssistant* session = SessionAssistant::main.get();
  // eventAdd is set only when a session was there to listen to, so it always stands for a listener
  // to remove and prevents a second one.
  if (!eventAdd && session) {
    eventAdd = true;
    eng::Ref<UiGameLimit> self = this;
    moveListener_ = session->onChangeMoveCount.AddListener([self](int n) {
      if (self) self->OnChangeMoveCount(n);
    });
  }
}

// Has no end of its own: it refreshes the label ten times a second until CleanEvent stops the
// panel's routines.
eng::Routine UiGameLimit::TimeRoutine() {
  Show(lbWhat, "Time");
  if (anim) anim->Play("Init");
  for (;;) {
    if (SessionAssistant* s = SessionAssistant::main.get()) Show(lbValue, Utils::ToTimerFormat(s->timeLeft));
    co_await eng::WaitSeconds{0.1f};
  }
}

void UiGameLimit::UpdateMoveCount() {
  Show(lbWhat, "Moves");
  if (SessionAssistant* s = SessionAssistant::main.get()) Show(lbValue, std::to_string(s->movesCount()));
}

void UiGameLimit::UpdateTurnInfo(bool pulse) {
  if (SessionAssistant* s = SessionAssistant::main.get()) Show(lbTurn, std::to_string(s->turnOfHero));
  if (pulse && animFocusTurn) animFocusTurn->Play();
}

void UiGameLimit::BonusTime() {
  if (anim) anim->Play("BonusTime");
}

float UiGameLimit::GetLengthDissMiss() const { return ClipLength(anim, "HidePopup"); }

void UiGameLimit::CleanEvent() {
  SetUiAnimation(false);
  // Comes before the early return because a time limit never sets eventAdd, yet its routine has to
  // stop as well.
  StopAllRoutines();
  if (!eventAdd) return;
  eventAdd = false;
  if (SessionAssistant* s = SessionAssistant::main.get()) s->onChangeMoveCount.RemoveListener(moveListener_);
  moveListener_ = 0;
}

void UiGameLimit::DissMiss() {
  if (!gameObject().activeSelf()) return;
  StartPopupRoutine(HideRoutine(), "UiGameLimit.Hide");
}

eng::Routine UiGameLimit::HideRoutine() {
  SetState(UiState::DissMiss);
  if (anim) anim->Play("HidePopup");
  co_await WaitClip(anim);
  // Switching off comes last, after the closing clip, since disabling the panel leads to
  // CleanEvent, which stops its routines.
  gameObject().SetActive(false);
}

void UiGameLimit::OnDisable() {
  CleanEvent();
  UiBase::OnDisable();
}

void UiGameMenu::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiGameMenu::BringIn(bool /*init*/) {
  gameObject().SetActive(true);
  SetState(UiState::Opend);
}

void UiGameMenu::DissMiss() { gameObject().SetActive(false); }

void UiGameMenu::OnBtnPause() {
  if (GameManager::ins) GameManager::ins->OnBack();
}

}  // namespace game
