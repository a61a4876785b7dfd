/*
 * Turns clock time into an eased position and hands it to the subclass's Apply. Advance adds frame
 * time and takes off the delay, GotoTime picks the loop and the place within it, and Finish or
 * Kill ends the tween. Both endings go through RunKill, which lets the kill callback run at most
 * once. User callbacks can end the tween or drop its handles, so the code checks IsActive again
 * after them and holds a handle of its own meanwhile.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cmath>

namespace eng {

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  // GotoTime prefers curve_ to ease_, so an old curve left here would hide the new ease.
  curve_ = nullptr;
  return *this;
}
Tween& Tween::SetEase(EaseFunction curve) {
  curve_ = std::move(curve);
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds < 0 ? 0 : seconds;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}
Tween& Tween::SetTimeMode(TimeMode mode) {
  timeMode_ = mode;
  return *this;
}
Tween& Tween::SetGuard(std::function<bool()> alive) {
  guard_ = std::move(alive);
  return *this;
}
Tween& Tween::SetOwner(Component& owner, bool pauseWithOwner) {
  owner_ = Ref<Component>(&owner);
  // Tells an owner that has gone from one that was never set; owner_ reads null in both cases.
  hasOwner_ = true;
  pauseWithOwner_ = pauseWithOwner;
  return *this;
}
Tween& Tween::SetTarget(Object& target) {
  target_ = Ref<Object>(&target);
  return *this;
}
Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
  onStart_ = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
  onKill_ = std::move(fn);
  return *this;
}

// Two seconds and three loops give 6. The -1 for an endless tween keeps Advance from finishing it.
float Tween::FullDuration() const { return loops_ < 0 ? -1.0f : duration_ * float(loops_); }

TweenStatus Tween::Status() const {
  if (completed_) return TweenStatus::Completed;
  return IsKilled() ? TweenStatus::Killed : TweenStatus::Running;
}

bool Tween::OwnerGone() const {
  if (!hasOwner_) return false;
  Component* o = owner_.get();
  return !o || o->gameObject().IsDestroying();
}

bool Tween::PausedByOwner() const { return pauseWithOwner_ && !OwnerGone() && !owner_->isActiveAndEnabled(); }

bool Tween::GuardHolds() {
  // A gone owner ends the tween quietly: its callbacks may reach into the owner.
  if (OwnerGone()) return false;
  if (!guard_ || guard_()) return true;
  Kill(false);
  return false;
}

void Tween::GotoTime(double t, bool snapToLoopEnd) {
  if (killed_ || !GuardHolds()) return;
  if (!begun_) {
    begun_ = true;
    Begin();
    if (onStart_) {
      auto keep = shared_from_this();
      onStart_();
      if (!IsActive()) return;
    }
  }
  int loop = 0;
  double local = 1;
  if (duration_ > 0) {
    // With duration 2, t = 5 gives loop 2 and local 0.5. The small margin counts a time just short
    // of a boundary as the next loop, which can make local slightly negative, hence the clamp.
    loop = int(std::floor(t / duration_ + 1e-9));
    local = (t - double(loop) * duration_) / duration_;
    if (local < 0) local = 0;
    if (snapToLoopEnd && loop > 0 && local < 1e-9) {
      --loop;
      local = 1;
    }
    // At the full time the division gives one loop too many: duration 2, three loops and t = 6
    // give loop 3, held here to the end of loop 2.
    if (loops_ > 0 && loop >= loops_) {
      loop = loops_ - 1;
      local = 1;
    }
  } else if (loops_ > 0) {
    loop = loops_ - 1;
  }
  if (loop != lastLoop_) {
    completedLoops_ = loop;
    if (loop > lastLoop_) OnLoopRestart();
    lastLoop_ = loop;
  }
  float p = float(local);
  // Odd loops run backwards, so a yoyo of two loops ends on its start value.
  if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) p = 1 - p;
  float eased = curve_ ? curve_(p) : Evaluate(ease_, p);
  Apply(eased, loop);
  if (onUpdate_ && IsActive()) {
    auto keep = shared_from_this();
    onUpdate_();
  }
}

bool Tween::Advance(double dt) {
  if (!IsActive() || paused_ || PausedByOwner()) return false;
  if (!GuardHolds()) return false;
  elapsed_ += dt;
  if (elapsed_ < delay_) return false;
  double t = elapsed_ - delay_;
  double full = FullDuration();
  bool done = full >= 0 && t >= full - 1e-9;
  // However far dt overshot, the last Apply lands on the end.
  if (done) t = full;
  GotoTime(t);
  if (done && IsActive()) {
    Finish();
    return true;
  }
  return false;
}

void Tween::Finish() {
  if (!IsActive()) return;
  // Set before the callbacks run, so a Kill from inside them does nothing.
  completed_ = true;
  completedLoops_ = loops_ < 0 ? completedLoops_ : loops_;
  auto keep = shared_from_this();
  if (onComplete_) onComplete_();
  RunKill();
}

void Tween::RunKill() {
  if (killRun_) return;
  killRun_ = true;
  if (onKill_ && !OwnerGone()) {
    auto fn = std::move(onKill_);
    fn();
  }
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  auto keep = shared_from_this();
  if (complete) {
    // A tween that loops forever ends at the end of its current loop.
    double end = loops_ < 0 ? double(lastLoop_ + 1) * duration_ : double(FullDuration());
    // Tested here because GotoTime would kill the tween on a failed guard. This way the last value
    // is skipped and the tween still completes.
    if (!guard_ || guard_()) GotoTime(end, true);
    if (IsActive()) {
      Finish();
      return;
    }
  }
  killed_ = true;
  RunKill();
}

}  // namespace eng
