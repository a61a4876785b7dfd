#pragma once

#include <cmath>

namespace game::test {

// The seconds a flight may take: 2 s to turn round (the turn rate is never capped below 2 a
// second, so a heading error falls by e^-4 in that time) and then the distance at 1 unit a
// second (the speed is at least 2 after its first 0.25 s, and the wobble keeps the heading
// within 60 degrees of the target, half the speed or more toward it).
inline float FlightSeconds(float distance) { return 2 + distance; }
inline int FlightFrames(float distance, int fps) { return static_cast<int>(std::ceil(FlightSeconds(distance) * fps)); }

}  // namespace game::test
