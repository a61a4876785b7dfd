/*
 * Fills clips with curves and events; the adding methods return the clip, so calls can be chained.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

AnimationClip& AnimationClip::Curve(std::string path, ClipProperty property, AnimationCurve curve) {
  curves.push_back({std::move(path), property, {}, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::CustomCurve(std::string path, std::string valueName, AnimationCurve curve) {
  curves.push_back({std::move(path), ClipProperty::Custom, std::move(valueName), std::move(curve)});
  return *this;
}

// Keeps the events sorted by time; those with equal times stay in the order they were added.
AnimationClip& AnimationClip::Event(float time, std::string function, std::string stringArg) {
  ClipEvent e;
  e.time = time;
  e.function = std::move(function);
  e.stringArg = std::move(stringArg);
  auto it = std::upper_bound(events.begin(), events.end(), time,
                             [](float t, const ClipEvent& ev) { return t < ev.time; });
  events.insert(it, std::move(e));
  return *this;
}

// A set length wins even over later keys. Without one, keys ending at 0.4 and an event at 0.6 give
// 0.6; an empty clip gives 0.
float AnimationClip::EffectiveLength() const {
  if (length > 0) return length;
  float end = 0;
  for (auto& c : curves) end = std::max(end, c.curve.EndTime());
  for (auto& e : events) end = std::max(end, e.time);
  return end;
}

}  // namespace eng
