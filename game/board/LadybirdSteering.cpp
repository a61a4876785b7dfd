#include "game/board/LadybirdSteering.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Degrees between two directions of the board's plane; 0 when either is too short.
float AngleBetween(eng::Vector2 a, eng::Vector2 b) {
  const float m = a.Magnitude() * b.Magnitude();
  if (m < 1e-6f) return 0;
  return std::acos(std::clamp(eng::Vector2::Dot(a, b) / m, -1.0f, 1.0f)) * eng::kRadToDeg;
}

}  // namespace

LadybirdSteering LadybirdSteering::Start(float frequency, float heading) {
  LadybirdSteering s;
  s.frequency = frequency;
  s.heading = heading;
  return s;
}

eng::Vector3 LadybirdSteering::Up() const {
  const float r = heading * eng::kDegToRad;
  return {-std::sin(r), std::cos(r), 0};
}

eng::Vector3 LadybirdSteering::Step(float dt, eng::Vector3 position, std::optional<eng::Vector3> target) {
  time += dt;
  // The flight keeps to the board's plane, so a ladybird drawn in front of the board lands.
  const eng::Vector2 toTarget = target ? (target->xy() - position.xy()) : eng::Vector2{};
  const float t = target ? eng::math::Clamp01(toTarget.Magnitude() / 10) : 0.2f;
  speed = std::min(speed + 4 * dt, eng::math::Lerp(2, 8, t));
  angular_speed += 5 * dt;
  angular_speed = std::min(angular_speed, target ? eng::math::Lerp(2, 30, t) : 2.0f);
  if (target) {
    const eng::Vector2 up = Up().xy();
    const eng::Vector2 left{-up.y, up.x};
    angle = AngleBetween(up, toTarget);
    if (AngleBetween(left, toTarget) > 90) angle = -angle;
  } else {
    angle = eng::math::MoveTowards(angle, 3, dt);
  }
  heading += dt * angular_speed * (angle + 60 * std::sin(time * frequency));
  heading = std::remainder(heading, 360.0f);
  return Up() * (speed * dt);
}

}  // namespace game
