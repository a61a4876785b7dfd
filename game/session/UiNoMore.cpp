/*
 * Puts up the offer to go on after time or turns have run out and passes the player's choice back
 * as a Result. BringIn stores the kind and the callback, Opening fills and shows the popup, and
 * the button handlers go through Answer to that callback. Nothing here closes the popup on an
 * answer: the opener calls DissMiss, which hands the closing to ClosePopup and then runs the
 * closed callback.
 */
#include "game/session/UiNoMore.h"

#include "engine/core/GameObject.h"
#include "game/battle/UnitManager.h"
#include "game/data/Msg.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

namespace game {

eng::Ref<UiNoMore> UiNoMore::ins;

void UiNoMore::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiNoMore::OnDestroy() {
  // Clears the pointer only if it still names this object, so an old popup going away doesn't wipe
  // out a newer one.
  if (ins == this) ins.Reset();
}

UiBase::Look UiNoMore::look() const {
  Look l;
  l.body = tnBody;
  l.anim = myAnim;
  return l;
}

void UiNoMore::BringIn(NoMoreType type, std::function<void(Result)> selected) {
  // A second offer while one is open never replaces the pending answer.
  if (gameObject().activeSelf()) return;
  noMoreType = type;
  onSelected = std::move(selected);
  onClosed = {};
  gameObject().SetActive(true);
  StartPopupRoutine(Opening(), "UiNoMore.Opening");
}

eng::Routine UiNoMore::Opening() {
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  // The back key counts as No, while a tap on the blind below gives no answer at all.
  PushBackHandler(BackEvent::Of(this, &UiNoMore::OnUiNo));
  // The blind under the offer takes taps and answers nothing.
  BlindOn([] {});
  if (tnBody) Util::HideBody(*tnBody);
  UpdateDisplay();
  if (myAnim) myAnim->Play("ShowPopup");
  co_await eng::NextFrame{};
  if (tnBody) Util::ShowBody(*tnBody);
  co_await WaitClip(myAnim);
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

void UiNoMore::DissMiss(std::function<void()> closed) {
  if (!gameObject().activeSelf()) return;
  onClosed = std::move(closed);
  eng::Ref<UiNoMore> self = this;
  // The callback is moved out and the field emptied before it runs, so it runs once and may itself
  // set up a new offer. The captured reference is tested because the popup may be gone by the time
  // the closing ends.
  ClosePopup(look(), [self] {
    if (!self) return;
    std::function<void()> run = std::move(self->onClosed);
    self->onClosed = {};
    if (run) run();
  });
}

std::string UiNoMore::GuideText(NoMoreType type) {
  switch (type) {
    case NoMoreType::Time: return Util::Format(Msg::DESC_TO_BUY_TIME(), {std::to_string(kSeconds)});
    case NoMoreType::Move: return Util::Format(Msg::DESC_TO_BUY_TURN(), {std::to_string(kTurns)});
    // Hp lands here, as does a value outside the enum.
    default: return "err";
  }
}

namespace {
const std::string& GoalTitle(FieldTarget target) {
  // A static string, because the function returns a reference that must outlive the call.
  static const std::string none;
  switch (target) {
    case FieldTarget::Jelly: return Msg::SUB_MISSION_JELLY_TITLE();
    case FieldTarget::Block: return Msg::SUB_MISSION_BLOCK_TITLE();
    case FieldTarget::Color: return Msg::SUB_MISSION_COLOR_TITLE();
    case FieldTarget::SugarDrop: return Msg::SUB_MISSION_SUGAR_TITLE();
    case FieldTarget::None: return none;
  }
  return none;
}
}  // namespace

void UiNoMore::UpdateDisplay() {
  for (const eng::Ref<eng::GameObject>* g : {&tnChanceToMove, &tnChanceToTime, &tnChanceToRevive})
    if (*g) (*g)->SetActive(false);
  // One group serves both kinds of offer.
  if (tnChanceToTime) tnChanceToTime->SetActive(true);
  if (lbGuideToBuy) SetLabelText(*lbGuideToBuy, GuideText(noMoreType));
  // The mission group shows only when the enemies' total health is down to zero and the
  // sub-mission is still unmet, so the goal is all that is left. With 5 health left it stays
  // hidden, whatever the goal's state.
  const bool missionOpen = SessionAssistant::main && !SessionAssistant::main->IsMissionClear() && UnitManager::ins &&
                           UnitManager::ins->GetHpEnemyAll() <= 0;
  if (goMission) goMission->SetActive(missionOpen);
  if (missionOpen && lbMissionGoal && LevelProfile::main) SetLabelText(*lbMissionGoal, GoalTitle(LevelProfile::main->target));
  if (lbMissionFailed) SetLabelText(*lbMissionFailed, Msg::MISSION_FAILED());
  if (lbBuy) SetLabelText(*lbBuy, Msg::OK());
  if (lbNo) SetLabelText(*lbNo, Msg::WORLD());
  if (lbTryAgain) SetLabelText(*lbTryAgain, Msg::RETRY());
}

}  // namespace game
