/*
 * Runs coroutines as frame-driven routines. Start and StartNested register a state and run it at
 * once to its first wait; each awaiter then finds that state through the promise and records what
 * it waits for. The two frame passes test those waits and resume what is due, while finished or
 * stopped routines queue their waiters for DrainWakes. Registration has to come before the first
 * resume, since the awaiters depend on the promise's state pointer. States stay listed until
 * Compact runs outside a pass.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <sstream>

namespace eng {

namespace {

// Seconds waits end when the clock reaches their target; the slack absorbs the rounding
// of summed frame steps (thirty steps of 1/60 s are a hair under 0.5 s).
constexpr double kClockSlack = 1e-6;

RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }

std::string OwnerName(const RoutineState& s) {
  if (!s.owner) return "world";
  return s.owner->gameObject().name() + "/" + s.owner->TypeName();
}

}  // namespace

// --- awaiters ---

bool Routine::NestedAwait::await_suspend(Handle parent) {
  RoutineState& p = StateOf(parent);
  // The result decides whether the parent suspends: false lets it go straight on, as when the
  // child finished without waiting.
  return p.scheduler->StartNested(p, std::exchange(child, {}), result);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.scheduler->SuspendNextFrame(s);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.scheduler->SuspendEndOfFrame(s);
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.scheduler->SuspendSeconds(s, seconds, true);
}

void WaitUnscaledSeconds::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.scheduler->SuspendSeconds(s, seconds, false);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineState& s = StateOf(h);
  s.scheduler->SuspendCondition(s, std::move(condition), true);
}

void WaitWhile::await_suspend(Routine::Handle h) {
  RoutineState& s = StateOf(h);
  s.scheduler->SuspendCondition(s, std::move(condition), false);
}

// Returning false means the routine does not pause; the await serves to reach the scheduler's
// clock through the promise.
bool RoutineClock::await_suspend(Routine::Handle h) {
  time = &StateOf(h).scheduler->time();
  return false;
}

void AsyncOperation::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  // The condition captures its own share of the state, so it stays valid even if this operation
  // object goes away first.
  std::shared_ptr<AsyncState> st = state_;
  s.scheduler->SuspendCondition(s, [st] { return st->done; }, true);
}

// The state is held weakly but the result strongly, so the outcome can still be read after the
// scheduler has dropped the routine.
RoutineHandle::RoutineHandle(const std::shared_ptr<RoutineState>& s)
    : state_(s), result_(s ? s->result : nullptr) {}

// An empty handle reads as Stopped.
RoutineOutcome RoutineHandle::Outcome() const { return result_ ? result_->outcome : RoutineOutcome::Stopped; }

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done;
}

std::string RoutineHandle::Name() const {
  auto s = state_.lock();
  return s ? s->name : std::string();
}

void RoutineHandle::Stop() const {
  if (auto s = state_.lock()) s->scheduler->Stop(s);
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
  RoutineState& s = StateOf(h);
  s.scheduler->SuspendOnRoutine(s, state_.lock());
}

// Ends once the condition has held for more than the given time without a break; one false reading
// starts the count again. With steps of 0.25 s and seconds = 0.5, held reaches 0.75 on the third
// check and the routine ends one frame later, because the comparison is strict and comes before
// the next reading.
Routine WaitHeldFor(std::function<bool()> condition, float seconds) {
  const FrameTime& time = co_await RoutineClock{};
  float held = 0;
  while (true) {
    if (held > seconds) co_return;
    if (condition())
      held += time.deltaTime;
    else
      held = 0;
    co_await NextFrame{};
  }
}

// --- scheduler ---

RoutineScheduler::~RoutineScheduler() { StopAll(); }

std::shared_ptr<RoutineState> RoutineScheduler::Register(Routine::Handle h, Component* owner, std::string name) {
  auto s = std::make_shared<RoutineState>();
  s->scheduler = this;
  s->handle = h;
  s->owner = owner;
  ++nextId_;
  // The counter also advances for named routines, so the numbers in default names can have gaps.
  s->name = name.empty() ? "routine#" + std::to_string(nextId_) : std::move(name);
  h.promise().state = s.get();
  all_.push_back(s);
  if (owner) owner->routines_.push_back(s);
  return s;
}

// The routine runs inside this call up to its first wait, so its early side effects are visible on
// return and the handle may already be finished.
RoutineHandle RoutineScheduler::Start(Routine r, Component* owner, std::string name) {
  Routine::Handle h = r.Release();
  if (!h) return {};
  auto s = Register(h, owner, std::move(name));
  Resume(*s);
  return RoutineHandle(s);
}

bool RoutineScheduler::StartNested(RoutineState& parent, Routine::Handle child,
                                   std::shared_ptr<RoutineResult>& result) {
  if (!child) return false;
  auto s = Register(child, parent.owner, parent.name + ">nested");
  result = s->result;
  // Set before the first run: a child that fails at once has no waiters yet, and without this flag
  // its error would be logged here as unhandled.
  s->awaitedNested = true;
  // Lets Kill reach the child when the parent is stopped.
  parent.nestedChild = s;
  Resume(*s);
  if (s->done) {
    parent.nestedChild.reset();
    // The child ended without waiting, so the parent normally goes on. If a stop was requested
    // meanwhile, it suspends instead, and the Resume that is running it then kills it.
    return parent.stopRequested;
  }
  SuspendOnRoutine(parent, s);
  return true;
}

void RoutineScheduler::Resume(RoutineState& s) {
  // Keeps the state alive to the end of this call, even if the routine's own code or its
  // completion removes it from the lists.
  std::shared_ptr<RoutineState> keep = s.shared_from_this();
  s.wait = RoutineWait::Running;
  s.running = true;
  s.handle.resume();
  s.running = false;
  if (s.handle.done()) {
    // Copied out now, because Complete destroys the frame that the promise lives in.
    std::exception_ptr error = s.handle.promise().error;
    s.result->error = error;
    // An awaited routine's failure is passed on to its waiter, which reports it.
    if (error && s.waiters.empty() && !s.awaitedNested) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        LogError("routine '{}' of {} failed: {}", s.name, OwnerName(s), e.what());
      } catch (...) {
        LogError("routine '{}' of {} failed with an unknown exception", s.name, OwnerName(s));
      }
    }
    // A routine asked to stop that ran to its end anyway still counts as stopped.
    const bool stopped = std::exchange(s.stopRequested, false);
    Complete(s, error ? RoutineOutcome::Failed : stopped ? RoutineOutcome::Stopped : RoutineOutcome::Finished);
  } else if (s.stopRequested) {
    // Cleared first; with running already false, Kill now takes the path that destroys the frame.
    s.stopRequested = false;
    Kill(s);
  }
}

void RoutineScheduler::Complete(RoutineState& s, RoutineOutcome outcome) {
  // Set before the frame is destroyed, so a Kill reached from the destructors of its locals
  // returns at once.
  s.done = true;
  s.result->outcome = outcome;
  s.condition = nullptr;
  DetachOwner(s);
  // The handle is emptied before destroy runs, so the frame cannot be destroyed twice.
  if (s.handle) std::exchange(s.handle, {}).destroy();
  WakeWaiters(s);
}

void RoutineScheduler::Kill(RoutineState& s) {
  if (s.done) return;
  std::shared_ptr<RoutineState> keep = s.shared_from_this();
  // The child goes first. That queues this routine as its waiter, but DrainWakes skips it once it
  // is done.
  if (auto child = s.nestedChild.lock()) Kill(*child);
  DetachOwner(s);
  if (s.running) {
    // It is on the stack now; it ends at its next wait.
    s.stopRequested = true;
    return;
  }
  s.done = true;
  s.result->outcome = RoutineOutcome::Stopped;
  s.condition = nullptr;
  // Destroying the suspended frame runs the destructors of its locals.
  if (s.handle) std::exchange(s.handle, {}).destroy();
  WakeWaiters(s);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
  if (s) Kill(*s);
}

void RoutineScheduler::StopAll() {
  // Newest first, so nested children go before the parents that wait on them.
  for (size_t i = all_.size(); i-- > 0;) {
    auto s = all_[i];
    Kill(*s);
  }
  wakes_.clear();
  Compact();
}

void RoutineScheduler::DetachOwner(RoutineState& s) {
  if (!s.owner) return;
  auto& list = s.owner->routines_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &s; });
  if (it != list.end()) list.erase(it);
  s.owner = nullptr;
}

// Waiters are queued rather than resumed here, so none of them runs in the middle of Complete or
// Kill.
void RoutineScheduler::WakeWaiters(RoutineState& s) {
  for (auto& w : s.waiters) wakes_.push_back(w);
  s.waiters.clear();
}

void RoutineScheduler::DrainWakes() {
  // Goes by index because a resumed routine may finish others and append to wakes_, which can move
  // the storage. Each entry is checked again, as the waiter may have ended or moved on since it
  // was queued.
  for (size_t i = 0; i < wakes_.size(); ++i) {
    auto w = wakes_[i].lock();
    if (w && !w->done && !w->running && w->wait == RoutineWait::Routine) Resume(*w);
  }
  wakes_.clear();
}

void RoutineScheduler::SuspendNextFrame(RoutineState& s) {
  s.wait = RoutineWait::NextFrame;
  s.frame = time_.frameCount;
}

void RoutineScheduler::SuspendEndOfFrame(RoutineState& s) {
  s.wait = RoutineWait::EndOfFrame;
  // A wait begun in an earlier phase of frame 10 ends with frame 10; one begun while idle or in
  // the end phase is set for frame 11.
  bool beforeEnd = time_.phase != FramePhase::Idle && time_.phase < FramePhase::EndOfFrame;
  s.frame = beforeEnd ? time_.frameCount : time_.frameCount + 1;
}

void RoutineScheduler::SuspendSeconds(RoutineState& s, float seconds, bool scaled) {
  s.wait = scaled ? RoutineWait::ScaledSeconds : RoutineWait::UnscaledSeconds;
  s.frame = time_.frameCount;
  // The target is an absolute clock time: waiting 0.5 s from 2.0 gives 2.5, so late frames do not
  // add up within one wait.
  s.target = (scaled ? time_.time : time_.unscaledTime) + static_cast<double>(seconds);
}

void RoutineScheduler::SuspendCondition(RoutineState& s, std::function<bool()> cond, bool until) {
  s.wait = until ? RoutineWait::Until : RoutineWait::While;
  s.frame = time_.frameCount;
  s.condition = std::move(cond);
}

void RoutineScheduler::SuspendOnRoutine(RoutineState& s, const std::shared_ptr<RoutineState>& awaited) {
  s.wait = RoutineWait::Routine;
  s.frame = time_.frameCount;
  s.awaited = awaited;
  // With nothing left to wait for, no waiter is added; Due then reports true at the next frame
  // pass.
  if (awaited && !awaited->done) awaited->waiters.push_back(s.weak_from_this());
}

bool RoutineScheduler::Due(RoutineState& s) {
  const int64_t f = time_.frameCount;
  switch (s.wait) {
    case RoutineWait::NextFrame:
      return f > s.frame;
    case RoutineWait::ScaledSeconds:
      // The frame test makes even a wait of zero seconds last until a later frame.
      return f > s.frame && time_.time + kClockSlack >= s.target;
    case RoutineWait::UnscaledSeconds:
      return f > s.frame && time_.unscaledTime + kClockSlack >= s.target;
    case RoutineWait::Until:
    case RoutineWait::While: {
      if (f <= s.frame) return false;
      bool held = s.condition();
      return s.wait == RoutineWait::Until ? held : !held;
    }
    case RoutineWait::Routine: {
      auto a = s.awaited.lock();
      // There is no frame test here, so the waiter may go on in the same frame in which the
      // awaited routine ends.
      return !a || a->done;
    }
    default:
      return false;
  }
}

void RoutineScheduler::RunFramePass() {
  // While the depth is above zero Compact does nothing, so indexes and the raw state pointers
  // below stay valid even if routines end or StopAll is called.
  ++passDepth_;
  DrainWakes();
  // Routines started during the pass are appended and have already run to their wait.
  for (size_t i = 0; i < all_.size(); ++i) {
    RoutineState* s = all_[i].get();
    if (s->done || s->running || s->wait == RoutineWait::EndOfFrame) continue;
    bool due = false;
    try {
      due = Due(*s);
    } catch (const std::exception& e) {
      LogError("routine '{}' of {}: its wait condition failed: {}", s->name, OwnerName(*s), e.what());
      // A routine whose condition throws ends as Stopped, not Failed; the error goes to the log
      // and not to its waiters.
      Kill(*s);
      continue;
    }
    if (!due) continue;
    Resume(*s);
    // Draining after each resume lets waiters continue within this pass, right after the routine
    // they waited on.
    DrainWakes();
  }
  --passDepth_;
  Compact();
}

void RoutineScheduler::RunEndOfFramePass() {
  ++passDepth_;
  DrainWakes();
  const int64_t f = time_.frameCount;
  for (size_t i = 0; i < all_.size(); ++i) {
    RoutineState* s = all_[i].get();
    // A frame number above f belongs to a wait set for the next frame, so a routine that waits
    // again during the end phase does not run twice in one pass.
    if (s->done || s->running || s->wait != RoutineWait::EndOfFrame || s->frame > f) continue;
    Resume(*s);
    DrainWakes();
  }
  --passDepth_;
  Compact();
}

void RoutineScheduler::Compact() {
  if (passDepth_ > 0) return;
  all_.erase(std::remove_if(all_.begin(), all_.end(), [](const auto& s) { return s->done; }), all_.end());
}

size_t RoutineScheduler::RunningCount() const {
  // Counts by the done flag, as ended routines may remain listed until the pass is over.
  return static_cast<size_t>(std::count_if(all_.begin(), all_.end(), [](const auto& s) { return !s->done; }));
}

std::string RoutineScheduler::Describe() const {
  std::ostringstream out;
  for (const auto& s : all_) {
    if (s->done) continue;
    out << s->name << " [" << OwnerName(*s) << "] ";
    switch (s->wait) {
      case RoutineWait::Running: out << "running"; break;
      case RoutineWait::NextFrame: out << "next frame"; break;
      case RoutineWait::EndOfFrame: out << "end of frame"; break;
      case RoutineWait::ScaledSeconds: out << "until scaled time " << s->target; break;
      case RoutineWait::UnscaledSeconds: out << "until unscaled time " << s->target; break;
      case RoutineWait::Until: out << "until a condition"; break;
      case RoutineWait::While: out << "while a condition"; break;
      case RoutineWait::Routine: {
        auto a = s->awaited.lock();
        // A question mark stands for an awaited routine whose state is already gone.
        out << "on routine '" << (a ? a->name : std::string("?")) << "'";
        break;
      }
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace eng
