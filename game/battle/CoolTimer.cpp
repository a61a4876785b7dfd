/*
 * Counts battle time up to a set length, then runs a callback and destroys itself.
 */
#include "game/battle/CoolTimer.h"

#include "engine/core/World.h"
#include "game/battle/BattleAssistant.h"
#include "game/rules/GameSystem.h"

#include <algorithm>

namespace game {

void CoolTimer::CountDown(float time, std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  _time = time;
  _prosessTime = 0;
  // A call during a count only resets the fields; the running routine carries on with them, so
  // time isn't added twice.
  if (!routine.IsRunning()) routine = StartRoutine(CountRoutine(), "CoolTimer.CountDown");
}

void CoolTimer::Kill() {
  routine.Stop();
  _onComplete = nullptr;
  world().DestroyImmediate(this);
}

// Gives the share left, not seconds: 3 of 10 done returns 0.7.
float CoolTimer::remainTime() const {
  if (_time <= 0) return 0;
  return std::clamp(1 - _prosessTime / _time, 0.0f, 1.0f);
}

float CoolTimer::Speed() {
  // Speed 0 freezes the count without ending the routine.
  if (GameSystem::ladyBirdTime) return 0;
  const BattleAssistant* battle = BattleAssistant::main.get();
  if (!battle) return 1;
  if (battle->battleRoutine_autoMode()) return 0;
  return battle->hooks().IsAutoPlaying() ? 2.0f : 1.0f;
}

eng::Routine CoolTimer::CountRoutine() {
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  while (_prosessTime < _time) {
    co_await eng::NextFrame{};
    if (!pause) _prosessTime += time.deltaTime * Speed();
  }
  Complete();
}

void CoolTimer::Complete() {
  routine = {};
  _prosessTime = _time;
  // The completion may drop the last handle on this timer; keep it for the destroy.
  auto done = std::move(_onComplete);
  _onComplete = nullptr;
  if (done) done();
  // The callback may already have destroyed the timer through Kill.
  if (!IsDestroyed()) world().Destroy(this);
}

}  // namespace game
