/*
 * Keeps one pause count shared by all handlers and stops or restarts the world's time as that
 * count leaves or reaches zero. A handler remembers its own state, so set_pause passes on changes
 * alone.
 */
#include "game/data/TimeHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace game {

namespace {

int& Count() {
  static int count = 0;
  return count;
}

const eng::StaticReset kReset([] { Count() = 0; });

void SetScale(float scale) {
  if (auto* world = eng::World::Current()) world->SetTimeScale(scale);
}

}  // namespace

TimeHandler* TimeHandler::Get(eng::GameObject& go) { return go.AddComponent<TimeHandler>(); }

void TimeHandler::set_pause(bool value) {
  if (value == pPause) return;
  pPause = value;
  Pause(value);
}

void TimeHandler::Pause(bool pause) {
  int& count = Count();
  if (!pause && count == 0) {
    eng::LogWarn("TimeHandler: a pause was released that nobody held");
    return;
  }
  // With two holders the count runs 1, 2, 1, 0, and time restarts at the last release, not the
  // first.
  count += pause ? 1 : -1;
  if (pause && count == 1) SetScale(0);
  if (!pause && count == 0) SetScale(1);
}

int TimeHandler::pauseCount() { return Count(); }

}  // namespace game
