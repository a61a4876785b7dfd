/*
 * Checks the easing curves against tabled values, then drives a TweenManager by hand and compares
 * the values it writes, its callback counts and its active state with hand-computed ones. Each
 * tween test owns its manager, and time passes in it only through Step, which calls Update once
 * per frame with a fixed length. The tweens write through lambdas that capture the test's locals
 * by reference, so a local shows where a tween stands at that moment. Kill is tested without a
 * further step, because its effects must be there when it returns.
 */
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

struct EaseCase {
  // The expected value may leave the range 0 to 1: InBack gives -0.0877 at 0.5, and OutBack gives
  // 1.0877.
  Ease ease;
  float t;
  float expected;
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, ValueAtTime) {
  const EaseCase& c = GetParam();
  // The tolerance covers the table's values, which are rounded to five decimals.
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " at " << c.t;
}

// Most rows can be derived from another. At 0.5 an Out curve is one minus its In curve: 1 - 0.25 =
// 0.75 for Quad. An InOut curve at 0.25 is half of the In curve at 0.5: 0.125 / 2 = 0.0625 for
// Cubic. InOutBack breaks that second rule, since half of -0.0877 is not -0.09968, so it needs its
// own number.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTable,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
                      EaseCase{Ease::InOutQuart, 0.75f, 0.96875f}, EaseCase{Ease::InQuint, 0.5f, 0.03125f},
                      EaseCase{Ease::OutQuint, 0.5f, 0.96875f}, EaseCase{Ease::InOutQuint, 0.25f, 0.015625f},
                      EaseCase{Ease::InSine, 0.5f, 0.29289f}, EaseCase{Ease::OutSine, 0.5f, 0.70711f},
                      EaseCase{Ease::InOutSine, 0.25f, 0.14645f}, EaseCase{Ease::InExpo, 0.5f, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.5f, 0.96875f}, EaseCase{Ease::InOutExpo, 0.25f, 0.015625f},
                      EaseCase{Ease::InCirc, 0.5f, 0.13397f}, EaseCase{Ease::OutCirc, 0.5f, 0.86603f},
                      EaseCase{Ease::InOutCirc, 0.25f, 0.06699f}, EaseCase{Ease::InBack, 0.5f, -0.08770f},
                      EaseCase{Ease::OutBack, 0.5f, 1.08770f}, EaseCase{Ease::InOutBack, 0.25f, -0.09968f},
                      EaseCase{Ease::OutElastic, 0.5f, 1.01563f}, EaseCase{Ease::InElastic, 0.5f, -0.01563f},
                      EaseCase{Ease::OutBounce, 0.5f, 0.76563f}, EaseCase{Ease::InBounce, 0.5f, 0.23438f},
                      EaseCase{Ease::InOutBounce, 0.25f, 0.11719f}, EaseCase{Ease::OutBounce, 0.9f, 0.98813f}));

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The loop relies on the enumerators running from zero without gaps up to InOutBounce; a curve
  // added after that one would not be covered here.
  for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
    Ease e = static_cast<Ease>(i);
    EXPECT_FLOAT_EQ(Evaluate(e, 0), 0) << EaseName(e);
    EXPECT_FLOAT_EQ(Evaluate(e, 1), 1) << EaseName(e);
    // The name must lead back to the same curve, so two curves cannot share a name.
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
  }
}

constexpr float kStep = 1.0f / 60.0f;

// Scaled and unscaled time go in separately, so a test can stop one while the other runs. With the
// defaults, 15 frames are 0.25 s.
void Step(TweenManager& m, int frames, float dt = kStep, float unscaled = kStep) {
  for (int i = 0; i < frames; ++i) m.Update(dt, unscaled);
}

TEST(Tween, ValueRunsFromAToBAndCompletesOnce) {
  TweenManager m;
  std::vector<float> seen;
  int completed = 0;
  auto t = m.Value(2, 4, 0.5f, [&](float v) { seen.push_back(v); });
  t->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Step(m, 15);
  // 15 frames are half of the 0.5 s, so the value is 2 + (4 - 2) * 0.5 = 3.
  EXPECT_NEAR(seen.back(), 3.0f, 1e-4f);
  EXPECT_TRUE(t->IsActive());
  Step(m, 15);
  EXPECT_FLOAT_EQ(seen.back(), 4.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t->IsActive());
  Step(m, 10);
  EXPECT_EQ(completed, 1);
  // One write per frame for 30 frames: creating the tween writes nothing, and neither do the ten
  // frames after it completed.
  EXPECT_EQ(seen.size(), 30u);
}

