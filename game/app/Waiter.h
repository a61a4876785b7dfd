#pragma once

#include "engine/core/Routine.h"
#include "game/app/Result.h"

#include <functional>
#include <memory>

namespace game {

// Turns a callback into something a routine can wait on:
//   auto waiter = std::make_shared<Waiter>();
//   popup->BringIn(waiter->OnFinish());
//   co_await waiter->CanIWait();
//   if (waiter->result == Result::Yes) ...
class Waiter : public std::enable_shared_from_this<Waiter> {
 public:
  void Finish() { wait = false; }
  void Finish(Result r) {
    wait = false;
    result = r;
  }
  // Yields one frame at a time while wait holds. The waiter must outlive the routine (keep
  // the shared pointer in the waiting routine).
  eng::Routine CanIWait();
  // A close callback that finishes this waiter; harmless once the waiter is gone. Only for a
  // waiter made by make_shared.
  std::function<void(Result)> OnFinish();

  bool wait = true;
  Result result = Result::Null;
};

}  // namespace game
