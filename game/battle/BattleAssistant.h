#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "game/app/Result.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/BattleTypes.h"
#include "game/data/TimeHandler.h"
#include "game/ui/StaticEvent.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BattleUnit;
class EnemyAtkTimer;
class TimeHandler;
class UiBase;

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

  // --- Board skills, the sandglass and revive offers ---
  // How offers are answered. Unset: by the player through the offer's popup (declined at once
  // in a level without one). Set: at once with that answer and no popup, for headless runs (the
  // bot declines with No); Null keeps the offer open.
  std::optional<Result> autoAnswer;
  // How often each offer was made.
  int timeOffers = 0;
  int turnOffers = 0;
  int reviveOffers = 0;
  int skillsByAuto = 0;

  // A hero icon's tap: the hero's board skill (a power-up, the ladybird or the shuffle).
  void UseSkillA(BattleUnit& unit);
  // Auto play's use of a hero's skill; true when it was used.
  bool UseSkillByAuto(BattleUnit& unit);
  void ShowSmallToast_HoldPuzzle();
  // The sandglass offer: Yes spends one for 60 s or 5 turns; every answer but a retry, which
  // leaves the level, ends with onEnd once the offer has closed.
  void BuySandglass(Kind kind, std::function<void()> onEnd);
  // The revive offer for a dead unit, or for the party when unit is null; onEnd once it closed.
  void TryReviveHero(BattleUnit* unit, std::function<void()> onEnd);
  void ReviveHero(const std::vector<int>& heroes);
  bool offerPaused() const { return offerPause_ && offerPause_->pause(); }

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

  void SetOfferPause(bool on);
  bool ShowRefusal(UiBase* popup, const ResultBox& box, std::function<void(Result)> closed) const;
  void OnSandglassAnswer(Result answer);
  void OnSandglassSpent(const ResultBox& box);
  void CloseSandglassOffer();
  void OnSandglassOfferClosed();
  std::vector<int> ReviveChoice() const;
  void OnReviveAnswer(Result answer);
  void CloseReviveOffer();
  void EndReviveOffer();

  std::shared_ptr<BattleHooks> hooks_ = std::make_shared<BattleHooks>();
  eng::Ref<TimeHandler> offerPause_;
  eng::Ref<BattleUnit> reviveFor_;
  eng::RoutineHandle routine_;
  bool pBattleRoutine = false;
};

}  // namespace game
