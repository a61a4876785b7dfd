// The frame visits components through lists kept on enable and disable, and reads cached
// active-in-hierarchy and world transforms; these check that the caches follow every change.
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace eng {
namespace {

// Keeps the frame number of each call rather than a tally, so a skipped frame shows as a gap at a
// known place.
class FrameNoter : public Component {
 public:
  std::vector<int64_t> updates;
  std::vector<int64_t> lates;

 protected:
  void Update() override { updates.push_back(world().time().frameCount); }
  void LateUpdate() override { lates.push_back(world().time().frameCount); }
};

// Only a late update: it must still get it once its Update is known to be missing.
class LateOnly : public Component {
 public:
  int lates = 0;

 protected:
  void LateUpdate() override { ++lates; }
};

// The noter sits on a child so that both of its ways to stop are tried: its own enabled flag and a
// hidden parent. The LateOnly object is a root of its own and is touched by neither.
TEST(FrameLists, UpdatesFollowEnableDisableAndHiding) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* parent = w.CreateObject("Parent");
  auto* c = w.CreateObject("Child", &parent->transform())->AddComponent<FrameNoter>();
  auto* late = w.CreateObject("Late")->AddComponent<LateOnly>();
  host.StepFrames(2);         // frames 1, 2
  c->SetEnabled(false);       // frame 3 skipped
  host.StepFrame();
  c->SetEnabled(true);        // frame 4 runs
  host.StepFrame();
  parent->SetActive(false);   // frame 5 skipped
  host.StepFrame();
  parent->SetActive(true);    // frame 6 runs
  host.StepFrame();
  // Frame 3 is lost to SetEnabled and frame 5 to the hidden parent; both changes take effect from
  // the very next frame. The late counter gets all 6.
  const std::vector<int64_t> want = {1, 2, 4, 6};
  EXPECT_EQ(c->updates, want);
  EXPECT_EQ(c->lates, want);
  EXPECT_EQ(late->lates, 6);
}

// The steps build on each other, so their order matters. Reading the leaf after each one also
// fills its cached answer, which the next step then has to refresh.
TEST(FrameCaches, ActiveInHierarchyFollowsAncestorsAndReparenting) {
  World w;
  GameObject* root = w.CreateObject("Root");
  GameObject* mid = w.CreateObject("Mid", &root->transform());
  GameObject* leaf = w.CreateObject("Leaf", &mid->transform());
  GameObject* hidden = w.CreateObject("Hidden");
  hidden->SetActive(false);
  struct Step {
    const char* what;
    std::function<void()> act;
    bool leafActive;
  };
  // Hiding mid under a hidden root does not change the leaf's answer, yet it must be remembered:
  // when root is shown again, mid's own flag still keeps the leaf hidden.
  const std::vector<Step> steps = {
      {"root hidden", [&] { root->SetActive(false); }, false},
      {"mid hidden under hidden root", [&] { mid->SetActive(false); }, false},
      {"root shown, mid still hidden", [&] { root->SetActive(true); }, false},
      {"mid shown", [&] { mid->SetActive(true); }, true},
      {"leaf moved under a hidden object", [&] { leaf->transform().SetParent(&hidden->transform()); }, false},
      {"hidden object shown", [&] { hidden->SetActive(true); }, true},
      {"leaf back under mid", [&] { leaf->transform().SetParent(&mid->transform()); }, true},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(leaf->activeInHierarchy(), s.leafActive) << s.what;
  }
  // By now the leaf is back as mid's only child, so child 0 of the copy is the copied leaf, whose
  // active state must be right without any later SetActive.
  GameObject* copy = w.Instantiate(*mid);
  EXPECT_TRUE(copy->transform().GetChild(0)->gameObject().activeInHierarchy());
}

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Each position is read between two changes on purpose: a cache that was never filled could not be
// caught going stale.
TEST(FrameCaches, WorldTransformFollowsEveryAncestorChange) {
  World w;
  Transform& a = w.CreateObject("A")->transform();
  Transform& b = w.CreateObject("B", &a)->transform();
  Transform& c = w.CreateObject("C", &b)->transform();
  Transform& other = w.CreateObject("Other")->transform();
  c.SetLocalPosition({1, 0, 0});
  ExpectNear(c.position(), {1, 0, 0}, "start");  // caches filled
  a.SetLocalPosition({10, 0, 0});
  ExpectNear(c.position(), {11, 0, 0}, "grandparent moved");
  b.SetLocalScale({2, 2, 2});
  // B doubles C's local offset of 1, so 10 + 2 = 12.
  ExpectNear(c.position(), {12, 0, 0}, "parent scaled");
  ExpectNear(c.lossyScale(), {2, 2, 2}, "scale inherited");
  a.SetLocalEulerAngles({0, 0, 90});
  // A quarter turn of A about z swings the offset (2, 0) to (0, 2), giving (10, 2) around A's
  // origin at 10.
  ExpectNear(c.position(), {10, 2, 0}, "grandparent turned");
  other.SetLocalPosition({0, 5, 0});
  // With true the world place is kept, so the local position becomes (10, 2) - (0, 5) = (10, -3).
  // Moving the new parent to y = 6 then gives y = 3.
  c.SetParent(&other, true);
  ExpectNear(c.position(), {10, 2, 0}, "moved keeping its world place");
  other.SetLocalPosition({0, 6, 0});
  ExpectNear(c.position(), {10, 3, 0}, "new parent moved");
  // With false the local (10, -3) is kept and the world place jumps: doubled to (20, -6), turned
  // to (6, 20), moved by A to (16, 20).
  c.SetParent(&b, false);
  ExpectNear(c.position(), b.TransformPoint(c.localPosition()), "back under the old parent");
}

TEST(FrameLists, DisabledAnimationDoesNotAdvance) {
  HeadlessHost host;
  World& w = host.world();
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Slide";
  clip->length = 1;
  // The line climbs 60 units in one second, so at 60 frames a second each frame adds 1, and 20
  // played frames stay inside the clip.
  clip->Curve("", ClipProperty::PositionX, AnimationCurve::Linear({{0, 0}, {1, 60}}));
  auto* anim = w.CreateObject("Slider")->AddComponent<Animation>();
  anim->AddClip(clip);
  anim->Play("Slide");
  host.StepFrames(10);
  EXPECT_NEAR(anim->transform().localPosition().x, 10, 1e-3f);
  anim->SetEnabled(false);
  host.StepFrames(10);
  EXPECT_NEAR(anim->transform().localPosition().x, 10, 1e-3f);
  anim->SetEnabled(true);
  host.StepFrames(10);
  // Playback resumes from 10 where it stopped: neither a restart from 0 nor a jump over the ten
  // disabled frames, which would give 30.
  EXPECT_NEAR(anim->transform().localPosition().x, 20, 1e-3f);
}

}  // namespace
}  // namespace eng
