// The battle's services to the rest of the level: board skills by tap and by auto play, the
// sandglass offer when the clock or the turns run out, and the revive offer.
#include "engine/core/GameObject.h"
#include "game/app/MainManager.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/board/FieldAssistant.h"
#include "game/data/Msg.h"
#include "game/data/TimeHandler.h"
#include "game/lobby/UiResource.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/session/HudLinks.h"
#include "game/session/SessionAssistant.h"
#include "game/session/SessionLinks.h"
#include "game/session/UiNoMore.h"
#include "game/session/UiRevive.h"
#include "game/ui/UiMsg.h"

#include <algorithm>

namespace game {

namespace {

void BarIn() {
  if (UiResource::ins) UiResource::ins->BringIn();
}
void BarOut() {
  if (UiResource::ins) UiResource::ins->DissMiss();
}

}  // namespace

// A refusal in a one-button message on the open offer's own panel. False when there is no
// one to show it to (answered without the popup): the offer then ends declined.
bool BattleAssistant::ShowRefusal(UiBase* popup, const ResultBox& box, std::function<void(Result)> closed) const {
  // True means the message is up and the offer stays open, so the caller must not close it. An
  // automatic answer gets false, since nobody would press the button.
  if (autoAnswer || !popup || !popup->gameObject().activeSelf() || !popup->myPanel) return false;
  UiMsg::Create_BringIn(PopupType::Yes, box, *popup->myPanel, std::move(closed), popup->transform().parent());
  return true;
}

void BattleAssistant::SetOfferPause(bool on) {
  // The pause handle is fetched at the first offer and kept for later ones.
  if (!offerPause_) offerPause_ = TimeHandler::Get(gameObject());
  offerPause_->set_pause(on);
}

// --- board skills ---

void BattleAssistant::UseSkillA(BattleUnit& unit) {
  SessionAssistant* session = SessionAssistant::main.get();
  if (!session) return;
  // The hold is tested before the charge, so a tap during the hold shows the toast even when the
  // skill is not ready.
  if (session->IsPuzzleHoldeByBattle()) {
    ShowSmallToast_HoldPuzzle();
    return;
  }
  if (session->bonusRoutine == RoutineState::Stop || !unit.IsSkillReady()) return;
  const int hero = unit.icharacterindex;
  // The ladybird's callback may run later, when the unit could be gone, so it holds a reference it
  // can test.
  eng::Ref<BattleUnit> user = &unit;
  // These two skills go through the session and need it to be able to wait. The other heroes place
  // a power-up through the field below, and the charge is spent only if that succeeds.
  if (hero == 2 || hero == 6) {
    if (!session->CanIWait()) {
      SessionLinks::Toast(Msg::NOT_YET());
      return;
    }
    if (hero == 2) {
      // The charge goes only once the ladybird is actually sent.
      session->LadyBridFly([user] {
        if (user) user->UseSkill();
      });
    } else {
      StartRoutine(session->ShuffleA(true), "ShuffleA");
      unit.UseSkill();
    }
    return;
  }
  if (FieldAssistant::main && FieldAssistant::main->AddPowerupB(hero)) unit.UseSkill();
}

// The board effect is tried first; if the field refuses it, the charge stays and the skill is not
// counted.
bool BattleAssistant::UseSkillByAuto(BattleUnit& unit) {
  if (!unit.IsSkillReady()) return false;
  const int hero = unit.icharacterindex;
  FieldAssistant* field = FieldAssistant::main.get();
  if (!field) return false;
  if (hero == 2 || hero == 6) {
    // Here heroes 2 and 6 act through the field, not through the session's ladybird or shuffle as
    // with a tap.
    if (!field->DestroyChipRnd(hero, true)) return false;
    if (SessionAssistant* session = SessionAssistant::main.get()) {
      ++session->eventCount;
      const bool quick = UserData::data && UserData::data->quickBattle;
      // Holds the board for the battle as a chip swap does, but not once the bonus routine has
      // begun or in quick mode.
      if (session->bonusRoutine == RoutineState::Null && !quick) set_battleRoutine_autoMode(true);
    }
  } else if (!field->AddPowerupB(hero)) {
    return false;
  }
  ++skillsByAuto;
  unit.UseSkill();
  return true;
}

void BattleAssistant::ShowSmallToast_HoldPuzzle() { HudLinks::SmallBattleToast(); }

// --- the sandglass offer ---

void BattleAssistant::BuySandglass(Kind kind, std::function<void()> onEnd) {
  if (kind == Kind::Time) ++timeOffers;
  if (kind == Kind::Turn) ++turnOffers;
  // The answer may come much later, so the kind and the callback are stored for the handlers that
  // finish the offer.
  kindForSandglass = kind;
  onEndBuySandglass = std::move(onEnd);
  SetOfferPause(true);
  BarIn();
  // Any other kind has nothing to sell. It is answered with Fail, which takes the normal closing
  // path, so onEnd still runs.
  if (kind != Kind::Time && kind != Kind::Turn) {
    OnSandglassAnswer(Result::Fail);
    return;
  }
  if (autoAnswer) {
    if (*autoAnswer != Result::Null) OnSandglassAnswer(*autoAnswer);
    return;
  }
  // A level without the offer's popup cannot ask: declined.
  if (!UiNoMore::ins) {
    OnSandglassAnswer(Result::No);
    return;
  }
  // The popup may answer after this object has gone; the reference lets the callback find that
  // out.
  eng::Ref<BattleAssistant> self = this;
  UiNoMore::ins->BringIn(kind == Kind::Turn ? NoMoreType::Move : NoMoreType::Time, [self](Result r) {
    if (self) self->OnSandglassAnswer(r);
  });
}

// Yes tries to spend a sandglass, TryAgain leaves the level, and every other answer closes the
// offer as declined.
void BattleAssistant::OnSandglassAnswer(Result answer) {
  if (answer == Result::Yes) {
    ResultBox box;
    if (GameSystem::ins) box = GameSystem::ins->UseSandglass();
    else box.SetFail(Result::Fail);
    OnSandglassSpent(box);
    return;
  }
  BarOut();
  if (answer == Result::TryAgain) {
    // The stage again: the level leaves; the session's wait is never answered.
    if (UiNoMore::ins) UiNoMore::ins->DissMiss(std::function<void()>{});
    // This path does not pass through OnSandglassOfferClosed, so the pause is lifted and the
    // callback dropped here.
    SetOfferPause(false);
    onEndBuySandglass = {};
    // Set before Quit, so the wish for a retry is already in place when the level starts to leave.
    if (MainManager::ins) MainManager::ins->inMainAfter = Result::TryAgain;
    if (SessionAssistant::main) SessionAssistant::main->Quit();
    return;
  }
  CloseSandglassOffer();
}

void BattleAssistant::OnSandglassSpent(const ResultBox& box) {
  // The extra turns or seconds are added before the offer closes, so the waiting session already
  // finds them when onEnd runs.
  if (box.isSuccess()) {
    if (SessionAssistant* session = SessionAssistant::main.get()) {
      if (kindForSandglass == Kind::Turn) session->AddExtraTurn(UiNoMore::kTurns);
      if (kindForSandglass == Kind::Time) session->AddExtraTime(float(UiNoMore::kSeconds));
    }
    if (UiResource::ins) UiResource::ins->ChangedTimeTicket();
    BarOut();
    CloseSandglassOffer();
    return;
  }
  // The refusal, then the shop; the offer stays open behind them for another answer.
  if (ShowRefusal(UiNoMore::ins.get(), box, [](Result) {
        if (GameSystem::ins) GameSystem::ins->PopUp_OpenShop();
      }))
    return;
  // The refusal could not be shown, so no further answer can come and the offer ends as declined.
  BarOut();
  CloseSandglassOffer();
}

void BattleAssistant::CloseSandglassOffer() {
  eng::Ref<BattleAssistant> self = this;
  auto closed = [self] {
    if (self) self->OnSandglassOfferClosed();
  };
  // An open popup ends the offer from its closing callback; without one the same function runs at
  // once.
  if (UiNoMore::ins && UiNoMore::ins->isOpen()) UiNoMore::ins->DissMiss(closed);
  else closed();
}

void BattleAssistant::OnSandglassOfferClosed() {
  // The turn display is refreshed only when a turn offer ends with turns left to play.
  if (kindForSandglass == Kind::Turn && SessionAssistant::main && SessionAssistant::main->turnOfHero > 0)
    SessionLinks::UpdateTurnInfo(true);
  SetOfferPause(false);
  // The callback is moved out and the member emptied before the call. If end opens another offer,
  // the callback stored by that one is not wiped afterwards.
  std::function<void()> end = std::move(onEndBuySandglass);
  onEndBuySandglass = {};
  if (end) end();
}

// --- the revive offer ---

void BattleAssistant::TryReviveHero(BattleUnit* unit, std::function<void()> onEnd) {
  onEndTryReviveHero = std::move(onEnd);
  // A living unit needs no offer: it ends at once without being counted, paused or shown. A null
  // unit stands for the party and goes on.
  if (unit && unit->isLive) {
    EndReviveOffer();
    return;
  }
  ++reviveOffers;
  reviveFor_ = unit;
  SetOfferPause(true);
  BarIn();
  if (autoAnswer) {
    if (*autoAnswer != Result::Null) OnReviveAnswer(*autoAnswer);
    return;
  }
  if (!UiRevive::ins) {
    OnReviveAnswer(Result::No);
    return;
  }
  eng::Ref<BattleAssistant> self = this;
  // The popup gets two callbacks: one for each answer, and one that ends the offer when the popup
  // has closed.
  UiRevive::ins->BringIn(
      unit,
      [self](Result r) {
        if (self) self->OnReviveAnswer(r);
      },
      [self] {
        if (self) self->EndReviveOffer();
      });
}

std::vector<int> BattleAssistant::ReviveChoice() const {
  // The player's choice can be read only while the popup is open, so it is fetched before the
  // offer is closed.
  if (UiRevive::ins && UiRevive::ins->isOpen()) return UiRevive::ins->GetReviveWantHeros();
  // Answered without the popup: what it would have checked.
  std::vector<int> heroes;
  if (!UnitManager::ins) return heroes;
  // With heroes 1 and 4 dead, an offer for unit 4 gives just 4, while one for the party gives
  // both.
  for (int hero : UnitManager::ins->GetDeadHeros())
    if (!reviveFor_ || reviveFor_->icharacterindex == hero) heroes.push_back(hero);
  return heroes;
}

void BattleAssistant::OnReviveAnswer(Result answer) {
  if (answer != Result::Yes) {
    BarOut();
    CloseReviveOffer();
    return;
  }
  // The same list is paid for and then revived, so both steps cover the same heroes.
  const std::vector<int> heroes = ReviveChoice();
  ResultBox box;
  if (GameSystem::ins) box = GameSystem::ins->ReviveHeros(heroes);
  else box.SetFail(Result::Fail);
  if (box.isSuccess()) {
    ReviveHero(heroes);
    if (UiResource::ins) UiResource::ins->ChangedHeart();
    BarOut();
    CloseReviveOffer();
    return;
  }
  // After a shown refusal the popup stays open, and the player can answer again.
  if (ShowRefusal(UiRevive::ins.get(), box, {})) return;
  BarOut();
  CloseReviveOffer();
}

void BattleAssistant::CloseReviveOffer() {
  // The popup's closing handler ends the offer; without an open popup it ends here.
  if (UiRevive::ins && UiRevive::ins->isOpen()) UiRevive::ins->DissMiss();
  else EndReviveOffer();
}

void BattleAssistant::EndReviveOffer() {
  reviveFor_.Reset();
  // Without this test, ending at once for a living unit could create a pause handle that was never
  // needed.
  if (offerPause_) SetOfferPause(false);
  std::function<void()> end = std::move(onEndTryReviveHero);
  // Emptied before the call for the same reason as in the sandglass offer: end may start a new
  // one.
  onEndTryReviveHero = {};
  if (end) end();
}

void BattleAssistant::ReviveHero(const std::vector<int>& heroes) {
  if (UnitManager::ins)
    for (int hero : heroes)
      if (BattleUnit* unit = UnitManager::ins->GetHero(hero); unit && !unit->isLive) unit->In_Revive();
  // Raised once for the whole list, not per hero, and also when no unit had to be revived.
  if (onRevive.Count() > 0) onRevive.Invoke();
}

}  // namespace game
