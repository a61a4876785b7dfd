#pragma once

#include <vector>

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// Keys joined by cubic Hermite segments. Stepped curves hold each key's value until the
// next key (active state, sprite swaps).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys, bool stepped = false);

  // Straight segments between the given (time, value) pairs.
  static AnimationCurve Linear(std::vector<std::pair<float, float>> points);
  static AnimationCurve Constant(float time0, float time1, float value);
  static AnimationCurve Stepped(std::vector<std::pair<float, float>> points);
  // Smooth start and end from (t0, v0) to (t1, v1).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  bool IsStepped() const { return stepped_; }
  bool Empty() const { return keys_.empty(); }
  float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
  bool stepped_ = false;
};

}  // namespace eng
