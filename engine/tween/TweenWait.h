#pragma once

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace eng {

// Waits in a routine until a tween has ended, and tells how:
//   if (co_await eng::WaitTween(tw) == eng::RoutineOutcome::Stopped) co_return;  // killed
// Finished when it completed (also when killed with completion), Stopped when it was killed.
// Pass a named tween handle: like a lambda's captures, a handle made inside the co_await
// expression is destroyed twice by GCC 12. The awaiter itself holds no owning member for
// that reason; the wait keeps the tween alive.
class WaitTween {
 public:
  explicit WaitTween(const std::shared_ptr<Tween>& tween) : tween_(tween.get()) {}

  bool await_ready() {
    if (tween_ && tween_->IsActive()) return false;
    outcome_ = Ended(tween_);
    return true;
  }
  void await_suspend(Routine::Handle h) {
    WaitUntil until{[t = tween_->shared_from_this(), this] {
      if (t->IsActive()) return false;
      outcome_ = Ended(t.get());
      return true;
    }};
    until.await_suspend(h);
  }
  RoutineOutcome await_resume() const { return outcome_; }

 private:
  static RoutineOutcome Ended(const Tween* t) {
    return t && t->IsComplete() ? RoutineOutcome::Finished : RoutineOutcome::Stopped;
  }

  Tween* tween_;
  RoutineOutcome outcome_ = RoutineOutcome::Stopped;
};

}  // namespace eng
