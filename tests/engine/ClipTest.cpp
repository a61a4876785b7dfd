/*
 * Tests the clip player and the state machine that drives it, without a world. Play and the
 * cross-fades choose which clips run; Advance moves their time, fires events and writes blended
 * values to the target, here a Recorder that the tests read back. Time passes in fixed steps, so
 * expected frames can be worked out as seconds * 60. With a state machine, its Update comes before
 * the player's Advance in each frame.
 */
#include "engine/anim/AnimatorStateMachine.h"
#include "engine/anim/ClipPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// Keeps the last value written for each path and property, and every event in the order received.
// X must build its key exactly as SetClipValue does; a value never written reads as 0.
struct Recorder : ClipTarget {
  // Moved on by Frames, not by the player, so a loop that calls Advance itself leaves it
  // unchanged.
  int frame = 0;
  std::map<std::string, float> values;
  std::vector<std::pair<int, std::string>> events;
  void SetClipValue(const std::string& path, ClipProperty p, const std::string& custom, float v) override {
    values[path + "/" + std::to_string(int(p)) + custom] = v;
  }
  void OnClipEvent(const ClipEvent& e) override { events.push_back({frame, e.function}); }
  float X(const std::string& path = "") { return values[path + "/" + std::to_string(int(ClipProperty::PositionX))]; }
};

// X runs straight from x0 to x1 over the length. Equal ends give a constant, which lets a test
// read blend weights from X.
ClipHandle MakeClip(std::string name, float length, WrapMode wrap, float x0, float x1) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = length;
  c->wrapMode = wrap;
  c->Curve("", ClipProperty::PositionX, AnimationCurve::Linear({{0, x0}, {length, x1}}));
  return c;
}

void Frames(ClipPlayer& p, Recorder& r, int n) {
  for (int i = 0; i < n; ++i) {
    // Counted before the advance, so an event fired in the first step is noted as frame 1.
    ++r.frame;
    p.Advance(kStep);
  }
}

TEST(Clip, EventsFireOnTheExactFrameAtSixtyPerSecond) {
  auto c = std::make_shared<AnimationClip>();
  c->name = "Show";
  c->length = 1.0f;
  c->Event(0, "OnBegin").Event(0.25f, "OnQuarter").Event(0.5f, "OnHalf").Event(0.7f, "OnLate").Event(1.0f, "OnEnd");
  Recorder r;
  ClipPlayer p(&r);
  p.AddClip(c);
  p.Play("Show");
  // Ten frames more than the clip lasts, which shows that nothing fires again after the end.
  Frames(p, r, 70);
  // 0.7 s * 60 = 42. Rounding in the summed steps must not push an event to the next frame.
  std::vector<std::pair<int, std::string>> want = {
      {1, "OnBegin"}, {15, "OnQuarter"}, {30, "OnHalf"}, {42, "OnLate"}, {60, "OnEnd"}};
  EXPECT_EQ(r.events, want);
  EXPECT_FALSE(p.IsPlaying());
}

TEST(Clip, LoopingClipFiresItsEventEveryCycle) {
  auto c = std::make_shared<AnimationClip>();
  c->name = "Idle";
  c->length = 0.5f;
  c->wrapMode = WrapMode::Loop;
  c->Event(0.25f, "Step");
  Recorder r;
  ClipPlayer p(&r);
  p.AddClip(c);
  p.Play("Idle");
  Frames(p, r, 90);
  // A cycle is 30 frames, so the event at 15 returns at 45 and 75.
  std::vector<std::pair<int, std::string>> want = {{15, "Step"}, {45, "Step"}, {75, "Step"}};
  EXPECT_EQ(r.events, want);
  EXPECT_TRUE(p.IsPlaying());
}

// A player found at rest remembers it; whatever can start a clip again must still be seen.
TEST(Clip, APlayerAtRestSeesEveryWayAClipStartsAgain) {
  auto c = std::make_shared<AnimationClip>();
  c->name = "Pop";
  c->length = 0.1f;
  Recorder r;
  ClipPlayer p(&r);
  p.AddClip(c);
  EXPECT_FALSE(p.IsPlaying());
  p.Play("Pop");
  EXPECT_TRUE(p.IsPlaying());
  // The clip lasts 6 frames, so 10 bring the player back to rest before the next way of starting
  // is tried.
  Frames(p, r, 10);
  EXPECT_FALSE(p.IsPlaying());
  p.CrossFade("Pop", 0.05f);
  EXPECT_TRUE(p.IsPlaying());
  Frames(p, r, 10);
  EXPECT_FALSE(p.IsPlaying());
  // This goes round the player's own methods, so IsPlaying cannot rely on being told of every
  // start.
  p.State("Pop")->enabled = true;
  EXPECT_TRUE(p.IsPlaying());
  p.Stop();
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_TRUE(p.CrossFadeQueued("Pop", 0));
  EXPECT_TRUE(p.IsPlaying());
}