TEST(Tween, ReadsStartValueAfterItsDelay) {
  TweenManager m;
  float x = 0;
  // To takes a getter instead of a start value, and the getter's answer counts from the moment the
  // delay is over.
  auto t = m.To<float>([&] { return x; }, [&](const float& v) { x = v; }, 10, 1.0f);
  t->SetDelay(0.5f).SetEase(Ease::Linear);
  Step(m, 10);
  EXPECT_FLOAT_EQ(x, 0);
  x = 5;  // moved by someone else before the tween starts
  Step(m, 50);
  // 60 frames are 1 s, of which 0.5 s was delay, so the tween is half way from 5 to 10. Had it
  // taken its start value at creation, x would be 5 here.
  EXPECT_NEAR(x, 7.5f, 1e-3f);  // half way through the second half second
}

TEST(Tween, UnscaledTweenRunsWhileTimeScaleIsZero) {
  TweenManager m;
  float a = 0, b = 0;
  m.Value(0, 1, 0.5f, [&](float v) { a = v; })->SetEase(Ease::Linear);
  m.Value(0, 1, 0.5f, [&](float v) { b = v; })->SetEase(Ease::Linear).SetUnscaled(true);
  // A scaled step of zero stands for a stopped time scale; the unscaled tween still gets 15
  // frames, half of its 0.5 s.
  Step(m, 15, 0.0f, kStep);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST(Tween, KillWithAndWithoutCompleting) {
  TweenManager m;
  float a = 0, b = 0;
  int doneA = 0, doneB = 0, killedB = 0;
  auto ta = m.Value(0, 1, 1, [&](float v) { a = v; });
  ta->OnComplete([&] { ++doneA; });
  auto tb = m.Value(0, 1, 1, [&](float v) { b = v; });
  tb->OnComplete([&] { ++doneB; }).OnKill([&] { ++killedB; });
  Step(m, 6);
  // Kill(false) leaves the value where it is and skips OnComplete. Kill(true) writes the end
  // value, then runs both OnComplete and OnKill.
  ta->Kill(false);
  tb->Kill(true);
  EXPECT_LT(a, 1);
  EXPECT_EQ(doneA, 0);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(doneB, 1);
  EXPECT_EQ(killedB, 1);
  EXPECT_FALSE(ta->IsActive());
  EXPECT_FALSE(tb->IsActive());
  EXPECT_EQ(m.ActiveCount(), 0);
}

TEST(Tween, StopsWhenItsTargetIsGone) {
  TweenManager m;
  bool alive = true;
  int writes = 0, completed = 0;
  auto t = m.Value(0, 1, 1, [&](float) { ++writes; });
  t->SetGuard([&] { return alive; }).OnComplete([&] { ++completed; });
  Step(m, 3);
  alive = false;
  Step(m, 100);
  // The guard is asked before the write, so the first frame after the target is gone adds none.
  // The tween then counts as killed, not completed.
  EXPECT_EQ(writes, 3);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(t->IsKilled());
}

TEST(Tween, YoyoLoopsComeBack) {
  TweenManager m;
  float x = 0;
  int completed = 0;
  auto t = m.Value(0, 1, 0.5f, [&](float v) { x = v; });
  // The loop count is in single passes: two Yoyo loops are one way there and one way back, 1 s in
  // all. OnComplete waits for the last pass.
  t->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
  Step(m, 30);
  EXPECT_FLOAT_EQ(x, 1);
  Step(m, 15);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  Step(m, 15);
  EXPECT_NEAR(x, 0, 1e-5f);
  EXPECT_EQ(completed, 1);
}

TEST(Tween, EndlessLoopKilledWithCompleteEndsItsLoop) {
  TweenManager m;
  float x = 0;
  auto t = m.Value(0, 1, 1, [&](float v) { x = v; });
  t->SetEase(Ease::Linear).SetLoops(-1);
  // 150 frames are 2.5 s, which is half way through the third loop.
  Step(m, 150);
  EXPECT_TRUE(t->IsActive());
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  // An endless tween has no last loop to jump to, so completing it ends the current one at its end
  // value.
  t->Kill(true);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_TRUE(t->IsComplete());
}

TEST(Tween, CustomCurveShapesProgress) {
  TweenManager m;
  float x = 0;
  m.Value(0, 10, 1, [&](float v) { x = v; })->SetEase([](float p) { return p < 0.5f ? 0.0f : 1.0f; });
  // 29 frames give a progress of 0.483 and 31 give 0.517. The test avoids frame 30, where rounding
  // could put the progress on either side of the jump.
  Step(m, 29);
  EXPECT_FLOAT_EQ(x, 0);
  Step(m, 2);
  EXPECT_FLOAT_EQ(x, 10);
}

TEST(Sequence, AppendJoinIntervalAndCallbacksRunInOrder) {
  TweenManager m;
  std::vector<std::string> log;
  float a = 0, b = 0, c = 0;
  auto seq = m.NewSequence();
  // The timeline in seconds: a from 0 to 0.5, b joined to a's start from 0 to 0.25, an interval up
  // to 0.75, "mid" at 0.75, and c from 0.75 to 1.25. InsertCallback takes a time from the start of
  // the sequence, so "early" runs at 0.1 although it is added last.
  seq->Append(m.Value(0, 1, 0.5f, [&](float v) { a = v; }))
      .Join(m.Value(0, 1, 0.25f, [&](float v) { b = v; }))
      .AppendInterval(0.25f)
      .AppendCallback([&] { log.push_back("mid"); })
      .Append(m.Value(0, 1, 0.5f, [&](float v) { c = v; }))
      .InsertCallback(0.1f, [&] { log.push_back("early"); });
  seq->OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 1.25f);
  // Tweens handed to a sequence no longer count on their own; only the sequence does.
  EXPECT_EQ(m.ActiveCount(), 1);
  Step(m, 15);  // 0.25 s: b done, a half way
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_GT(a, 0);
  EXPECT_LT(a, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"early"}));
  Step(m, 30);  // 0.75 s: a done, interval over, callback ran, c just starting
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "mid"}));
  EXPECT_NEAR(c, 0, 1e-5f);
  Step(m, 30);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "mid", "done"}));
  EXPECT_FALSE(seq->IsActive());
}

