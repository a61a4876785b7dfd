#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ui/StaticEvent.h"

namespace game {

class BattleUnit;

// The fighting monster's attack timer: it fills over the monster's attack time and then
// queues one enemy turn, and waits for that attack before it fills again.
class EnemyAtkTimer : public eng::Component {
 public:
  StaticEvent<> onFullEnemyTimer, onDeadEnemy, onInitEnemyTimer, onUseGauge;
  StaticEvent<float> onUpdateEnemyTimer;
  bool useEvent = false;
  float elapsedTime = 0;
  bool isPause = false;
  int enemyIndex = -1;
  eng::Ref<BattleUnit> enemy;

  // Times the fighting monster, from 0; nothing when there is none.
  void PlayAtkTimer();
  void Stop();
  void Reset() { elapsedTime = 0; }
  void Pause() { isPause = true; }
  void UnPause() { isPause = false; }
  bool IsRunning() const { return timer_.IsRunning(); }
  float AttackTime() const;

 protected:
  void Awake() override;
  void OnDisable() override { Stop(); }

 private:
  // One timer at a time: starting it again restarts it.
  void StartTimer();
  void Unsubscribe();
  void OnEnemyDie();
  void OnEnemyAttackEnd() { StartTimer(); }
  void OnUseGauge() { onInitEnemyTimer.Invoke(); }
  eng::Routine TimerRoutine();

  eng::RoutineHandle timer_;
};

}  // namespace game
