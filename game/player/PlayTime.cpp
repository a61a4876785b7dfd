#include "game/player/PlayTime.h"

namespace game {

std::int64_t PlayTime::lastPlayedTime = 0;
float PlayTime::offsetTime = 0.0f;

std::int64_t PlayTime::PlayedTimeAt(float realTime) {
  return lastPlayedTime + static_cast<std::int64_t>(realTime - offsetTime);
}

void PlayTime::RestartAt(float realTime) { offsetTime = realTime; }

}  // namespace game
