#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/app/Result.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/BattleTypes.h"
#include "game/ui/StaticEvent.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BattleUnit;
class EnemyAtkTimer;

// Directs the fight beside the board: one routine for the whole level brings the fighting
// pair forward, lets the monster strike on its timer's turns and lets heroes with banked
// points strike. In the normal mode it holds the board while units act; in the quick mode
// the fight runs alongside play.
class BattleAssistant : public eng::Component {
 public:
  static eng::Ref<BattleAssistant> main;
  // The board must stay quiet this long before the battle acts.
  static constexpr float kBoardQuietTime = 0.4f;

  eng::Ref<eng::Transform> tnGround;
  eng::Ref<EnemyAtkTimer> enemyAtkTimer;
  eng::Vector3 _posBackupForGround;
  StaticEvent<> onRevive;
  StaticEvent<> onMonsterChanged;
  std::string clipTargetIsReached;
  std::string clipYouWin;
  std::deque<UnitType> listFighterInterupt;
  std::vector<int> skillReadyHeros;
  Kind kindForSandglass = Kind::Null;
  std::function<void()> onEndBuySandglass;
  std::function<void()> onEndTryReviveHero;
  // Monster id -> face sprite name of the level's monsters.
  std::map<int, std::string> dicMonsterFace;

  BattleHooks& hooks() const { return *hooks_; }
  void SetHooks(std::shared_ptr<BattleHooks> hooks);

  // --- Set-up and end ---
  void InitA();
  void LoadMonsterFace();
  void ReleaseMonsterFace() { dicMonsterFace.clear(); }
  void PlayBattleRoutine();
  void StopBattleRoutine();
  bool IsRoutineRunning() const { return routine_.IsRunning(); }

  // --- Hold flag ---
  bool battleRoutine_autoMode() const { return pBattleRoutine; }
  void set_battleRoutine_autoMode(bool on) { pBattleRoutine = on; }
  void ChipSwap();

  // --- Turn queue and skill-ready list ---
  void InsertTurnInterupt() { listFighterInterupt.push_back(UnitType::Enemy); }
  UnitType PopUpFighterInterupt();
  bool EnemyHasAttack() const { return !listFighterInterupt.empty(); }
  bool IsSkillReady(int heroIdx) const;
  void AddToSkillReady(int heroIdx);
  void RevSkillReady(int heroIdx);
  void ClearSkillReadyHeros() { skillReadyHeros = {}; }

  // --- Targets ---
  static BattleUnit* GetTarget(const BattleUnit& unit);
  // Beside the target on the attacker's side, a little above it and in front of it.
  static eng::Vector3 GetHitPosition(eng::Random& random, eng::Vector3 me, eng::Vector3 target);

  void PlaySound_TargetIsReached() const;
  void PlaySound_YouWin() const;

  // Some unit is busy, or a living monster has a turn queued against a living hero, or a
  // hero has points to spend on it.
  bool HasSomeAction() const;

  // --- Offers and auto play's skills: stand-ins until the offer popups and board skills ---
  // The offers answer standInAnswer at once (declined unless a test says otherwise; Null
  // keeps an offer open, its end in heldEnd) and count how often each was asked.
  Result standInAnswer = Result::No;
  std::function<void()> heldEnd;
  int timeOffers = 0;
  int turnOffers = 0;
  int reviveOffers = 0;
  int skillsByAuto = 0;
  // The sandglass offer: Yes spends one for 60 s or 5 turns; every answer but a retry,
  // which leaves the level, ends with onEnd.
  void BuySandglass(Kind kind, std::function<void()> onEnd);
  // The revive offer for a dead unit, or for the party when unit is null.
  void TryReviveHero(BattleUnit* unit, std::function<void()> onEnd);
  // Auto play's use of a hero's skill; true when it was used.
  bool UseSkillByAuto(BattleUnit& unit);

 protected:
  void Awake() override;
  void OnDisable() override { pBattleRoutine = false; }

 private:
  static bool QuickOption();
  static bool TimeLimited();
  eng::Routine WaitForBoard();
  eng::Routine WaitUnits();
  eng::Routine Run_PlayBattleRoutineCo();
  eng::Routine Run_PlayBattleRoutineCo_Quick();
  // One cycle's fighting steps, from bringing the fighting hero forward to its attack.
  eng::Routine FightSteps(bool quick);
  eng::Routine EndOverlay();
  bool WorkPending() const;

  std::shared_ptr<BattleHooks> hooks_ = std::make_shared<BattleHooks>();
  eng::RoutineHandle routine_;
  bool pBattleRoutine = false;
};

}  // namespace game
