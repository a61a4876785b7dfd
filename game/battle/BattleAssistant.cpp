/*
 * Drives the fight as a coroutine on this component. PlayBattleRoutine picks the normal or the
 * quick loop, and both repeat FightSteps, which takes a queued monster turn from
 * listFighterInterupt and then lets a hero with points in ScoreToDamage strike. The normal loop
 * also raises and lowers the overlay and clears the hold flag pBattleRoutine that ChipSwap sets.
 * Units act over several frames, so the steps wait for them and test UnitManager::ins again
 * afterwards.
 */
#include "game/battle/BattleAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/audio/AudioAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/EnemyAtkTimer.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/UnitManager.h"
#include "game/data/ItemDic.h"
#include "game/player/UserData.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>

namespace game {

eng::Ref<BattleAssistant> BattleAssistant::main;

// Without a session this is false, so WaitForBoard keeps waiting.
bool BattleHooks::CanIBattle() const { return SessionAssistant::main && SessionAssistant::main->CanIBattle(); }

bool BattleHooks::IsBattleOverlayUp() const {
  // With a session its own flag is the truth; overlayUp_ counts only without one, and the start
  // and stop calls below split the same way.
  return SessionAssistant::main ? SessionAssistant::main->fakeShuffleActive2 : overlayUp_;
}

void BattleHooks::StartBattleOverlay() {
  if (SessionAssistant::main) SessionAssistant::main->StartShuffleFake();
  else overlayUp_ = true;
}

void BattleHooks::StopBattleOverlay() {
  if (SessionAssistant::main) SessionAssistant::main->StopShuffleFake();
  else overlayUp_ = false;
}

void BattleAssistant::Awake() {
  main = this;
  if (tnGround) _posBackupForGround = tnGround->position();
  // A timer set beforehand wins, then one already on the object, and only then is a new one added.
  if (!enemyAtkTimer) {
    enemyAtkTimer = gameObject().GetComponent<EnemyAtkTimer>();
    if (!enemyAtkTimer) enemyAtkTimer = gameObject().AddComponent<EnemyAtkTimer>();
  }
  onRevive.Add(nullptr, [] {});
  onMonsterChanged.Add(nullptr, [] {});
}

void BattleAssistant::SetHooks(std::shared_ptr<BattleHooks> hooks) {
  // A null argument brings back the default hooks, so hooks_ is never null and can be used without
  // a test.
  hooks_ = hooks ? std::move(hooks) : std::make_shared<BattleHooks>();
}

// Missing user data counts as quick, so the quick loop is chosen and ChipSwap sets no hold.
bool BattleAssistant::QuickOption() { return !UserData::data || UserData::data->quickBattle; }

bool BattleAssistant::TimeLimited() { return LevelProfile::main && LevelProfile::main->limitation == Limitation::Time; }

// --- Set-up and end ---

void BattleAssistant::InitA() {
  if (ScoreToDamage::ins) ScoreToDamage::ins->ZeroScore();
  LoadMonsterFace();
}

void BattleAssistant::LoadMonsterFace() {
  dicMonsterFace.clear();
  if (!UnitManager::ins) return;
  for (BattleUnit* u : UnitManager::ins->GetEnemyAll()) {
    // Several monsters may share an id; the first one fills the entry. An id without a table row
    // gets no entry.
    if (dicMonsterFace.count(u->icharacterindex)) continue;
    if (const ItemNormalMonster* row = ItemDic::dicNormalMonster().Find(u->icharacterindex))
      dicMonsterFace[u->icharacterindex] = "Icon/MonsterFace/" + row->iiconindex;
  }
}

void BattleAssistant::PlayBattleRoutine() {
  if (UnitManager::ins) UnitManager::ins->OnStartBattle();
  // The old loop is stopped first, so two loops never take from the same turn queue.
  routine_.Stop();
  routine_ = QuickOption() ? StartRoutine(Run_PlayBattleRoutineCo_Quick(), "BattleAssistant.Quick")
                           : StartRoutine(Run_PlayBattleRoutineCo(), "BattleAssistant.Normal");
  // With no monster there is nothing to time.
  if (TimeLimited() && enemyAtkTimer) enemyAtkTimer->PlayAtkTimer();
}

void BattleAssistant::StopBattleRoutine() {
  routine_.Stop();
  if (enemyAtkTimer) enemyAtkTimer->Stop();
  ReleaseMonsterFace();
  ClearSkillReadyHeros();
  // The stopped loop can no longer lower the hold, so it is lowered here.
  pBattleRoutine = false;
}

// --- Hold flag ---

void BattleAssistant::ChipSwap() {
  // Only the normal loop lowers the flag again, once the board is quiet and no work is pending. In
  // quick mode nothing in the loop would clear it, hence the early return.
  if (hooks_->IsBonusStarted() || QuickOption()) return;
  pBattleRoutine = true;
}

// --- Queue and skill-ready list ---

UnitType BattleAssistant::PopUpFighterInterupt() {
  // An empty queue gives Null, so FightSteps can pop each cycle without testing first.
  if (listFighterInterupt.empty()) return UnitType::Null;
  UnitType t = listFighterInterupt.front();
  listFighterInterupt.pop_front();
  return t;
}

bool BattleAssistant::IsSkillReady(int heroIdx) const {
  return std::find(skillReadyHeros.begin(), skillReadyHeros.end(), heroIdx) != skillReadyHeros.end();
}

void BattleAssistant::AddToSkillReady(int heroIdx) {
  // A hero stands in the list at most once, however often it is reported ready.
  if (!IsSkillReady(heroIdx)) skillReadyHeros.push_back(heroIdx);
}

void BattleAssistant::RevSkillReady(int heroIdx) { std::erase(skillReadyHeros, heroIdx); }

// --- Targets and sounds ---

BattleUnit* BattleAssistant::GetTarget(const BattleUnit& unit) {
  return UnitManager::ins ? UnitManager::ins->GetEnemy(unit) : nullptr;
}

eng::Vector3 BattleAssistant::GetHitPosition(eng::Random& random, eng::Vector3 me, eng::Vector3 target) {
  // The hit point lies on the attacker's side: with me.x = 2 and target.x = 5 it falls between 4.4
  // and 4.8, with me.x = 8 between 5.2 and 5.6. Equal x values take the right-hand side.
  const float r1 = target.x > me.x ? random.Range(-0.6f, -0.2f) : random.Range(0.2f, 0.6f);
  const float r2 = random.Range(0.1f, 0.3f);
  return {target.x + r1, target.y + r2, target.z - 0.1f};
}

void BattleAssistant::PlaySound_TargetIsReached() const {
  if (!clipTargetIsReached.empty()) AudioAssistant::Shot(clipTargetIsReached);
}

void BattleAssistant::PlaySound_YouWin() const {
  if (!clipYouWin.empty()) AudioAssistant::Shot(clipYouWin);
}

bool BattleAssistant::HasSomeAction() const {
  if (BattleUnit::HasAction()) return true;
  const UnitManager* um = UnitManager::ins.get();
  // Banked points and queued turns count for nothing once no living monster is left.
  if (!um || um->GetLiveEnemyCount() == 0) return false;
  // A turn queued against no living hero is never taken; it must not stop the offers.
  if (EnemyHasAttack() && um->GetCountLiveHero() > 0) return true;
  return ScoreToDamage::ins && !ScoreToDamage::ins->GetListAtkHero().empty();
}

// --- The routine ---

eng::Routine BattleAssistant::WaitForBoard() {
  auto quiet = [this] { return hooks_->CanIBattle(); };
  co_await eng::WaitHeldFor(quiet, kBoardQuietTime);
}

eng::Routine BattleAssistant::WaitUnits() {
  co_await eng::WaitWhile{[] { return BattleUnit::HasAction(); }};
}

// Tells the normal loop whether to hold the board for the next cycle. Unlike HasSomeAction it
// counts a queued turn even with no living hero, and also a fighting unit that has died or a hero
// standing at the back, since FightSteps may have to bring someone forward.
bool BattleAssistant::WorkPending() const {
  if (BattleUnit::HasAction() || EnemyHasAttack()) return true;
  const UnitManager* um = UnitManager::ins.get();
  if (!um) return false;
  BattleUnit* hero = um->GetFightingHero();
  if (hero && (!hero->isLive || hero->isAtFieldBack())) return true;
  BattleUnit* monster = um->GetFightingEnemy();
  if (monster && !monster->isLive) return true;
  return ScoreToDamage::ins && !ScoreToDamage::ins->GetListAtkHero().empty();
}

eng::Routine BattleAssistant::EndOverlay() {
  hooks_->StopBattleOverlay();
  hooks_->BannerOut();
  // The overlay may stay up for a while after the stop call, so callers go on only when it has
  // really gone.
  co_await eng::WaitWhile{[this] { return hooks_->IsBattleOverlayUp(); }};
}

eng::Routine BattleAssistant::Run_PlayBattleRoutineCo() {
  co_await eng::NextFrame{};
  for (;;) {
    if (!UnitManager::ins) co_return;
    if (UnitManager::ins->IsEnemyAllDead()) {
      if (hooks_->IsBattleOverlayUp()) {
        // The loop ends here, so no later cycle could lower the overlay or release the hold.
        co_await EndOverlay();
        pBattleRoutine = false;
      }
      co_return;
    }
    co_await WaitForBoard();
    if (WorkPending()) {
      if (!hooks_->IsBattleOverlayUp()) {
        // Points win over a queued turn in this first text. With both present the banner opens
        // with Atk, and FightSteps changes it to Def when the monster's turn comes first.
        const bool points = ScoreToDamage::ins && !ScoreToDamage::ins->GetListAtkHero().empty();
        hooks_->SetBannerText(points ? BattleHooks::Banner::Atk
                                     : EnemyHasAttack() ? BattleHooks::Banner::Def : BattleHooks::Banner::Battle);
        hooks_->BannerIn();
        hooks_->StartBattleOverlay();
      }
    } else {
      if (hooks_->IsBattleOverlayUp()) co_await EndOverlay();
      // Cleared after EndOverlay, so the hold outlasts the overlay.
      pBattleRoutine = false;
    }
    // Runs even with nothing pending, because the steps also bring the first fighters forward.
    co_await FightSteps(false);
  }
}

eng::Routine BattleAssistant::Run_PlayBattleRoutineCo_Quick() {
  co_await eng::NextFrame{};
  for (;;) {
    // The quick loop waits for the units alone and uses neither the overlay nor the hold flag.
    co_await WaitUnits();
    if (!UnitManager::ins || UnitManager::ins->IsEnemyAllDead()) co_return;
    co_await FightSteps(true);
  }
}

// The order is fixed: fighting hero, next monster, one monster turn, one hero strike. The manager
// is held as a plain reference, so after a wait UnitManager::ins is tested before um is used
// again.
eng::Routine BattleAssistant::FightSteps(bool quick) {
  UnitManager& um = *UnitManager::ins;
  eng::Random& random = world().gameplayRandom();

  // The fighting hero.
  BattleUnit* hero = um.GetFightingHero();
  // An index of -1 means that no hero is fighting. A missing or dead hero is replaced by a random
  // living one, who must finish stepping in before anything else happens.
  if (um.fightingCharIdx == -1 || !hero || !hero->isLive) {
    um.fightingCharIdx = um.GetLiveHeroRnd();
    if (BattleUnit* next = um.GetFightingHero()) {
      next->In_Show();
      co_await WaitUnits();
    if (!UnitManager::ins) co_return;
    }
  } else if (hero->isAtFieldBack()) {
    hero->In_Show();
    co_await WaitUnits();
    if (!UnitManager::ins) co_return;
  }
  if (um.fightingCharIdx == -1) {
    // No hero can be attacked: the queued turns would never be taken.
    if (!listFighterInterupt.empty()) {
      listFighterInterupt.clear();
      if (enemyAtkTimer && TimeLimited()) enemyAtkTimer->PlayAtkTimer();
    }
    // Gives up a frame before returning; the quick loop could otherwise go round again without
    // ever pausing.
    co_await eng::NextFrame{};
    co_return;
  }

  // The next monster steps forward.
  BattleUnit* monster = um.GetFightingEnemy();
  // Monsters come in list order, one per cycle. With three of them, index 1 may move to 2, but
  // index 2 stays because 3 is past the end.
  if ((!monster || !monster->isLive) && um.GetLiveEnemyCount() > 0 &&
      um.fightingEnemyIdxA + 1 < int(um.enemyBattleUnits.size())) {
    ++um.fightingEnemyIdxA;
    // Raised after the index has moved, so a listener asking for the fighting enemy gets the
    // newcomer.
    onMonsterChanged.Invoke();
    eng::Ref<BattleUnit> next = um.GetFightingEnemy();
    if (next) {
      next->In_Show();
      if (TimeLimited() && enemyAtkTimer) enemyAtkTimer->PlayAtkTimer();
      // Waits for this monster only, whereas WaitUnits waits for all units. The wait also ends
      // when the reference no longer holds a unit.
      auto busy = [&next] { return next && next->action(); };
      co_await eng::WaitWhile{busy};
    }
  }

  // The monster's turn.
  if (PopUpFighterInterupt() != UnitType::Enemy) {
    if (!quick) hooks_->BannerOut();
    co_await WaitUnits();
    if (!UnitManager::ins) co_return;
  } else {
    if (!QuickOption()) co_await WaitForBoard();
  if (!UnitManager::ins) co_return;
    if (!quick) {
      hooks_->SetBannerText(BattleHooks::Banner::Def);
      hooks_->BannerIn();
    }
    eng::Ref<BattleUnit> attacker = um.GetFightingEnemy();
    if (attacker && attacker->isLive) {
      auto busy = [&attacker] { return attacker && attacker->action(); };
      attacker->In_Attack(false);
      co_await eng::WaitWhile{busy};
      // The return to idle can be an action too, so the same wait follows it.
      if (attacker) attacker->In_Idle();
      co_await eng::WaitWhile{busy};
    }
    if (!quick) hooks_->BannerOut();
    co_await WaitUnits();
    if (!UnitManager::ins) co_return;
  }

  // A hero with points strikes.
  std::vector<int> candidates;
  // Points of heroes who are not alive are left out; only living heroes can be picked to strike.
  if (ScoreToDamage::ins) {
    const std::vector<int> live = um.GetLiveHeros();
    for (int h : ScoreToDamage::ins->GetListAtkHero())
      if (std::find(live.begin(), live.end(), h) != live.end()) candidates.push_back(h);
  }
  BattleUnit* target = um.GetFightingEnemy();
  if (candidates.empty() || !target || !target->isLive) {
    co_await eng::NextFrame{};
    co_return;
  }
  std::vector<int> ready;
  for (int h : candidates)
    if (IsSkillReady(h)) ready.push_back(h);
  // Heroes with a ready skill go first: with points on 1, 3 and 5 and only 3 ready, the choice
  // shrinks to 3.
  if (!ready.empty()) candidates = ready;
  // A fighting hero who is among the candidates stays, which spares a change. Otherwise a random
  // candidate takes over and the previous hero hides before the strike.
  if (std::find(candidates.begin(), candidates.end(), um.fightingCharIdx) == candidates.end()) {
    const int previous = um.fightingCharIdx;
    um.fightingCharIdx = candidates[size_t(random.Range(0, int(candidates.size())))];
    if (previous != -1 && previous != um.fightingCharIdx)
      if (BattleUnit* old = um.GetHero(previous)) {
        old->In_Hide();
        co_await WaitUnits();
    if (!UnitManager::ins) co_return;
      }
  }

  if (!QuickOption()) co_await WaitForBoard();
  if (!UnitManager::ins) co_return;
  if (!quick) {
    hooks_->SetBannerText(BattleHooks::Banner::Atk);
    hooks_->BannerIn();
  }
  eng::Ref<BattleUnit> striker = um.GetFightingHero();
  if (!striker) co_return;
  // The ready mark is read before it is removed: it decides the kind of attack, and removing it
  // keeps the next strike from being a skill again.
  const bool skill = IsSkillReady(striker->icharacterindex);
  if (skill) RevSkillReady(striker->icharacterindex);
  striker->In_Attack(skill);
  co_await WaitUnits();
    if (!UnitManager::ins) co_return;
  if (!quick) hooks_->BannerOut();
  // The striker is tested again because it may have gone during the wait.
  if (striker) striker->In_Idle();
  co_await WaitUnits();
    if (!UnitManager::ins) co_return;
  co_await eng::NextFrame{};
}

}  // namespace game
