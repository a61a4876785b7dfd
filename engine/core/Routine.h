#pragma once

#include "engine/core/Time.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Routines: C++20 coroutines that wait on frames, seconds, conditions or other routines.
//
//   eng::Routine Blink(int times) {            // a member function, parameters by value
//     for (int i = 0; i < times; ++i) {
//       co_await eng::WaitSeconds{0.5f};
//       co_await Flash();                      // nested: goes on when Flash has ended
//     }
//   }
//   StartRoutine(Blink(3), "Blink");           // runs at once up to the first wait
//
// A routine that awaits another learns how it ended: a failed one rethrows its exception in
// the awaiting routine (nested or by handle), and awaiting a handle gives back
// RoutineOutcome::Finished or RoutineOutcome::Stopped.
//
// Rules that keep GCC 12 and the sanitizers happy:
// - Write routines as member or free functions taking parameters by value; never as
//   lambdas with captures (the captures dangle after the first wait).
// - A lambda with non-trivial captures (strings, shared pointers) must not be created
//   inside a co_await expression: GCC 12 destroys it twice. Bind it to a named local first:
//     auto ready = [name]() { return Has(name); };  co_await eng::WaitUntil(ready);
//   Lambdas capturing only `this` or references are fine.
// - Anything a routine raises and must give back (busy counters, flags) belongs in an
//   RAII guard (eng::ScopedCount, eng::ScopeExit), so a stopped routine unwinds it.
namespace eng {

class Component;
class RoutineScheduler;
struct RoutineState;

enum class RoutineOutcome : uint8_t { Running, Finished, Stopped, Failed };

// How a routine ended; shared with the handles and awaits that ask after it ends.
struct RoutineResult {
  RoutineOutcome outcome = RoutineOutcome::Running;
  std::exception_ptr error;
  // Rethrows a failure; otherwise gives the outcome.
  RoutineOutcome Take() const {
    if (outcome == RoutineOutcome::Failed && error) std::rethrow_exception(error);
    return outcome;
  }
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  // Awaiting a routine value inside another routine runs it nested; its failure rethrows here.
  struct NestedAwait {
    Handle child;
    std::shared_ptr<RoutineResult> result;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const {
      if (result) result->Take();
    }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }
  NestedAwait operator co_await() && { return NestedAwait{Release(), nullptr}; }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// Weak handle to a started routine. Awaiting it waits until that routine has ended and
// gives back Finished or Stopped; a failure rethrows in the awaiting routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RoutineState>& s);

  bool IsRunning() const;
  std::string Name() const;
  void Stop() const;
  // Running while it runs; Stopped for an empty handle.
  RoutineOutcome Outcome() const;
  bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Handle h) const;
  RoutineOutcome await_resume() const { return result_ ? result_->Take() : RoutineOutcome::Stopped; }

 private:
  friend class Component;
  std::weak_ptr<RoutineState> state_;
  std::shared_ptr<RoutineResult> result_;
};

// --- Waits -------------------------------------------------------------------------

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Ends after the frame's render, in the same frame when awaited before it.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Scaled seconds: never ends while the time scale is 0.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUnscaledSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Checked at once, then once a frame after the update; goes on when the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() { return condition(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Goes on when the condition no longer holds.
struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() { return !condition(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Gives the running routine its world's clock without waiting:
//   const eng::FrameTime& time = co_await eng::RoutineClock{};
struct RoutineClock {
  const FrameTime* time = nullptr;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h);
  const FrameTime& await_resume() const noexcept { return *time; }
};

// Ends once the condition has held without a break for longer than `seconds` of scaled
// time; a frame in which it does not hold starts the count again.
Routine WaitHeldFor(std::function<bool()> condition, float seconds);

// --- RAII helpers for what a routine raises ----------------------------------------

template <class T>
class ScopedCount {
 public:
  explicit ScopedCount(T& counter) : counter_(&counter) { ++*counter_; }
  ~ScopedCount() { --*counter_; }
  ScopedCount(const ScopedCount&) = delete;
  ScopedCount& operator=(const ScopedCount&) = delete;

 private:
  T* counter_;
};

class ScopeExit {
 public:
  explicit ScopeExit(std::function<void()> f) : f_(std::move(f)) {}
  ~ScopeExit() {
    if (f_) f_();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  void Dismiss() { f_ = nullptr; }

 private:
  std::function<void()> f_;
};

// --- Scheduler (owned by the world) -------------------------------------------------

enum class RoutineWait : uint8_t {
  Running,
  NextFrame,
  EndOfFrame,
  ScaledSeconds,
  UnscaledSeconds,
  Until,
  While,
  Routine,
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  RoutineScheduler* scheduler = nullptr;
  Routine::Handle handle;
  Component* owner = nullptr;
  std::string name;
  RoutineWait wait = RoutineWait::Running;
  int64_t frame = 0;  // frame the wait began in (end of frame: the frame it ends in)
  double target = 0;  // seconds waits: the clock value that ends them
  std::function<bool()> condition;
  std::weak_ptr<RoutineState> awaited;
  std::vector<std::weak_ptr<RoutineState>> waiters;
  std::weak_ptr<RoutineState> nestedChild;
  std::shared_ptr<RoutineResult> result = std::make_shared<RoutineResult>();
  bool running = false;
  bool stopRequested = false;
  bool awaitedNested = false;  // its failure is its parent's to report
  bool done = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Routine r, Component* owner, std::string name);
  void Stop(const std::shared_ptr<RoutineState>& s);
  void StopAll();

  // Frame loop passes.
  void RunFramePass();
  void RunEndOfFramePass();

  size_t RunningCount() const;
  // One line per running routine: name, owner and what it waits on.
  std::string Describe() const;
  const FrameTime& time() const { return time_; }

  // Used by the waits.
  void SuspendNextFrame(RoutineState& s);
  void SuspendEndOfFrame(RoutineState& s);
  void SuspendSeconds(RoutineState& s, float seconds, bool scaled);
  void SuspendCondition(RoutineState& s, std::function<bool()> cond, bool until);
  void SuspendOnRoutine(RoutineState& s, const std::shared_ptr<RoutineState>& awaited);
  bool StartNested(RoutineState& parent, Routine::Handle child, std::shared_ptr<RoutineResult>& result);

 private:
  std::shared_ptr<RoutineState> Register(Routine::Handle h, Component* owner, std::string name);
  void Resume(RoutineState& s);
  void Complete(RoutineState& s, RoutineOutcome outcome);
  void Kill(RoutineState& s);
  void DetachOwner(RoutineState& s);
  void WakeWaiters(RoutineState& s);
  void DrainWakes();
  bool Due(RoutineState& s);
  void Compact();

  const FrameTime& time_;
  std::vector<std::shared_ptr<RoutineState>> all_;
  std::vector<std::weak_ptr<RoutineState>> wakes_;
  uint64_t nextId_ = 0;
  int passDepth_ = 0;
};

}  // namespace eng
