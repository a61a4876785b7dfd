/*
 * Holds keys sorted by time and computes the value between them, either stepped or as a cubic
 * through the keys' values and tangents. The factories differ only in the tangents and the stepped
 * flag they set.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, bool stepped) : keys_(std::move(keys)), stepped_(stepped) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// Gives both ends of a segment its own slope, which makes the cubic a straight line: from (0, 0)
// to (0.5, 10) both tangents are 20. Points must come in time order, because slopes are taken
// before the constructor sorts; a step of zero time gets slope 0.
AnimationCurve AnimationCurve::Linear(std::vector<std::pair<float, float>> points) {
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < points.size(); ++i) {
    Keyframe k{points[i].first, points[i].second, 0, 0};
    if (i > 0) {
      float dt = points[i].first - points[i - 1].first;
      k.inTangent = dt > 0 ? (points[i].second - points[i - 1].second) / dt : 0;
    }
    if (i + 1 < points.size()) {
      float dt = points[i + 1].first - points[i].first;
      k.outTangent = dt > 0 ? (points[i + 1].second - points[i].second) / dt : 0;
    }
    keys.push_back(k);
  }
  return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(float time0, float time1, float value) {
  return AnimationCurve({{time0, value, 0, 0}, {time1, value, 0, 0}});
}

AnimationCurve AnimationCurve::Stepped(std::vector<std::pair<float, float>> points) {
  std::vector<Keyframe> keys;
  for (auto& [t, v] : points) keys.push_back({t, v, 0, 0});
  return AnimationCurve(std::move(keys), true);
}

// Flat tangents at both ends give the slow start and stop.
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(it, key);
}

// Outside the keys the end values hold, so the search below finds a key on either side. With flat
// tangents from 0 to 1, a quarter of the way gives 0.15625 and half way 0.5.
float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  if (stepped_) return a.value;
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace eng
