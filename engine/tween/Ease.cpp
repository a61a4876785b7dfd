/*
 * Computes easing curves as closed formulas and translates between curves and their names.
 * Evaluate settles both ends of the range before choosing a formula, so the formulas only need to
 * be right strictly between 0 and 1. The name functions share one table indexed by the enum's
 * value.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kPiF = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness, each shifted to its own low point. Because d * d equals n,
// neighbouring pieces meet at exactly 1: at t = 1/d the first gives 1 and the second gives 0.25 +
// 0.75. For t = 0.5 the second piece applies: t becomes about -0.0455 and the result is about
// 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The order must match the enumerators of Ease, because both name functions cast between index and
// enum value; a new curve needs its entry at the same position and a larger array size.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InQuad",     "OutQuad",      "InOutQuad",  "InCubic",   "OutCubic",     "InOutCubic", "InQuart",
    "OutQuart",  "InOutQuart", "InQuint",      "OutQuint",   "InOutQuint", "InSine",      "OutSine",    "InOutSine",
    "InExpo",    "OutExpo",    "InOutExpo",    "InCirc",     "OutCirc",   "InOutCirc",    "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic",   "InOutElastic", "InBounce", "OutBounce",   "InOutBounce"};

}  // namespace

float Evaluate(Ease ease, float t) {
  // Some formulas miss the ends, InExpo giving about 0.001 at 0 and OutExpo about 0.999 at 1, and
  // the Circ curves would take the root of a negative number outside the range.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
    case Ease::InOutQuart: { float u = t - 1; return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u; }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: { float u = t - 1; return 1 + u * u * u * u * u; }
    case Ease::InOutQuint: { float u = t - 1; return t < 0.5f ? 16 * t * t * t * t * t : 1 + 16 * u * u * u * u * u; }
    case Ease::InSine: return 1 - std::cos(t * kPiF / 2);
    case Ease::OutSine: return std::sin(t * kPiF / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPiF * t) - 1);
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: { float u = t - 1; return std::sqrt(1 - u * u); }
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t)) : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
    // Results may leave [0, 1]: at t = 0.5 this gives about -0.088 and OutBack about 1.088, so
    // callers must accept overshoot.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: { float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
    // Doubling t gives each half a full unit of its own; the second half is shifted to run from -1
    // to 0, and both halves meet at 0.5.
    case Ease::InOutBack: {
      float u = 2 * t;
      if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    // The wave has period 0.3 and is shifted by a quarter of it, 0.075, so that the sine is -1 at
    // t = 1 and the curve arrives at 1.
    case Ease::InElastic: return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * (2 * kPiF) / 0.3f);
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * (2 * kPiF) / 0.3f) + 1;
    case Ease::InOutElastic: {
      float u = 2 * t - 1;
      constexpr float p = 0.45f, s = p / 4;
      // With s a quarter of the period the sine is -1 at u = 0, so both halves give 0.5 there and
      // join without a jump.
      if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPiF) / p);
      return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - s) * (2 * kPiF) / p) + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half replays OutBounce at double speed and half height, the first one mirrored: t =
    // 0.25 gives 0.5 * (1 - 0.7656), about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
  }
  // Reached only by a value outside the enum, which then eases linearly; EaseName likewise calls
  // it "Linear".
  return t;
}

std::string_view EaseName(Ease ease) {
  auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  // The match is exact, including case.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace eng
