// What a routine sees of another it waits on (nested or by handle) or of a tween: how the
// awaited one ended, and in which frame it goes on.
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/tween/TweenWait.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace eng {
namespace {

enum class Child { NestedFinishes, NestedFails, HandleFinishes, HandleStopped, HandleFails, TweenFinishes, TweenKilled };

struct Seen {
  int64_t frame = -1;
  std::string what;
};

class Parent : public Component {
 public:
  Seen seen;
  RoutineHandle child;
  std::shared_ptr<ValueTween<float>> tween;

  Routine Frames(int n, bool fail) {
    for (int i = 0; i < n; ++i) co_await NextFrame{};
    if (fail) throw std::runtime_error("boom");
  }

  Routine Await(Child kind) {
    try {
      switch (kind) {
        case Child::NestedFinishes:
          co_await Frames(2, false);
          Note("finished");
          break;
        case Child::NestedFails:
          co_await Frames(2, true);
          Note("went on");
          break;
        case Child::HandleFinishes:
        case Child::HandleStopped:
        case Child::HandleFails: {
          child = StartRoutine(Frames(kind == Child::HandleStopped ? 10 : 2, kind == Child::HandleFails), "child");
          RoutineOutcome o = co_await child;
          Note(o == RoutineOutcome::Finished ? "finished" : o == RoutineOutcome::Stopped ? "stopped" : "?");
          break;
        }
        case Child::TweenFinishes:
        case Child::TweenKilled: {
          tween = tween::Value(world(), 0, 1, 0.5f, [](float) {});
          RoutineOutcome o = co_await WaitTween(tween);
          Note(o == RoutineOutcome::Finished ? "finished" : "stopped");
          break;
        }
      }
    } catch (const std::exception& e) {
      Note(std::string("failed: ") + e.what());
    }
  }

 private:
  void Note(std::string what) { seen = {world().time().frameCount, std::move(what)}; }
};

struct OutcomeCase {
  const char* name;
  Child kind;
  bool stopAfterFrame1;  // the test stops the child (or kills the tween) between frames 1 and 2
  Seen want;
};

class RoutineOutcomes : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(RoutineOutcomes, ParentSeesHowTheChildEnded) {
  const OutcomeCase& c = GetParam();
  HeadlessHost host;
  LogCapture log;
  auto* p = host.world().CreateObject("Parent")->AddComponent<Parent>();
  p->StartRoutine(p->Await(c.kind), "parent");
  host.StepFrame();
  if (c.stopAfterFrame1) {
    if (p->tween) p->tween->Kill();
    p->child.Stop();
  }
  host.StepFrames(40);
  EXPECT_EQ(p->seen.what, c.want.what);
  EXPECT_EQ(p->seen.frame, c.want.frame);
  EXPECT_EQ(host.world().routines().RunningCount(), 0u);
}

// Frame-exact: a child ending in a frame's routine pass wakes its parent in the same pass; a
// stop between frames is seen at the next pass; a tween ends in the animate step, after the
// routine pass, so its waiter goes on in the next frame.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineOutcomes,
    ::testing::Values(OutcomeCase{"nested_finishes", Child::NestedFinishes, false, {2, "finished"}},
                      OutcomeCase{"nested_fails", Child::NestedFails, false, {2, "failed: boom"}},
                      OutcomeCase{"handle_finishes", Child::HandleFinishes, false, {2, "finished"}},
                      OutcomeCase{"handle_stopped", Child::HandleStopped, true, {2, "stopped"}},
                      OutcomeCase{"handle_fails", Child::HandleFails, false, {2, "failed: boom"}},
                      OutcomeCase{"tween_finishes", Child::TweenFinishes, false, {31, "finished"}},
                      OutcomeCase{"tween_killed", Child::TweenKilled, true, {2, "stopped"}}),
    [](const auto& info) { return std::string(info.param.name); });

class Chain : public Component {
 public:
  bool afterChild = false;
  Routine Fails() {
    co_await NextFrame{};
    throw std::runtime_error("attack failed");
  }
  Routine Long() {
    co_await Fails();
    afterChild = true;
  }
};

TEST(RoutineOutcome, UncaughtChildFailureEndsTheParentAsFailed) {
  HeadlessHost host;
  LogCapture log;
  auto* c = host.world().CreateObject("Battle")->AddComponent<Chain>();
  RoutineHandle h = c->StartRoutine(c->Long(), "long");
  host.StepFrames(3);
  EXPECT_FALSE(c->afterChild);
  EXPECT_EQ(h.Outcome(), RoutineOutcome::Failed);
  EXPECT_EQ(log.Count(spdlog::level::err), 1);  // one line for the chain, at its top
  EXPECT_TRUE(log.Contains(spdlog::level::err, "attack failed"));
}

TEST(RoutineOutcome, HandleTellsFinishedFromStopped) {
  HeadlessHost host;
  auto* c = host.world().CreateObject("Holder")->AddComponent<Parent>();
  RoutineHandle done = c->StartRoutine(c->Frames(1, false), "done");
  RoutineHandle stopped = c->StartRoutine(c->Frames(5, false), "stopped");
  EXPECT_EQ(done.Outcome(), RoutineOutcome::Running);
  stopped.Stop();
  host.StepFrames(2);
  EXPECT_EQ(done.Outcome(), RoutineOutcome::Finished);
  EXPECT_EQ(stopped.Outcome(), RoutineOutcome::Stopped);
  EXPECT_EQ(RoutineHandle().Outcome(), RoutineOutcome::Stopped);
}

}  // namespace
}  // namespace eng
