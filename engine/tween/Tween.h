#pragma once

#include "engine/core/Object.h"
#include "engine/render/Geometry.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Component;
class Sequence;
class TweenManager;

enum class TimeMode { Scaled, Unscaled };
enum class LoopType { Restart, Yoyo, Incremental };
// How a tween ended, so a waiter can tell a finished tween from a stopped one.
enum class TweenStatus { Running, Completed, Killed };

// One timed change. Made through TweenManager (or one of the helpers built on it), which
// advances it every frame until it completes or is killed. The start value is read on the
// first frame after the delay, so a tween made now and started later begins from wherever
// its target is by then.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseFunction curve);
  Tween& SetDelay(float seconds);
  // loops < 0 repeats forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetTimeMode(TimeMode mode);
  Tween& SetUnscaled(bool unscaled) { return SetTimeMode(unscaled ? TimeMode::Unscaled : TimeMode::Scaled); }
  // The tween stops (killed, not completed) once this reads false: a destroyed target.
  Tween& SetGuard(std::function<bool()> alive);
  // The component whose state the callbacks touch. Once it is destroyed (or its object is
  // being destroyed) the tween reads killed and none of its callbacks run again, OnKill
  // included. With pauseWithOwner it also waits while the owner is disabled or hidden.
  Tween& SetOwner(Component& owner, bool pauseWithOwner = false);
  // What the tween changes, for TweenManager::KillByTarget; the object helpers set it.
  Tween& SetTarget(Object& target);
  Tween& SetId(std::string id);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Stops the tween; with complete, first jumps to its end and runs its completion callback.
  void Kill(bool complete = false);
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  bool IsActive() const { return !killed_ && !completed_ && !OwnerGone(); }
  bool IsComplete() const { return completed_; }
  bool IsKilled() const { return !completed_ && (killed_ || OwnerGone()); }
  TweenStatus Status() const;
  bool IsPlaying() const { return IsActive() && !paused_; }
  bool InSequence() const { return inSequence_; }
  float Delay() const { return delay_; }
  // One loop, without the delay.
  float Duration() const { return duration_; }
  // Every loop; negative when the tween loops forever.
  float FullDuration() const;
  float Elapsed() const { return float(elapsed_); }
  int CompletedLoops() const { return completedLoops_; }
  TimeMode GetTimeMode() const { return timeMode_; }
  const std::string& Id() const { return id_; }
  Component* Owner() const { return owner_.get(); }
  Object* Target() const { return target_.get(); }

 protected:
  explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
  // Reads start values; runs once, the first time the tween is applied.
  virtual void Begin() {}
  // progress is the eased position in the current loop (0..1, overshooting for back and elastic).
  virtual void Apply(float progress, int loop) = 0;
  // A sequence rewinds its children when it restarts a loop.
  virtual void OnLoopRestart() {}
  void SetDuration(float d) { duration_ = d < 0 ? 0 : d; }
  LoopType GetLoopType() const { return loopType_; }

 private:
  friend class Sequence;
  friend class TweenManager;

  // Advances by dt of this tween's clock; returns true when the tween finished this call.
  bool Advance(double dt);
  // Puts the tween at time t after its delay (t within its full duration).
  // snapToLoopEnd puts a time on a loop boundary at the end of the earlier loop.
  void GotoTime(double t, bool snapToLoopEnd = false);
  bool GuardHolds();
  bool OwnerGone() const;
  bool PausedByOwner() const;
  void Finish();
  void RunKill();

  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  EaseFunction curve_;
  TimeMode timeMode_ = TimeMode::Scaled;
  std::function<bool()> guard_;
  Ref<Component> owner_;
  Ref<Object> target_;
  bool hasOwner_ = false;
  bool pauseWithOwner_ = false;
  std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;
  std::string id_;

  double elapsed_ = 0;  // includes the delay
  int lastLoop_ = 0;
  int completedLoops_ = 0;
  bool begun_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool killRun_ = false;
  bool paused_ = false;
  bool inSequence_ = false;
};

using TweenHandle = std::shared_ptr<Tween>;

// Runs a value of any type that has Lerp(a, b, t) from its start to an end value.
template <typename T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  ValueTween(Getter get, Setter set, T end, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

  // Starts from this value instead of reading the target.
  ValueTween& From(T start) {
    from_ = start;
    hasFrom_ = true;
    return *this;
  }
  // The end value is an offset from the start.
  ValueTween& Relative(bool relative = true) {
    relative_ = relative;
    return *this;
  }
  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  void Begin() override {
    start_ = hasFrom_ ? from_ : (get_ ? get_() : T{});
    target_ = end_;
    if constexpr (requires(T x) { x + x; }) {
      if (relative_) target_ = start_ + end_;
    }
  }
  void Apply(float progress, int loop) override {
    T a = start_, b = target_;
    if constexpr (requires(T x) { x + (x - x); }) {
      if (GetLoopType() == LoopType::Incremental && loop > 0) {
        T step = b - start_;
        for (int i = 0; i < loop; ++i) {
          a = a + step;
          b = b + step;
        }
      }
    }
    if (set_) set_(Lerp(a, b, progress));
  }

 private:
  Getter get_;
  Setter set_;
  T end_{}, from_{}, start_{}, target_{};
  bool hasFrom_ = false;
  bool relative_ = false;
};

}  // namespace eng
