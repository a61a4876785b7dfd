/*
 * Counts up each frame for the fighting enemy and reports the progress as a fraction from 0 to 1.
 * PlayAtkTimer picks the enemy and listens to its death, attack start and attack end; TimerRoutine
 * then counts, asks the battle for a turn when full and ends. The next count begins from the
 * enemy's attack end, so the cycle depends on those listeners staying in place.
 */
#include "game/battle/EnemyAtkTimer.h"

#include "engine/core/GameObject.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/rules/GameSystem.h"

#include <algorithm>

namespace game {

void EnemyAtkTimer::Awake() {
  for (auto* e : {&onFullEnemyTimer, &onDeadEnemy, &onInitEnemyTimer, &onUseGauge}) e->Add(nullptr, [] {});
  onUpdateEnemyTimer.Add(nullptr, [](float) {});
}

float EnemyAtkTimer::AttackTime() const { return UnitManager::GetAtkTime(enemyIndex); }

void EnemyAtkTimer::PlayAtkTimer() {
  BattleUnit* monster = UnitManager::ins ? UnitManager::ins->GetFightingEnemy() : nullptr;
  if (!monster) return;
  // The old enemy must lose its listeners before the reference is overwritten, as Unsubscribe
  // works on the stored one. For the same enemy useEvent stays set, so nothing is added twice.
  if (enemy.get() != monster) Unsubscribe();
  enemy = monster;
  enemyIndex = monster->icharacterindex;
  if (!useEvent) {
    useEvent = true;
    monster->onDie.Add(this, [this](BattleUnit*) { OnEnemyDie(); });
    monster->onAttackEnd.Add(this, [this] { OnEnemyAttackEnd(); });
    monster->onAttackStart.Add(this, [this] { OnUseGauge(); });
  }
  StartTimer();
}

void EnemyAtkTimer::StartTimer() {
  timer_.Stop();
  if (!gameObject().activeInHierarchy()) return;
  timer_ = StartRoutine(TimerRoutine(), "EnemyAtkTimer");
}

void EnemyAtkTimer::Stop() {
  timer_.Stop();
  Unsubscribe();
}

void EnemyAtkTimer::Unsubscribe() {
  if (useEvent && enemy) {
    enemy->onDie.Remove(this);
    enemy->onAttackEnd.Remove(this);
    enemy->onAttackStart.Remove(this);
  }
  useEvent = false;
}

void EnemyAtkTimer::OnEnemyDie() {
  timer_.Stop();
  Unsubscribe();
  onDeadEnemy.Invoke();
}

eng::Routine EnemyAtkTimer::TimerRoutine() {
  const float atkTime = AttackTime();
  elapsedTime = 0;
  onInitEnemyTimer.Invoke();
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  for (;;) {
    co_await eng::NextFrame{};
    const bool held = BattleAssistant::main && BattleAssistant::main->battleRoutine_autoMode();
    // A held frame adds no time but still reports the unchanged fraction below.
    if (!isPause && !GameSystem::ladyBirdTime && !held) elapsedTime += time.deltaTime;
    // With an attack time of 4 and 3 seconds counted this gives 0.75; the clamp makes an
    // overshooting last frame report exactly 1.
    const float fraction = std::clamp(elapsedTime / atkTime, 0.0f, 1.0f);
    onUpdateEnemyTimer.Invoke(fraction);
    if (fraction >= 1) {
      if (BattleAssistant::main) BattleAssistant::main->InsertTurnInterupt();
      onFullEnemyTimer.Invoke();
      co_return;
    }
  }
}

}  // namespace game
