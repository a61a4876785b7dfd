/*
 * Exercises the Util helpers that act on scene objects: lookup, hiding, reparenting, copying,
 * layers, world depth and stopping tweens. A scene test gets a fresh headless host from the
 * fixture, builds its objects through Make and reads their state straight back. Frames are stepped
 * only in the tween test, where time has to pass.
 */
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/tween/Tweens.h"
#include "game/ui/Util.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class UtilScene : public ::testing::Test {
 protected:
  eng::GameObject* Make(const char* name, eng::GameObject* parent = nullptr) {
    return host.world().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  eng::HeadlessHost host;
};

TEST_F(UtilScene, FindChildFollowsThePathStepByStep) {
  auto* popup = Make("Popup");
  auto* body = Make("Body", popup);
  auto* animation = Make("Animation", body);
  auto* bg = Make("BG", animation);
  EXPECT_EQ(Util::FindChild(popup->transform(), "Body/Animation/BG"), &bg->transform());
  // A missing middle step ends the search with null, although a BG does exist deeper down.
  EXPECT_EQ(Util::FindChild(popup->transform(), "Body/Missing/BG"), nullptr);
  std::vector<eng::Transform*> list{&body->transform(), &bg->transform()};
  EXPECT_EQ(Util::FindTransformInChild("BG", list), &bg->transform());
  EXPECT_EQ(Util::FindTransformInChild("Nope", list), nullptr);
}

TEST_F(UtilScene, HideBodyMovesItOutOfSightAndShowBodyBack) {
  auto* body = Make("Body");
  Util::HideBody(body->transform());
  EXPECT_EQ(body->transform().localPosition(), eng::Vector3(10000, 10000, 10000));
  // HideBody only moves the object, which stays active; HideBody2 below clears the active flag
  // instead.
  EXPECT_TRUE(body->activeSelf());
  Util::ShowBody(body->transform());
  EXPECT_EQ(body->transform().localPosition(), eng::Vector3::Zero());
  Util::HideBody2(body->transform());
  EXPECT_FALSE(body->activeSelf());
  Util::ShowBody2(body->transform());
  EXPECT_TRUE(body->activeSelf());
}

TEST_F(UtilScene, MakeChildAndInstantiateResetTheLocalTransform) {
  auto* parent = Make("Parent");
  // Off the origin, so a kept world position would show: the child at (1, 2, 3) would then read
  // (-4, -3, -2) locally instead of zero.
  parent->transform().SetLocalPosition({5, 5, 5});
  auto* child = Make("Child");
  child->transform().SetLocalPosition({1, 2, 3});
  child->transform().SetLocalScale({2, 2, 2});
  Util::MakeChild(child->transform(), parent->transform());
  EXPECT_EQ(child->transform().parent(), &parent->transform());
  EXPECT_EQ(child->transform().localPosition(), eng::Vector3::Zero());
  EXPECT_EQ(child->transform().localScale(), eng::Vector3::One());
  auto* copy = Util::Instantiate(*child, &parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), &parent->transform());
  EXPECT_EQ(copy->transform().localPosition(), eng::Vector3::Zero());
}

TEST_F(UtilScene, ChangeLayerReachesHiddenDescendants) {
  auto* root = Make("Root");
  auto* hidden = Make("Hidden", root);
  auto* deep = Make("Deep", hidden);
  // Switched off before the change, so a walk that skipped inactive objects would miss both Hidden
  // and Deep.
  hidden->SetActive(false);
  Util::ChangeLayer(*root, 5);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(hidden->layer(), 5);
  EXPECT_EQ(deep->layer(), 5);
}

TEST_F(UtilScene, TransformZKeepsWorldXAndY) {
  auto* o = Make("O");
  o->transform().SetPosition({1, 2, 3});
  Util::TransfomZ(o->transform(), -7);
  EXPECT_EQ(o->transform().position(), eng::Vector3(1, 2, -7));
}

TEST(UtilRandom, PickRemovesOneElement) {
  eng::Random random(7);
  // The values differ from one another, so a count of zero afterwards proves that the picked one
  // left the list.
  std::vector<int> list{4, 5, 6};
  int picked = Util::GetRndWithRev(list, random);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(std::count(list.begin(), list.end(), picked), 0);
  std::vector<int> empty;
  EXPECT_EQ(Util::GetRndWithRev(empty, random), -1);
  // Channels are given as 0 to 255 and stored as 0 to 1: 51 / 255 is 0.2, with alpha set to 1.
  EXPECT_EQ(Util::MakeColor(255, 0, 51), (eng::Color{1, 0, 0.2f, 1}));
}

TEST_F(UtilScene, KillTwnStopsWithoutCompletingAndClearsTheHandle) {
  float last = -1;
  bool completed = false;
  eng::TweenHandle t = eng::tween::Value(host.world(), 0, 1, 1.0f, [&](float v) { last = v; });
  t->OnComplete([&] { completed = true; });
  host.StepFrames(6);
  const float reached = last;
  // Without this, a tween that never ran would also pass the checks below, with last still at -1.
  ASSERT_GT(reached, 0.0f);  // it was running
  Util::KillTwn(t);
  EXPECT_EQ(t, nullptr);
  host.StepFrames(120);
  EXPECT_FALSE(completed);
  EXPECT_EQ(last, reached);
  Util::KillTwn(t);  // an empty handle is left alone

  eng::SequenceHandle s = eng::tween::NewSequence(host.world());
  s->AppendInterval(1.0f);
  Util::KillSeq(s);
  EXPECT_EQ(s, nullptr);
}

}  // namespace
}  // namespace game
