/*
 * Runs tweens on object transforms in a headless world and checks their values part way and at the
 * end. Each frame lasts 1/60 of a second, so 15 frames are a quarter of a second, and linear
 * easing makes the midpoints easy to work out. Further tests cover a destroyed target, a routine
 * waiting on a killed tween, and a sequence under a changed time scale.
 */
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

class Waiter : public Component {
 public:
  TweenHandle tween;
  bool resumed = false;
  void Wait() {
    // The component is passed as a parameter and not captured. The lambda is a temporary that is
    // gone after this statement, so captures would dangle once the routine suspends, while
    // parameters are copied into the coroutine's frame.
    StartRoutine([](Waiter* self) -> Routine {
      co_await tween::Done(self->tween);
      self->resumed = true;
    }(this));
  }
};

TEST(TweenObjects, MoveLocalMoveScaleAndRotate) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* parent = w.CreateObject("Parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* o = w.CreateObject("O", &parent->transform());
  tween::LocalMove(o->transform(), {0, 4, 0}, 0.5f)->SetEase(Ease::Linear);
  tween::Scale(o->transform(), {2, 2, 2}, 0.5f)->SetEase(Ease::Linear);
  tween::LocalRotate(o->transform(), {0, 0, 90}, 0.5f)->SetEase(Ease::Linear);
  // Half of the 0.5 seconds: y is 2 of 4, the scale 1.5 between 1 and 2, and the angle 45 of 90.
  host.StepFrames(15);
  EXPECT_NEAR(o->transform().localPosition().y, 2, 1e-3f);
  EXPECT_NEAR(o->transform().localScale().x, 1.5f, 1e-3f);
  EXPECT_NEAR(o->transform().localEulerAngles().z, 45, 0.05f);
  host.StepFrames(15);
  // The local x is 0, so the world x of 10 comes from the parent alone.
  EXPECT_NEAR(o->transform().position().x, 10, 1e-4f);
  EXPECT_NEAR(o->transform().position().y, 4, 1e-4f);
  // Move works in world space, so reaching 0 here takes a local x of -10 under this parent.
  tween::Move(o->transform(), {0, 0, 0}, 0.25f);
  host.StepFrames(15);
  EXPECT_NEAR(o->transform().position().x, 0, 1e-4f);
  auto q = tween::RotateQuaternion(o->transform(), Quaternion::Euler(0, 0, 0), 0.5f);
  q->SetEase(Ease::Linear);
  // The turn starts from the 90 degrees left by LocalRotate and is half way to 0.
  host.StepFrames(15);
  EXPECT_NEAR(o->transform().localEulerAngles().z, 45, 0.1f);
}

TEST(TweenObjects, DestroyedTargetStopsItsTween) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* o = w.CreateObject("O");
  int completed = 0;
  auto t = tween::Move(o->transform(), {5, 0, 0}, 1);
  t->OnComplete([&] { ++completed; });
  host.StepFrames(10);
  w.Destroy(o);
  // Far more than the 50 frames the tween had left, so a missed kill would show up as a
  // completion.
  host.StepFrames(100);
  EXPECT_TRUE(t->IsKilled());
  EXPECT_EQ(completed, 0);
}

TEST(TweenObjects, KilledTweenEndsTheRoutineWaitingOnIt) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* o = w.CreateObject("O");
  auto* waiter = o->AddComponent<Waiter>();
  waiter->tween = tween::Value(w, 0, 1, 10, [](float) {});
  waiter->Wait();
  host.StepFrames(5);
  EXPECT_FALSE(waiter->resumed);
  waiter->tween->Kill();
  // Killing wakes the waiter as completion does, though the routine resumes during a later frame
  // and not inside Kill.
  EXPECT_TRUE(host.UpdateUntil(3, [&] { return waiter->resumed; }));
}

TEST(TweenObjects, SequenceOnATransformRunsInScaledTime) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* o = w.CreateObject("O");
  int calls = 0;
  auto seq = tween::NewSequence(w);
  seq->AppendInterval(0.25f)
      .Append(tween::Scale(o->transform(), {3, 3, 3}, 0.25f)->SetEase(Ease::OutExpo))
      .AppendCallback([&] { ++calls; });
  w.SetTimeScale(0);
  // At a full time scale these 60 frames would last a second, twice the length of the sequence.
  host.StepFrames(60);
  EXPECT_EQ(calls, 0);
  w.SetTimeScale(1);
  // The sequence needs 0.5 seconds, or 30 frames; one more absorbs rounding in the summed frame
  // times.
  host.StepFrames(31);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 3);
}

}  // namespace
}  // namespace eng
