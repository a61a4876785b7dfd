/*
 * Finds or builds the Timer component kept in the static ins, and gives null after logging an
 * error when no world is current.
 */
#include "game/data/Timer.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace game {

eng::Ref<Timer> Timer::ins;

Timer* Timer::Create() {
  if (auto* timer = ins.get()) return timer;
  auto* world = eng::World::Current();
  if (!world) {
    eng::LogError("Timer: no world to make the Timer in");
    return nullptr;
  }
  auto* timer = world->CreateObject("Timer")->AddComponent<Timer>();
  ins = timer;
  return timer;
}

}  // namespace game
