#pragma once

#include <cstdint>

namespace game {

// Seconds played across runs: what earlier runs stored plus this run's count.
class PlayTime {
 public:
  static std::int64_t lastPlayedTime;  // seconds played before this run
  static float offsetTime;             // real time since start when this run's count began

  // Seconds played so far, by the engine's real time since start.
  static std::int64_t PlayedTime();
  // Starts this run's count now.
  static void Restart();

  // With `realTime` the real time since the app started.
  static std::int64_t PlayedTimeAt(float realTime);
  static void RestartAt(float realTime);
};

}  // namespace game
