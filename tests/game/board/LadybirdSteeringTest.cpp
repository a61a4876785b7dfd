#include "game/board/LadybirdSteering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace game {
namespace {

using eng::Vector3;

// The frames a flight may take: 2 s to turn round (the turn rate is never capped below 2 a
// second, so a heading error falls by e^-4 in that time) and then the distance at 1 unit a
// second (the speed is at least 2 after its first 0.25 s, and the wobble keeps the heading
// within 60 degrees of the target, half the speed or more toward it).
int FlightBound(float distance, int fps) { return static_cast<int>(std::ceil((2 + distance) * fps)); }

// Frames until landing, or -1 when it has not landed after ten times the bound.
int Fly(LadybirdSteering s, Vector3 from, Vector3 target, int fps) {
  const float dt = 1.0f / fps;
  Vector3 at = from;
  const int limit = 10 * FlightBound(eng::Vector2::Distance(from.xy(), target.xy()), fps);
  for (int frame = 0; frame < limit; ++frame) {
    if (LadybirdSteering::Arrived(at, target)) return frame;
    at += s.Step(dt, at, target);
  }
  return -1;
}

TEST(LadybirdSteering, LandsWithinTheBoundFromEveryHeadingAndFrequency) {
  // A 12x12 board's far corner from above its top edge, across the board, and the next cell.
  struct Case {
    const char* name;
    Vector3 from, target;
  } cases[] = {{"above the board to the far corner", {0, 5.25f, 0}, {-3.85f, -3.85f, 0}},
               {"corner to corner", {3.85f, 3.85f, 0}, {-3.85f, -3.85f, 0}},
               {"next cell", {0, 0, 0}, {0.7f, 0, 0}},
               {"just out of reach", {0, 0, 0}, {0, -0.33f, 0}},
               {"in front of the board", {0, 0, -2}, {1.4f, 0.7f, 0}}};
  for (const Case& c : cases)
    for (int fps : {30, 60})
      for (float frequency : {2.0f, 3.5f, 5.0f, 6.5f, 8.0f})
        for (float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
          const int frames = Fly(LadybirdSteering::Start(frequency, heading), c.from, c.target, fps);
          const int bound = FlightBound(eng::Vector2::Distance(c.from.xy(), c.target.xy()), fps);
          EXPECT_GE(frames, 0) << c.name << " at " << fps << " fps, frequency " << frequency << ", heading " << heading;
          EXPECT_LE(frames, bound) << c.name << " at " << fps << " fps, frequency " << frequency << ", heading " << heading;
        }
}

TEST(LadybirdSteering, NearnessCapsSpeedAndTurnRate) {
  // Held at one distance from the target long enough for both to reach their caps.
  struct Case {
    const char* name;
    std::optional<float> distance;
    float speed, turn;
  } cases[] = {{"close", 0.0f, 2, 2}, {"five units", 5.0f, 5, 16}, {"ten units", 10.0f, 8, 30},
               {"far", 25.0f, 8, 30}, {"no target", std::nullopt, 3.2f, 2}};
  for (const Case& c : cases) {
    LadybirdSteering s = LadybirdSteering::Start(5, 0);
    for (int frame = 0; frame < 600; ++frame) {
      const Vector3 at{0, 0, 0};
      std::optional<Vector3> target;
      if (c.distance) target = Vector3{0, *c.distance + 1e-4f, 0};
      s.Step(1.0f / 60, at, target);
      EXPECT_LE(s.speed, c.speed + 1e-3f) << c.name;
      EXPECT_LE(s.angular_speed, std::max(c.turn, 5.0f) + 1e-3f) << c.name;
    }
    EXPECT_NEAR(s.speed, c.speed, 1e-3f) << c.name;
    EXPECT_NEAR(s.angular_speed, c.turn, 1e-3f) << c.name;
  }
}

TEST(LadybirdSteering, TurnsTowardTheSideTheTargetIsOn) {
  struct Case {
    const char* name;
    Vector3 target;
    float sign;
  } cases[] = {{"left", {-3, 1, 0}, 1}, {"right", {3, 1, 0}, -1}, {"behind on the left", {-1, -3, 0}, 1}};
  for (const Case& c : cases) {
    LadybirdSteering s = LadybirdSteering::Start(2, 0);
    s.Step(1.0f / 60, {}, c.target);
    EXPECT_GT(s.angle * c.sign, 0) << c.name;
  }
}

}  // namespace
}  // namespace game
