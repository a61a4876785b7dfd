#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace eng {

// Tweens and callbacks laid out on one timeline. Tweens added here leave the manager's
// own list: the sequence drives them. Its ease (linear unless set) bends the whole timeline.
class Sequence final : public Tween {
 public:
  Sequence() : Tween(0) { SetEase(Ease::Linear); }

  // After everything added so far.
  Sequence& Append(const TweenHandle& tween);
  // At the start of the item added last.
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float atTime, const TweenHandle& tween);
  // The same, for a tween reached through its chained setters.
  Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
  Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
  Sequence& Insert(float atTime, Tween& tween) { return Insert(atTime, tween.shared_from_this()); }
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& JoinCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atTime, std::function<void()> fn);

 protected:
  void Apply(float progress, int loop) override;
  void OnLoopRestart() override;

 private:
  struct Item {
    float start = 0;
    TweenHandle tween;             // or
    std::function<void()> callback;
    bool fired = false;
  };
  void Add(float start, Item item);

  std::vector<Item> items_;
  float lastStart_ = 0;
  double position_ = -1;  // -1 before the first apply of a loop
};

using SequenceHandle = std::shared_ptr<Sequence>;

}  // namespace eng
