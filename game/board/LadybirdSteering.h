#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace game {

// The ladybird's flight, frame by frame: it speeds up and turns faster as it flies, both
// capped by how near the target is, and wobbles about its course at its own frequency.
// A plain value, so a flight can be run and checked without a board.
struct LadybirdSteering {
  // Landing: within this squared distance of the target.
  static constexpr float landingSqrDistance = 0.1f;

  float speed = 1;
  float angular_speed = 5;
  float frequency = 2;  // wobbles per radian of flight time
  float angle = 0;      // degrees still to turn toward the target, positive to the left
  float heading = 0;    // degrees about z of the pointing child; 0 points up
  float time = 0;       // seconds since the flight began

  // A new flight pointing `heading` degrees, wobbling at `frequency` (2 to 8).
  static LadybirdSteering Start(float frequency, float heading);

  // The way the ladybird points.
  eng::Vector3 Up() const;
  // One frame of dt seconds from `position`; returns the move to make this frame.
  eng::Vector3 Step(float dt, eng::Vector3 position, std::optional<eng::Vector3> target);

  // Measured in the board's plane, as the flight is.
  static bool Arrived(eng::Vector3 position, eng::Vector3 target) {
    return (target.xy() - position.xy()).SqrMagnitude() <= landingSqrDistance;
  }
};

}  // namespace game
