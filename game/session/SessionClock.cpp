// The level clock, hero turns, the offers to go on and auto play.
#include "engine/core/World.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/board/Chip.h"
#include "game/board/Utils.h"
#include "game/data/ItemStage.h"
#include "game/data/Msg.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/session/SessionAssistant.h"
#include "game/session/SessionLinks.h"

#include <algorithm>

namespace game {

void SessionAssistant::ForceToTimeLimitation() {
  LevelProfile* p = LevelProfile::main.get();
  if (!p || p->limitation != Limitation::Moves) return;
  // Written into the shared profile: later plays of the level keep the stage's own limit.
  p->limitation = Limitation::Time;
  // The same number goes into duration and timeLeft, so GetResource starts at 60 / 60 = 1.
  p->duration = 60;
  timeLeft = 60;
}

void SessionAssistant::RestTurnOfHero() {
  const ItemStage* stage = SessionLinks::Selected();
  const int turns = stage ? stage->iturnlimit : 0;
  turnOfHero = turns > 0 ? turns : 5;
}

void SessionAssistant::UseTurn() {
  --turnOfHero;
  SessionLinks::UpdateTurnInfo(true);
}

void SessionAssistant::AddExtraTime(float seconds) {
  if (isPlaying) timeLeft += seconds;
}

void SessionAssistant::AddExtraTurn(int turns) {
  if (isPlaying) turnOfHero += turns;
}

// The share of the limit still left: 15 of 60 seconds gives 0.25. Extra time can lift it above 1,
// and no profile or another kind of limit reads as 1.
float SessionAssistant::GetResource() const {
  const LevelProfile* p = LevelProfile::main.get();
  if (!p) return 1;
  if (p->limitation == Limitation::Time) return timeLeft / static_cast<float>(p->duration);
  if (p->limitation == Limitation::Moves) return static_cast<float>(movesCount_) / static_cast<float>(p->moveCount);
  return 1;
}

bool SessionAssistant::AnyChipDestroying() const {
  for (Chip* c : world().FindObjectsOfType<Chip>())
    if (c->destroying()) return true;
  return false;
}

void SessionAssistant::AutoUseSandglass() {
  UserData* u = UserData::data.get();
  if (!u || !u->autoUseTime || turnOfHero > 0 || u->timeTicket < 1 || !GameSystem::ins) return;
  // A refusal leaves turnOfHero as it was, and the caller goes on to its own offer.
  if (!GameSystem::ins->UseSandglass().isSuccess()) return;
  AddExtraTurn(5);
  SessionLinks::Toast(std::string(Msg::AutoUseSandglass));
  SessionLinks::UpdateTurnInfo(true);
}

// Before an offer: a quiet board for a second, no chip going, the battle idle, a second more.
eng::Routine SessionAssistant::OfferWait() {
  auto quiet = [this] { return CanIWaitWithBattle(); };
  do {
    co_await Utils::WaitFor(quiet, 1.0f);
  } while (AnyChipDestroying());
  while (BattleAssistant::main && BattleAssistant::main->HasSomeAction()) co_await eng::WaitSeconds{0.2f};
  co_await eng::WaitSeconds{1.0f};
}

// Unless the enemies are down by then, the offer opens and the clock waits for its end.
eng::Routine SessionAssistant::Offer(OfferKind kind) {
  co_await OfferWait();
  if (reachedTheTarget) co_return;
  // Raised before the battle is called, so an onEnd that fires at once is not overwritten and the
  // loop below can end.
  wait = true;
  // Lowers the flag however the coroutine ends, including when it is destroyed in mid-wait.
  eng::ScopeExit clear([this] { wait = false; });
  std::function<void()> onEnd = [this] { wait = false; };
  BattleAssistant* battle = BattleAssistant::main.get();
  if (!battle) onEnd();
  else if (kind == OfferKind::Time) battle->BuySandglass(Kind::Time, onEnd);
  else if (kind == OfferKind::Turn) battle->BuySandglass(Kind::Turn, onEnd);
  else battle->TryReviveHero(nullptr, onEnd);
  while (wait) co_await eng::WaitSeconds{0.5f};
}

// Runs the main clock in passes of one counted second. An offer that restores time, turns or
// heroes lets the next pass begin; otherwise the test at the top of the loop ends it.
eng::Routine SessionAssistant::TimeLimitation() {
  outOfLimit = false;
  float gathered = 0;
  float tick = 0.1f;
  const auto liveHeroes = [] { return UnitManager::ins ? UnitManager::ins->GetCountLiveHero() : 0; };
  for (;;) {
    const int liveHero = UnitManager::ins ? UnitManager::ins->GetLiveHeroRnd() : -1;
    if (liveHero < 1 || timeLeft <= 0 || targetRoutineIsOverA || turnOfHero <= 0) break;
    gathered = 0;
    tick = 0.1f;
    // With a 0.1 tick a pass needs ten counted ticks; held ticks add nothing, so a pass can last
    // much longer than a second.
    while (gathered < 1) {
      co_await eng::WaitSeconds{tick};
      // Only time the player could act counts: never while paused, slowed, locked or held.
      if (world().time().timeScale == 1.0f && !timeLock &&
          !(BattleAssistant::main && BattleAssistant::main->battleRoutine_autoMode()))
        gathered += tick;
    }
    timeLeft = std::max(timeLeft - gathered, 0.0f);
    if (timeLeft <= 5) SessionLinks::Shot("TimeWarrning");
    if (timeLeft <= 0) co_await Offer(OfferKind::Time);
    // Tried before the turn offer: if it adds turns, the purchase below is skipped.
    AutoUseSandglass();
    if (turnOfHero <= 0) co_await Offer(OfferKind::Turn);
    if (liveHeroes() == 0) co_await Offer(OfferKind::Revive);
  }
  {
    // The end is announced only on a still board, because AutoRoutineA reads
    // limitationRoutineIsOver to decide when to stop.
    auto quiet = [this] { return CanIWait(); };
    co_await Utils::WaitFor(quiet, 1.0f);
  }
  // Stays false when the loop ended for lack of turns or heroes with time still on the clock.
  if (timeLeft <= 0) outOfLimit = true;
  limitationRoutineIsOver = true;
}

// Looks about once a second for a hero with a ready skill and plays it. The party is read once, at
// the start, so the references are tested again before use.
eng::Routine SessionAssistant::AutoRoutineA() {
  std::vector<eng::Ref<BattleUnit>> heroes;
  if (UnitManager::ins)
    for (BattleUnit* h : UnitManager::ins->GetHeroAll()) heroes.emplace_back(h);
  for (;;) {
    co_await eng::WaitSeconds{1.0f};
    if (suffleActive || isBonusIntroTime) continue;
    if (limitationRoutineIsOver && bonusRoutine == RoutineState::Stop) {
      SessionLinks::StopAutoPlay();
      co_return;
    }
    eng::Ref<BattleUnit> ready;
    for (const eng::Ref<BattleUnit>& h : heroes)
      if (h && h->IsSkillReady()) {
        ready = h;
        break;
      }
    if (!ready || turnOfHero <= 0) continue;
    while (!CanIWait()) co_await eng::WaitSeconds{0.2f};
    // Checked again because the wait above gives the hero time to disappear or use the skill.
    if (!ready || !ready->IsSkillReady() || !BattleAssistant::main || !BattleAssistant::main->UseSkillByAuto(*ready))
      continue;
    const bool quick = UserData::data && UserData::data->quickBattle;
    // Outside quick battle this holds the clock, as TimeLimitation counts no tick while the flag
    // is set.
    if (bonusRoutine == RoutineState::Null && !quick) BattleAssistant::main->set_battleRoutine_autoMode(true);
    ++eventCount;
    UseTurn();
  }
}

}  // namespace game