// The running time of a state and the place in the 2-second clip it should map to.
struct WrapCase {
  WrapMode wrap;
  double time;
  float local;
};
class WrapTable : public ::testing::TestWithParam<WrapCase> {};
TEST_P(WrapTable, LocalTime) {
  ClipState s;
  s.clip = MakeClip("c", 2, GetParam().wrap, 0, 1);
  s.wrapMode = GetParam().wrap;
  s.time = GetParam().time;
  EXPECT_NEAR(s.LocalTime(), GetParam().local, 1e-5f);
}
// Once and Clamp stay at the end, 2. Loop takes the remainder, so 5 gives 1. PingPong turns back
// at 2, so 2.5 gives 1.5, and after a full round of 4 seconds 4.5 gives 0.5.
INSTANTIATE_TEST_SUITE_P(Modes, WrapTable,
                         ::testing::Values(WrapCase{WrapMode::Once, 3, 2}, WrapCase{WrapMode::Clamp, 5, 2},
                                           WrapCase{WrapMode::Loop, 2.5, 0.5f}, WrapCase{WrapMode::Loop, 5, 1},
                                           WrapCase{WrapMode::PingPong, 2.5, 1.5f},
                                           WrapCase{WrapMode::PingPong, 4.5, 0.5f}));

TEST(Clip, OnceHoldsItsLastPoseAndStops) {
  Recorder r;
  ClipPlayer p(&r);
  p.AddClip(MakeClip("Move", 0.5f, WrapMode::Once, 0, 10));
  p.Play("Move");
  Frames(p, r, 15);
  EXPECT_NEAR(r.X(), 5, 1e-3f);
  EXPECT_TRUE(p.IsPlaying("Move"));
  Frames(p, r, 15);
  // The last pose has to be written before the clip stops and rewinds; sampled after the rewind, X
  // would be 0.
  EXPECT_FLOAT_EQ(r.X(), 10);
  EXPECT_FALSE(p.IsPlaying("Move"));
  EXPECT_FLOAT_EQ(float(p.State("Move")->time), 0);  // rewound like a stopped clip
}

TEST(Clip, CrossFadeWeightsAndBlend) {
  Recorder r;
  ClipPlayer p(&r);
  // Both curves are constant, so X is simply 100 times the weight of B.
  p.AddClip(MakeClip("A", 10, WrapMode::Loop, 0, 0));
  p.AddClip(MakeClip("B", 10, WrapMode::Loop, 100, 100));
  p.Play("A");
  Frames(p, r, 5);
  p.CrossFade("B", 0.5f);
  // 15 frames are 0.25 s, half of the fade. Six more make 0.35 s, and 0.35 / 0.5 = 0.7.
  Frames(p, r, 15);
  EXPECT_NEAR(p.State("A")->weight, 0.5f, 1e-4f);
  EXPECT_NEAR(p.State("B")->weight, 0.5f, 1e-4f);
  EXPECT_NEAR(r.X(), 50, 1e-2f);
  Frames(p, r, 6);
  EXPECT_NEAR(p.State("A")->weight, 0.3f, 1e-4f);
  EXPECT_NEAR(p.State("B")->weight, 0.7f, 1e-4f);
  Frames(p, r, 9);
  // A loops and would not end by itself; the finished fade is what stops it.
  EXPECT_FALSE(p.IsPlaying("A"));
  EXPECT_FLOAT_EQ(p.State("B")->weight, 1);
  EXPECT_FLOAT_EQ(r.X(), 100);
}

TEST(Clip, QueuedCrossFadeStartsWhenTheCurrentClipEnds) {
  Recorder r;
  ClipPlayer p(&r);
  p.AddClip(MakeClip("Victory", 1, WrapMode::Once, 0, 0));
  p.AddClip(MakeClip("Idle", 1, WrapMode::Loop, 0, 0));
  p.CrossFade("Victory", 0.2f);
  p.CrossFadeQueued("Idle", 0.2f);
  EXPECT_EQ(p.QueuedCount(), 1u);
  Frames(p, r, 47);
  EXPECT_FALSE(p.IsPlaying("Idle"));
  Frames(p, r, 1);  // 0.8 s: the fade begins so that it ends with the clip
  EXPECT_TRUE(p.IsPlaying("Idle"));
  EXPECT_EQ(p.QueuedCount(), 0u);
  // The 12 frames are the 0.2 s of the fade, after which the old clip is over and the looping one
  // is left.
  Frames(p, r, 12);
  EXPECT_FALSE(p.IsPlaying("Victory"));
  EXPECT_TRUE(p.IsPlaying("Idle"));
}

