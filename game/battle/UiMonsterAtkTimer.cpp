/*
 * Turns an enemy attack timer's events into a gauge fill and clips. BringIn subscribes and
 * remembers the timer, DissMiss takes the handlers off that same object, and destruction goes
 * through DissMiss as well.
 */
#include "game/battle/UiMonsterAtkTimer.h"

#include "game/battle/BattleAssistant.h"
#include "game/battle/EnemyAtkTimer.h"

namespace game {

void UiMonsterAtkTimer::PlayClip(const char* clip, bool rewind) {
  if (!anim) return;
  if (rewind) anim->Rewind(clip);
  anim->Play(clip);
}

void UiMonsterAtkTimer::BringIn() {
  EnemyAtkTimer* timer = BattleAssistant::main ? BattleAssistant::main->enemyAtkTimer.get() : nullptr;
  // The flag keeps a second BringIn from doubling the handlers. It stays false when there is no
  // timer yet, so a later call can still subscribe.
  if (!useEvent && timer) {
    useEvent = true;
    subscribed_ = timer;
    timer->onInitEnemyTimer.Add(this, [this] { SetFill(0); });
    timer->onUpdateEnemyTimer.Add(this, [this](float f) { SetFill(f); });
    timer->onFullEnemyTimer.Add(this, [this] {
      SetFill(1);
      // A full timer flashes from the start each time, even over a flash still running.
      PlayClip("full", true);
    });
    timer->onDeadEnemy.Add(this, [this] {
      SetFill(0);
      PlayClip("ready", false);
    });
  }
  SetState(UiState::Opend);
  PlayClip("ready", false);
}

void UiMonsterAtkTimer::DissMiss() {
  // Uses the remembered timer because BattleAssistant may hold another by now; one already
  // destroyed is skipped.
  if (useEvent)
    if (EnemyAtkTimer* timer = subscribed_.get()) {
      timer->onInitEnemyTimer.Remove(this);
      timer->onUpdateEnemyTimer.Remove(this);
      timer->onFullEnemyTimer.Remove(this);
      timer->onDeadEnemy.Remove(this);
    }
  useEvent = false;
  subscribed_.Reset();
  SetState(UiState::Closed);
}

void UiMonsterAtkTimer::OnDestroy() {
  DissMiss();
  if (ins == this) ins.Reset();
}

}  // namespace game
