/*
 * Checks in which frame and phase a routine goes on after each kind of wait, and how routines end
 * when stopped, hidden, destroyed or broken by an exception. Small components hold the coroutines
 * and record their progress in public fields; a test starts them, steps a HeadlessHost and reads
 * the fields. StartRoutine runs a body at once up to its first wait, so effects before that wait
 * show before any frame is stepped.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::Component;
using eng::FramePhase;
using eng::Routine;

// Nested awaits a coroutine directly, inside the caller's own routine. Handle starts a second
// routine and awaits the handle to it.
enum class WaitKind { NextFrame, EndOfFrame, Scaled, Unscaled, Until, While, Nested, Handle };

// A frame of -1 means the routine has not gone on yet, which is also what the waiting loop in the
// test looks for.
struct Resumed {
  int64_t frame = -1;
  FramePhase phase = FramePhase::Idle;
};

class Runner : public Component {
 public:
  Resumed resumed;
  WaitKind startInUpdate = WaitKind::NextFrame;
  bool useUpdate = false;

  // Performs one wait of the given kind. The result is written after the switch, so all kinds are
  // measured at the same point, right after the wait ends.
  Routine Case(WaitKind kind) {
    switch (kind) {
      case WaitKind::NextFrame:
        co_await eng::NextFrame{};
        break;
      case WaitKind::EndOfFrame:
        co_await eng::EndOfFrame{};
        break;
      case WaitKind::Scaled:
        co_await eng::WaitSeconds{0.5f};
        break;
      case WaitKind::Unscaled:
        co_await eng::WaitUnscaledSeconds{0.5f};
        break;
      case WaitKind::Until:
        co_await eng::WaitUntil{[this] { return world().time().frameCount >= 4; }};
        break;
      case WaitKind::While:
        // The opposite condition to WaitUntil above, so both cases expect frame 4.
        co_await eng::WaitWhile{[this] { return world().time().frameCount < 4; }};
        break;
      case WaitKind::Nested:
        co_await Frames(2);
        break;
      case WaitKind::Handle: {
        // The other routine runs to its first wait here. Its three waits end in frame 3, and this
        // one goes on in that same frame.
        eng::RoutineHandle other = StartRoutine(Frames(3), "other");
        co_await other;
        break;
      }
    }
    resumed = {world().time().frameCount, world().time().phase};
  }

  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) co_await eng::NextFrame{};
  }

 protected:
  void Update() override {
    if (useUpdate) {
      // Cleared before the start, so that later updates do not start the routine again.
      useUpdate = false;
      StartRoutine(Case(startInUpdate), "from update");
    }
  }
};

struct WaitCase {
  // Names both the test case and the routine. Test names must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  WaitKind kind;
  float timeScale;
  bool startInUpdate;
  int64_t frame;  // -1: not within 100 frames
  FramePhase phase;
};

class RoutineWaits : public testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, FirstResumeFrame) {
  const WaitCase& c = GetParam();
  eng::HeadlessHost host;
  // Half a second is 30 frames of 1/60 s at scale 1 and 15 at scale 2. At scale 0 the scaled wait
  // never ends, while the unscaled one still takes 30.
  host.world().SetTimeScale(c.timeScale);
  auto* r = host.world().CreateObject("runner")->AddComponent<Runner>();
  // Starting inside frame 1's Update shifts the result: NextFrame then means frame 2, while
  // EndOfFrame still comes in frame 1.
  if (c.startInUpdate) {
    r->useUpdate = true;
    r->startInUpdate = c.kind;
  } else {
    r->StartRoutine(r->Case(c.kind), c.name);
  }
  // Gives up after 100 frames, which leaves the frame at -1 for the paused case. There is no phase
  // to compare then.
  host.UpdateUntil(100, [&] { return r->resumed.frame >= 0; });
  EXPECT_EQ(r->resumed.frame, c.frame);
  if (c.frame >= 0) {
    EXPECT_EQ(r->resumed.phase, c.phase);
  }
}

// Routines started between frames (after frame 0) unless said otherwise; one frame is 1/60 s.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineWaits,
    testing::Values(WaitCase{"next_frame", WaitKind::NextFrame, 1, false, 1, FramePhase::Routines},
                    WaitCase{"next_frame_from_update", WaitKind::NextFrame, 1, true, 2, FramePhase::Routines},
                    WaitCase{"end_of_frame", WaitKind::EndOfFrame, 1, false, 1, FramePhase::EndOfFrame},
                    WaitCase{"end_of_frame_from_update", WaitKind::EndOfFrame, 1, true, 1, FramePhase::EndOfFrame},
                    WaitCase{"half_second_scaled", WaitKind::Scaled, 1, false, 30, FramePhase::Routines},
                    WaitCase{"half_second_scaled_paused", WaitKind::Scaled, 0, false, -1, FramePhase::Routines},
                    WaitCase{"half_second_scaled_double", WaitKind::Scaled, 2, false, 15, FramePhase::Routines},
                    WaitCase{"half_second_unscaled_paused", WaitKind::Unscaled, 0, false, 30, FramePhase::Routines},
                    WaitCase{"until", WaitKind::Until, 1, false, 4, FramePhase::Routines},
                    WaitCase{"while", WaitKind::While, 1, false, 4, FramePhase::Routines},
                    WaitCase{"nested_two_frames", WaitKind::Nested, 1, false, 2, FramePhase::Routines},
                    WaitCase{"other_routine", WaitKind::Handle, 1, false, 3, FramePhase::Routines}),
    [](const testing::TestParamInfo<WaitCase>& i) { return std::string(i.param.name); });

// Counts live instances, so a test sees locals unwind.
struct Alive {
  explicit Alive(int& n) : n_(&n) { ++*n_; }
  ~Alive() { --*n_; }
  // A copy would lower the count a second time for a single increase.
  Alive(const Alive&) = delete;
  Alive& operator=(const Alive&) = delete;
  int* n_;
};

// While Hold runs, it and Inner each keep one Alive, so alive is 2 and busy is 1. Inner loops
// forever, so finished stays 0 and the counts can fall only when a stop destroys the suspended
// coroutines and their locals.
class Holder : public Component {
 public:
  int alive = 0;
  int busy = 0;
  int finished = 0;

  Routine Hold() {
    Alive a(alive);
    eng::ScopedCount<int> count(busy);
    co_await Inner();
    ++finished;
  }
  Routine Inner() {
    Alive a(alive);
    while (true) co_await eng::NextFrame{};
  }
};

enum class StopBy { StopRoutine, StopAll, Hide, HideParent, Destroy, Handle };

class RoutineStops : public testing::TestWithParam<StopBy> {};

TEST_P(RoutineStops, UnwindLocalsAndGiveCountsBack) {
  eng::HeadlessHost host;
  auto& w = host.world();
  eng::GameObject* parent = w.CreateObject("parent");
  // A child of parent, so that HideParent tests an object that is hidden through its ancestor.
  eng::GameObject* o = w.CreateObject("holder", &parent->transform());
  auto* h = o->AddComponent<Holder>();
  eng::RoutineHandle handle = h->StartRoutine(h->Hold(), "hold");
  host.StepFrames(3);
  // Checked before the stop, as the zeros expected afterwards would prove nothing if the routine
  // had never run.
  ASSERT_EQ(h->alive, 2);
  ASSERT_EQ(h->busy, 1);
  ASSERT_TRUE(handle.IsRunning());
  switch (GetParam()) {
    case StopBy::StopRoutine: h->StopRoutine(handle); break;
    case StopBy::StopAll: h->StopAllRoutines(); break;
    case StopBy::Hide: o->SetActive(false); break;
    case StopBy::HideParent: parent->SetActive(false); break;
    case StopBy::Destroy: {
      // The counters die with the holder; DestroyedOwnerGivesOutsideCounterBack covers them.
      w.Destroy(o);
      // The destruction is given one frame to take effect. The return below then skips the
      // remaining checks, which would read fields of the destroyed holder.
      host.StepFrame();
      EXPECT_FALSE(handle.IsRunning());
      EXPECT_EQ(w.routines().RunningCount(), 0u);
      return;
    }
    case StopBy::Handle: handle.Stop(); break;
  }
  // No frame has passed since the stop, so the locals must already be unwound when the stopping
  // call returns.
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(h->alive, 0);
  EXPECT_EQ(h->busy, 0);
  EXPECT_EQ(h->finished, 0);
  EXPECT_EQ(h->RoutineCount(), 0u);
  // The holder's own count must be zero at once, but the world's count is read after two more
  // frames.
  host.StepFrames(2);
  EXPECT_EQ(w.routines().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AllWays, RoutineStops,
                         testing::Values(StopBy::StopRoutine, StopBy::StopAll, StopBy::Hide, StopBy::HideParent,
                                         StopBy::Destroy, StopBy::Handle));

// Destroying the owner gives counts back that live outside it.
TEST(Routines, DestroyedOwnerGivesOutsideCounterBack) {
  struct Raiser : Component {
    int* counter = nullptr;
    Routine Run() {
      eng::ScopedCount<int> c(*counter);
      // Far longer than the two frames stepped, so it is the destruction and not the end of the
      // wait that lowers the counter.
      co_await eng::WaitSeconds{100};
    }
  };
  eng::HeadlessHost host;
  int busy = 0;
  eng::GameObject* o = host.world().CreateObject("r");
  auto* r = o->AddComponent<Raiser>();
  // Run reads the pointer as soon as it starts, so it has to be set first.
  r->counter = &busy;
  r->StartRoutine(r->Run());
  host.StepFrame();
  EXPECT_EQ(busy, 1);
  host.world().Destroy(o);
  host.StepFrame();
  EXPECT_EQ(busy, 0);
}

TEST(Routines, HiddenObjectRefusesToStart) {
  eng::HeadlessHost host;
  eng::LogCapture capture;
  eng::GameObject* o = host.world().CreateObject("hidden");
  auto* h = o->AddComponent<Holder>();
  o->SetActive(false);
  // Calling Hold() only creates the coroutine. The refused start never enters its body, so alive
  // stays 0, and the error in the log names the routine.
  eng::RoutineHandle handle = h->StartRoutine(h->Hold(), "hold");
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(h->alive, 0);
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "hold"));
}

TEST(Routines, DisabledComponentKeepsItsRoutines) {
  eng::HeadlessHost host;
  auto* h = host.world().CreateObject("holder")->AddComponent<Holder>();
  eng::RoutineHandle handle = h->StartRoutine(h->Hold());
  // Disabling the component differs from deactivating its object, which stops the routines.
  h->SetEnabled(false);
  host.StepFrames(2);
  EXPECT_TRUE(handle.IsRunning());
}

class Failing : public Component {
 public:
  int reached = 0;
  int other = 0;
  Routine Fail() {
    co_await eng::NextFrame{};
    throw std::runtime_error("broken routine");
    ++reached;  // never
  }
  // Counts once when started and once per frame after that, so three frames give 4.
  Routine Keep() {
    while (true) {
      ++other;
      co_await eng::NextFrame{};
    }
  }
  Routine FailNested() {
    // The exception thrown in Fail comes out of this await, so the line after it is skipped here
    // as well.
    co_await Fail();
    ++reached;  // never: a failed child fails its caller
  }
};

TEST(Routines, ExceptionEndsOnlyThatRoutine) {
  eng::HeadlessHost host;
  eng::LogCapture capture;
  auto* f = host.world().CreateObject("failing")->AddComponent<Failing>();
  eng::RoutineHandle bad = f->StartRoutine(f->Fail(), "fail");
  // Started on the same component as the failing routines, to show that their errors do not stop a
  // neighbour.
  eng::RoutineHandle good = f->StartRoutine(f->Keep(), "keep");
  f->StartRoutine(f->FailNested(), "failNested");
  host.StepFrames(3);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  EXPECT_EQ(f->other, 4);
  EXPECT_EQ(f->reached, 0);
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "broken routine"));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "fail"));
}

TEST(Routines, StoppingItselfEndsAtNextWait) {
  struct SelfStop : Component {
    int steps = 0;
    Routine Run() {
      ++steps;
      StopAllRoutines();
      ++steps;  // runs: the stop takes effect at the next wait
      co_await eng::NextFrame{};
      ++steps;
    }
  };
  eng::HeadlessHost host;
  auto* s = host.world().CreateObject("s")->AddComponent<SelfStop>();
  eng::RoutineHandle h = s->StartRoutine(s->Run());
  // The body ran to its first wait inside StartRoutine and ended there, so the handle is already
  // finished with. The third step is never counted.
  EXPECT_FALSE(h.IsRunning());
  host.StepFrames(2);
  EXPECT_EQ(s->steps, 2);
}

class Held : public Component {
 public:
  int64_t endFrame = -1;
  bool On() const {
    int64_t f = world().time().frameCount;
    return f != 55;  // holds from the start (0.9 s) but breaks at frame 55
  }
  Routine Run() {
    // The condition must hold without a break for one second of scaled time. A false answer starts
    // the count again from zero.
    co_await eng::WaitHeldFor([this] { return On(); }, 1.0f);
    endFrame = world().time().frameCount;
  }
};

TEST(Routines, HeldConditionRestartsAfterOneFrameBreak) {
  eng::HeadlessHost host;
  auto* h = host.world().CreateObject("held")->AddComponent<Held>();
  // Starting after frame 1 leaves at most 54 frames before the break at 55, or 0.9 s, too short
  // for the wait to end early.
  host.StepFrame();
  h->StartRoutine(h->Run(), "held");
  host.UpdateUntil(300, [&] { return h->endFrame >= 0; });
  // Held from frame 56: a count above 1 s needs 61 frames of 1/60 s, checked the frame after.
  EXPECT_EQ(h->endFrame, 56 + 61);
}

TEST(Routines, HeldConditionNeverEndsWhilePaused) {
  eng::HeadlessHost host;
  host.world().SetTimeScale(0);
  auto* h = host.world().CreateObject("held")->AddComponent<Held>();
  h->StartRoutine(h->Run(), "held");
  // 200 frames are over three seconds of unscaled time, and the condition holds again from frame
  // 56 on. What keeps the wait from ending is that scaled time stands still.
  host.StepFrames(200);
  EXPECT_EQ(h->endFrame, -1);
}

TEST(Routines, DescribeListsWhatIsRunning) {
  eng::HeadlessHost host;
  auto* r = host.world().CreateObject("board")->AddComponent<Runner>();
  // No frame is needed, since the start already leaves the routine in its wait. The text must then
  // give the routine's name, its object's name and the kind of wait.
  r->StartRoutine(r->Case(WaitKind::Scaled), "GoalWatch");
  std::string text = host.world().DescribeRoutines();
  EXPECT_NE(text.find("GoalWatch"), std::string::npos);
  EXPECT_NE(text.find("board"), std::string::npos);
  EXPECT_NE(text.find("scaled"), std::string::npos);
}

TEST(Routines, AwaitingAsyncOperation) {
  struct Waiter : Component {
    int64_t done = -1;
    Routine Run() {
      co_await world().resources().UnloadUnused();
      done = world().time().frameCount;
    }
  };
  eng::HeadlessHost host;
  auto* w = host.world().CreateObject("w")->AddComponent<Waiter>();
  w->StartRoutine(w->Run());
  // Stops at the first frame in which the waiter has gone on. If that does not happen within 10
  // frames, done keeps its -1 and the check fails.
  host.UpdateUntil(10, [&] { return w->done >= 0; });
  EXPECT_EQ(w->done, 2) << "released at the end of frame 1, seen by routines in frame 2";
}

}  // namespace
