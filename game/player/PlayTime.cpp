/*
 * Derives the seconds played from a stored base plus the real time elapsed since a restart mark,
 * both held in statics that kReset returns to zero.
 */
#include "game/player/PlayTime.h"

#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

namespace game {

std::int64_t PlayTime::lastPlayedTime = 0;
float PlayTime::offsetTime = 0.0f;

namespace {
const eng::StaticReset kReset([] {
  PlayTime::lastPlayedTime = 0;
  PlayTime::offsetTime = 0.0f;
});
}  // namespace

namespace {

float RealTimeSinceStart() {
  eng::World* world = eng::World::Current();
  return world ? static_cast<float>(world->time().unscaledTime) : 0.0f;
}

}  // namespace

std::int64_t PlayTime::PlayedTime() { return PlayedTimeAt(RealTimeSinceStart()); }

void PlayTime::Restart() { RestartAt(RealTimeSinceStart()); }

std::int64_t PlayTime::PlayedTimeAt(float realTime) {
  // The fraction is cut off: with 100 stored, a mark at 5.0 and a real time of 12.9, the result is
  // 107.
  return lastPlayedTime + static_cast<std::int64_t>(realTime - offsetTime);
}

void PlayTime::RestartAt(float realTime) { offsetTime = realTime; }

}  // namespace game