TEST(Clip, QueueOnAnIdlePlayerStartsAtOnce) {
  Recorder r;
  ClipPlayer p(&r);
  p.AddClip(MakeClip("Idle", 1, WrapMode::Loop, 0, 0));
  p.CrossFadeQueued("Idle", 0.2f);
  EXPECT_TRUE(p.IsPlaying("Idle"));
}

TEST(Clip, StopRewindSampleAndSpeed) {
  Recorder r;
  ClipPlayer p(&r);
  p.AddClip(MakeClip("Move", 1, WrapMode::Clamp, 0, 10));
  EXPECT_FALSE(p.Play("Missing"));
  p.Play("Move");
  p.State("Move")->speed = 2;
  // At double speed 15 frames cover 0.5 s of the clip, so X is 5.
  Frames(p, r, 15);
  EXPECT_NEAR(r.X(), 5, 1e-3f);
  EXPECT_NEAR(p.State("Move")->NormalizedTime(), 0.5f, 1e-4f);
  p.Rewind("Move");
  // Sample writes the pose for the rewound time without advancing the clip.
  p.Sample();
  EXPECT_FLOAT_EQ(r.X(), 0);
  // Poses the clip at 0.3 s, where X is 3. The clip is not stopped by this and runs on in the
  // frames below.
  p.SampleClip("Move", 0.3f);
  EXPECT_NEAR(r.X(), 3, 1e-4f);
  Frames(p, r, 60);
  EXPECT_TRUE(p.IsPlaying());  // clamp keeps playing at its end
  EXPECT_FLOAT_EQ(r.X(), 10);
  p.Stop();
  EXPECT_FALSE(p.IsPlaying());
}

TEST(Clip, PlayerAdvancedByHandIgnoresTheTimeScale) {
  // What an unscaled popup player does: the engine does not advance it, the owner does.
  Recorder r;
  ClipPlayer p(&r);
  p.autoAdvance = false;
  p.AddClip(MakeClip("ShowPopup", 0.5f, WrapMode::Once, 0, 1));
  p.Play("ShowPopup");
  int frames = 0;
  // The limit of 100 keeps the test from hanging if the clip never ends.
  while (p.IsPlaying() && frames < 100) {
    p.Advance(kStep);  // unscaled frame time, while scaled time stands still
    ++frames;
  }
  EXPECT_EQ(frames, 30);
  EXPECT_FLOAT_EQ(r.X(), 1);
}

TEST(AnimatorGraph, TriggersMoveBetweenStates) {
  Recorder r;
  ClipPlayer p(&r);
  p.AddClip(MakeClip("off", 1, WrapMode::Clamp, 0, 0));
  p.AddClip(MakeClip("flashOn", 0.25f, WrapMode::Once, 0, 1));
  p.AddClip(MakeClip("flashOff", 0.25f, WrapMode::Once, 1, 0));
  AnimatorStateMachine a(p);
  a.AddState("Idle", "off").AddState("On", "flashOn").AddState("Off", "flashOff");
  // The arguments are source, trigger, target and fade time. An empty source matches whatever
  // state is current; an empty trigger means the move happens by itself once the source's clip has
  // ended.
  a.AddTransition("", "On", "On", 0).AddTransition("", "Off", "Off", 0).AddTransition("Off", "", "Idle", 0);
  // No starting state is named, so Start takes the first one added.
  a.Start();
  EXPECT_EQ(a.CurrentState(), "Idle");
  a.SetTrigger("On");
  a.Update();
  EXPECT_EQ(a.CurrentState(), "On");
  // Taking the transition uses the trigger up, so one SetTrigger causes one move.
  EXPECT_FALSE(a.IsTriggerSet("On"));
  for (int i = 0; i < 20; ++i) {
    a.Update();
    p.Advance(kStep);
  }
  // The clip ended after 15 of the 20 frames, but On has no way out without a trigger, so it stays
  // and X keeps its last value.
  EXPECT_EQ(a.CurrentState(), "On");
  EXPECT_FLOAT_EQ(r.X(), 1);
  a.SetTrigger("Off");
  for (int i = 0; i < 20; ++i) {
    a.Update();
    p.Advance(kStep);
  }
  // Off ended after its 15 frames, and the transition without a trigger led back to Idle in the
  // frames left.
  EXPECT_EQ(a.CurrentState(), "Idle");
}

}  // namespace
}  // namespace eng
