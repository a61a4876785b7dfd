#pragma once

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace eng {

// Waits in a routine until a tween has ended, and tells how:
//   if (co_await eng::WaitTween{tw} == eng::RoutineOutcome::Stopped) co_return;  // killed
// Finished when it completed (also when killed with completion), Stopped when it was killed.
struct WaitTween {
  std::shared_ptr<Tween> tween;

  bool await_ready() const { return !tween || !tween->IsActive(); }
  void await_suspend(Routine::Handle h) const {
    WaitUntil until{[t = tween] { return !t->IsActive(); }};
    until.await_suspend(h);
  }
  RoutineOutcome await_resume() const {
    return tween && tween->IsComplete() ? RoutineOutcome::Finished : RoutineOutcome::Stopped;
  }
};

}  // namespace eng
