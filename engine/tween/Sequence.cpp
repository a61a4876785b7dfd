/*
 * Plays tweens and callbacks placed on one timeline. The building methods all place items through
 * Add, except AppendInterval, which only lengthens the sequence; Apply then turns the sequence's
 * progress into a time and drives each child from it. OnLoopRestart rewinds the children and
 * re-arms the callbacks so that another loop can play them.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace eng {

void Sequence::Add(float start, Item item) {
  if (start < 0) start = 0;
  item.start = start;
  // The Join methods start here. AppendInterval leaves it alone, so a Join after an interval still
  // starts with the item before the interval.
  lastStart_ = start;
  float end = start;
  if (item.tween) {
    float full = item.tween->FullDuration();
    // A negative full duration marks an endless tween, which would give the sequence no end to
    // compute.
    if (full < 0) {
      LogWarn("tween: an endless tween inside a sequence plays one loop");
      item.tween->SetLoops(1);
      full = item.tween->Duration();
    }
    end += item.tween->Delay() + full;
    item.tween->inSequence_ = true;
  }
  // Takes the later end, so a short item never shortens the sequence: a 2 s Append joined by a 3 s
  // tween, both without delay, gives 3, where the next Append starts.
  SetDuration(std::max(Duration(), end));
  items_.push_back(std::move(item));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (tween) Add(Duration(), Item{0, tween, nullptr, false});
  return *this;
}
Sequence& Sequence::Join(const TweenHandle& tween) {
  if (tween) Add(lastStart_, Item{0, tween, nullptr, false});
  return *this;
}
Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
  if (tween) Add(atTime, Item{0, tween, nullptr, false});
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  SetDuration(Duration() + std::max(0.0f, seconds));
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  Add(Duration(), Item{0, nullptr, std::move(fn), false});
  return *this;
}
Sequence& Sequence::JoinCallback(std::function<void()> fn) {
  Add(lastStart_, Item{0, nullptr, std::move(fn), false});
  return *this;
}
Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
  Add(atTime, Item{0, nullptr, std::move(fn), false});
  return *this;
}

void Sequence::OnLoopRestart() {
  // Children go back to their start in reverse order, so the earliest one wins on a shared target.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    it->fired = false;
    // Two cases need rewinding: children still under way and those already completed, whose flag
    // must be cleared before they can play again.
    if (it->tween && it->tween->begun_ && it->tween->IsActive()) it->tween->GotoTime(0);
    if (it->tween && it->tween->completed_) {
      it->tween->completed_ = false;
      it->tween->GotoTime(0);
    }
  }
  position_ = -1;
}

void Sequence::Apply(float progress, int /*loop*/) {
  double pos = double(progress) * Duration();
  // Keeps the sequence alive if a callback releases the last outside handle to it.
  auto keep = shared_from_this();
  // Items may add to or kill the sequence from their callbacks: index, do not iterate.
  for (size_t i = 0; i < items_.size() && !IsKilled(); ++i) {
    Item& item = items_[i];
    if (item.callback) {
      // The small tolerance lets a callback at the very end fire despite rounding in pos.
      if (!item.fired && pos + 1e-9 >= item.start) {
        // Marked and copied before the call: the callback may re-enter Apply, or add items and so
        // reallocate items_, which would destroy the function while it runs.
        item.fired = true;
        auto fn = item.callback;
        fn();
      }
      continue;
    }
    Tween& child = *item.tween;
    if (!child.IsActive()) continue;
    double local = pos - item.start;
    // A child not yet reached is left untouched, but one that has begun is carried back to its
    // start when time moves backwards.
    if (local < 0 && !child.begun_) continue;
    double childFull = child.Delay() + child.FullDuration();
    // A big step still lands on the child's exact end. For start 1, delay 0.5 and full duration 2,
    // pos 2 sends the child to 0.5, while pos 4 is clamped to local 2.5, sends it to 2 and
    // finishes it.
    local = std::clamp(local, 0.0, childFull);
    if (local < child.Delay() && !child.begun_) continue;
    child.elapsed_ = local;
    child.GotoTime(std::max(0.0, local - child.Delay()));
    // The killed flag is read after GotoTime, so a child killed during that step is not finished
    // as well.
    if (local >= childFull - 1e-9 && !child.killed_) child.Finish();
  }
  position_ = pos;
}

}  // namespace eng
