/*
 * Plays clips on components inside a headless world and checks what reaches the objects: events,
 * moved and hidden children, a widget's colour. A test builds its objects and clip, starts the
 * clip, then steps frames, which is what moves the players on. Curve paths are relative to the
 * object that holds the player, and an empty path means that object itself.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace eng {
namespace {

// Notes the frame of every clip event it receives.
class EventProbe : public Component {
 public:
  std::vector<std::pair<int64_t, std::string>> got;

 protected:
  // Must sit on the object that holds the player, since that is where clip events are delivered.
  // The lambdas copy the pointer n, which points at a string literal and so outlives the loop.
  void Awake() override {
    for (const char* n : {"OnShow", "OnHit", "OnEnd"})
      RegisterMessage(n, [this, n] { got.push_back({world().time().frameCount, n}); });
  }
};

TEST(AnimationComponent, EventsReachTheObjectOnTheirFrame) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* o = w.CreateObject("Unit");
  GameObject* body = w.CreateObject("Body", &o->transform());
  auto* probe = o->AddComponent<EventProbe>();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "05";
  clip->length = 1;
  clip->Event(0, "OnShow").Event(0.35f, "OnHit").Event(1, "OnEnd");
  clip->Curve("Body", ClipProperty::PositionX, AnimationCurve::Linear({{0, 0}, {1, 2}}));
  clip->Curve("Body", ClipProperty::Active, AnimationCurve::Stepped({{0, 1}, {0.5f, 0}}));
  auto* anim = o->AddComponent<Animation>();
  anim->AddClip(clip);
  anim->Play("05");  // played in frame 0, before the first frame runs
  host.StepFrames(15);
  // 15 frames are 0.25 s, a quarter of the way from 0 to 2. The stepped curve holds 1 until 0.5 s,
  // so the body is still active.
  EXPECT_NEAR(body->transform().localPosition().x, 0.5f, 1e-3f);
  EXPECT_TRUE(body->activeSelf());
  host.StepFrames(60);
  // An event lands on frame time * 60, so 0.35 s gives 21. The one at time 0 waits for the first
  // advance and is noted in frame 1, not in frame 0 where Play was called.
  std::vector<std::pair<int64_t, std::string>> want = {{1, "OnShow"}, {21, "OnHit"}, {60, "OnEnd"}};
  EXPECT_EQ(probe->got, want);
  EXPECT_FALSE(body->activeSelf());
  EXPECT_FLOAT_EQ(body->transform().localPosition().x, 2);
  EXPECT_FALSE(anim->isPlaying());
}

TEST(AnimationComponent, ScaledPlayerStopsWithTimeAndUnscaledGoesOn) {
  HeadlessHost host;
  World& w = host.world();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "ShowPopup";
  clip->length = 0.5f;
  clip->Curve("", ClipProperty::ScaleX, AnimationCurve::Linear({{0, 0}, {0.5f, 1}}));
  auto* scaled = w.CreateObject("A")->AddComponent<Animation>();
  auto* unscaled = w.CreateObject("B")->AddComponent<Animation>();
  unscaled->unscaledTime = true;
  // Both players share one clip, so the playing time has to be kept per player and not in the
  // clip.
  for (Animation* a : {scaled, unscaled}) {
    a->AddClip(clip);
    a->Play("ShowPopup");
  }
  w.SetTimeScale(0);
  // The clip lasts 30 frames. At time scale 0 the scaled player gains no time and so still counts
  // as playing.
  host.StepFrames(31);
  EXPECT_TRUE(scaled->isPlaying());
  EXPECT_FALSE(unscaled->isPlaying());
  EXPECT_FLOAT_EQ(unscaled->transform().localScale().x, 1);
}

TEST(AnimationComponent, ClipColoursAWidget) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* o = w.CreateObject("Flash");
  auto* sprite = o->AddComponent<UISprite>();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Fade";
  clip->length = 0.5f;
  clip->Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.5f, 0}}));
  auto* anim = o->AddComponent<Animator>();
  anim->AddClip(clip);
  anim->states().AddState("Idle", "").AddState("Off", "Fade");
  // The empty source lets the trigger act from whichever state is current, here Idle.
  anim->states().AddTransition("", "Off", "Off", 0);
  host.StepFrame();
  anim->SetTrigger("Off");
  host.StepFrames(15);
  // Alpha falls by 1/30 a frame, about 0.033, so the tolerance allows for one frame of offset.
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.04f);
  host.StepFrames(20);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

}  // namespace
}  // namespace eng