TEST(Sequence, KillStopsChildrenAndCallbacks) {
  TweenManager m;
  int calls = 0;
  float a = 0;
  auto seq = m.NewSequence();
  seq->Append(m.Value(0, 1, 1, [&](float v) { a = v; })).AppendCallback([&] { ++calls; });
  Step(m, 30);
  seq->Kill();
  float held = a;
  // Enough frames to pass the callback's place at 1 s, had the sequence gone on.
  Step(m, 60);
  EXPECT_FLOAT_EQ(a, held);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(m.ActiveCount(), 0);
}

TEST(Sequence, KillWithCompleteRunsTheRestAtOnce) {
  TweenManager m;
  int calls = 0, done = 0;
  float a = 0;
  auto seq = m.NewSequence();
  seq->Append(m.Value(0, 1, 1, [&](float v) { a = v; })).AppendCallback([&] { ++calls; });
  seq->OnComplete([&] { ++done; });
  Step(m, 10);
  // The child jumps to its end, the callback that time had not yet reached runs, and OnComplete
  // follows, each once.
  seq->Kill(true);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(done, 1);
}

TEST(Sequence, LoopsRestartChildrenAndCallbacks) {
  TweenManager m;
  int calls = 0;
  float a = 0;
  auto seq = m.NewSequence();
  seq->AppendCallback([&] { ++calls; }).Append(m.Value(0, 1, 0.5f, [&](float v) { a = v; })->SetEase(Ease::Linear));
  seq->SetLoops(3);
  Step(m, 45);
  // 45 frames are 0.75 s, the middle of the second 0.5 s loop, so the callback at the loop's start
  // has run twice.
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  Step(m, 60);
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FALSE(seq->IsActive());
}

TEST(TweenManager, KillByIdAndTweensMadeInCallbacks) {
  TweenManager m;
  float x = 0, y = 0;
  m.Value(0, 1, 1, [&](float v) { x = v; })->SetId("pulse");
  // The callback adds a tween while Update is going through the manager's tweens, so Update must
  // cope with its set growing.
  m.Value(0, 1, 0.1f, [&](float) {})->OnComplete([&] { m.Value(0, 2, 0.1f, [&](float v) { y = v; }); });
  Step(m, 3);
  EXPECT_EQ(m.KillById("pulse"), 1);
  // With the first three that makes 23 frames, enough for two tweens of six frames one after the
  // other.
  Step(m, 20);
  EXPECT_FLOAT_EQ(y, 2);
  EXPECT_LT(x, 0.2f);
}

}  // namespace
}  // namespace eng
