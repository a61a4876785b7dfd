/*
 * Polls a flag once per frame until a callback, holding just a weak pointer, clears it.
 */
#include "game/app/Waiter.h"

namespace game {

eng::Routine Waiter::CanIWait() {
  while (wait) co_await eng::NextFrame{};
}

std::function<void(Result)> Waiter::OnFinish() {
  std::weak_ptr<Waiter> self = weak_from_this();
  return [self](Result r) {
    if (auto waiter = self.lock()) waiter->Finish(r);
  };
}

}  // namespace game
