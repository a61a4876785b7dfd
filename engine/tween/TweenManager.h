#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace eng {

// Owns the running tweens and advances them once a frame (after late update).
class TweenManager {
 public:
  // Advances every running tween by its clock's frame time.
  void Update(float scaledDelta, float unscaledDelta);

  // Hands a tween to the manager; the helpers below do this for you.
  template <typename T>
  std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
    pending_.push_back(tween);
    return tween;
  }

  template <typename T>
  std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T end,
                                    float duration) {
    return Add(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration));
  }
  // Runs a float from a to b, handing each value to onValue.
  std::shared_ptr<ValueTween<float>> Value(float from, float to, float duration, std::function<void(float)> onValue);
  SequenceHandle NewSequence();

  // Kill every running tween (sequences whole, not their children) with this id, target
  // or owner; each returns how many.
  int KillById(std::string_view id, bool complete = false);
  int KillByTarget(const Object& target, bool complete = false);
  int KillByOwner(const Component& owner, bool complete = false);
  void KillAll(bool complete = false);
  // Running tweens, sequences counted once (their children are inside them).
  int ActiveCount() const;

 private:
  int KillWhere(const std::function<bool(const Tween&)>& match, bool complete);

  std::vector<TweenHandle> running_;
  std::vector<TweenHandle> pending_;
};

}  // namespace eng
