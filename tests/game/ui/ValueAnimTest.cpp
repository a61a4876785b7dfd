/*
 * Checks the components that show a changing value: labels thrown for a difference, numbers that
 * count up, a scale pulse and curves looked up by name. Tests put the components on plain objects
 * and move time by stepping frames, 60 to a second. A check halfway shows that the animation runs,
 * and one after its end shows that it lands exactly on the final value.
 */
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/UILabel.h"
#include "game/ui/AnimHelpers.h"
#include "game/ui/LabelAnim.h"
#include "game/ui/LerpLabelPoint.h"
#include "game/ui/SuperHolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

class ValueAnims : public ::testing::Test {
 protected:
  eng::World& world() { return host.world(); }
  eng::UILabel* Label(const char* name, eng::Transform* parent = nullptr) {
    return world().CreateObject(name, parent)->AddComponent<eng::UILabel>();
  }
  eng::HeadlessHost host;
};

// The floating label template: a label, a half-second rise and the view that plays it.
eng::GameObject* BuildFloating(eng::World& w) {
  eng::GameObject* go = w.CreateObject("LabelAnim");
  auto* label = go->AddComponent<eng::UILabel>();
  auto* anim = go->AddComponent<eng::Animation>();
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "Rise";
  clip->length = 0.5f;
  clip->Curve("", eng::ClipProperty::PositionY, eng::AnimationCurve::Linear({{0, 0}, {0.5f, 60}}));
  anim->AddClip(clip);
  anim->SetDefaultClip("Rise");
  // Off, so that the rise starts when the view plays it and not by itself.
  anim->playAutomatically = false;
  auto* view = go->AddComponent<ViewAnimChangeValue>();
  view->lbAnim = label;
  view->anim = anim;
  return go;
}

TEST_F(ValueAnims, LabelAnimThrowsOnlyAnimatedChanges) {
  world().resources().RegisterTemplate("UI/LabelAnim", BuildFloating);
  eng::GameObject* holder = world().CreateObject("SuperHolder");
  auto* super = holder->AddComponent<SuperHolder>();
  // Set before the first animated change, which needs this template to throw a label.
  super->resLabelAnim = world().resources().LoadTemplate("UI/LabelAnim");

  eng::GameObject* parent = world().CreateObject("Stats");
  eng::UILabel* value = Label("Attack", &parent->transform());
  value->depth = 7;
  value->fontSize = 30;
  auto* la = value->gameObject().AddComponent<LabelAnim>();
  la->lbOriginal = value;
  auto thrown = [&] { return world().FindObjectsOfType<ViewAnimChangeValue>().size(); };

  la->ChangeValue(5, true);  // first value: text only
  EXPECT_EQ(value->text, "5");
  EXPECT_EQ(thrown(), 0u);

  la->ChangeValue(8, true);
  EXPECT_EQ(value->text, "8");
  ASSERT_EQ(thrown(), 1u);
  ASSERT_TRUE(la->lastThrown);
  // The thrown label follows the value it comes from: 8 - 5 gives +3, depth 7 + 1 puts it just in
  // front, and the font size and parent are the same.
  eng::UILabel* floating = la->lastThrown->lbAnim.get();
  EXPECT_EQ(floating->text, "+3");
  EXPECT_EQ(floating->depth, 8);
  EXPECT_EQ(floating->fontSize, 30);
  EXPECT_EQ(floating->transform().parent(), &parent->transform());

  la->ChangeValue(8, true);  // no change: nothing
  EXPECT_EQ(thrown(), 1u);

  // A silent change throws nothing but still moves holdValue. The next change to 1 therefore shows
  // 1 - 2 = -1 and not 1 - 8 = -7.
  la->ChangeValue(2, false);  // silent
  EXPECT_EQ(value->text, "2");
  EXPECT_EQ(thrown(), 1u);
  EXPECT_EQ(la->holdValue, 2);

  la->ChangeValue(1, true);  // counts from 2
  EXPECT_EQ(la->lastThrown->lbAnim->text, "-1");
  EXPECT_EQ(thrown(), 2u);

  // The floating labels go when their clip ends; one hidden earlier goes at once.
  la->lastThrown->gameObject().SetActive(false);
  host.StepFrame();
  // Inactive objects are searched too; otherwise the hidden label would drop out of the count
  // without having been destroyed. Of the two thrown, the one still playing is left.
  EXPECT_EQ(world().FindObjectsOfType<ViewAnimChangeValue>(true).size(), 1u);
  EXPECT_TRUE(host.UpdateUntil(60, [&] { return world().FindObjectsOfType<ViewAnimChangeValue>(true).empty(); }));
}

TEST_F(ValueAnims, CountsRunInScaledTimeAndEndExactly) {
  eng::UILabel* gold = Label("Gold");
  auto* lerp = gold->gameObject().AddComponent<LerpLabelPoint>();
  lerp->uiLabel = gold;
  lerp->isMoney = true;
  lerp->Lerp(0, 12345, 0.5f);
  host.StepFrames(15);
  // Money is grouped with commas, so this reads the part before the first one: halfway, a text
  // like 6,172 gives 6. Below 1,000 there is no comma and the whole text is read.
  int mid = std::stoi(gold->text.substr(0, gold->text.find(',')));
  EXPECT_GT(mid, 0);
  EXPECT_TRUE(host.UpdateUntil(30, [&] { return !lerp->isCounting(); }));
  EXPECT_EQ(gold->text, "12,345");

  // Restarted midway: from the new start.
  lerp->Lerp(100, 200, 1.0f);
  host.StepFrames(30);
  // The old count stands near 150 here. One frame of the new one adds about 1000 / 60, or 17, so a
  // value from 1000 up to 1100 shows that it began at its own start.
  lerp->Lerp(1000, 2000, 1.0f);
  host.StepFrame();
  EXPECT_GE(lerp->curPoint, 1000);
  EXPECT_LT(lerp->curPoint, 1100);

  // Two values through one format.
  lerp->Lerp(0, 10, 20, "{0} / {1}", 0.2f);
  EXPECT_TRUE(host.UpdateUntil(30, [&] { return !lerp->isCounting(); }));
  EXPECT_EQ(gold->text, "10 / 20");
}

TEST_F(ValueAnims, AZeroTimeCountShowsItsEndAtOnce) {
  eng::UILabel* gold = Label("Gold");
  // A text that no count produces, so the check below proves that the label was written in the
  // call itself, with no frame stepped.
  gold->text = "old";
  auto* lerp = gold->gameObject().AddComponent<LerpLabelPoint>();
  lerp->uiLabel = gold;
  lerp->Lerp(0, 750, 0.0f);
  EXPECT_EQ(gold->text, "750");
  EXPECT_FALSE(lerp->isCounting());

  auto* point = gold->gameObject().AddComponent<LerpPoint>();
  // Outside the counted range, so the end value can only come from the callback.
  float seen = -1;
  point->Lerp(0, 0.75f, 0, [&](float v) { seen = v; });
  EXPECT_FLOAT_EQ(seen, 0.75f);
  point->Lerp(0, 1, 0.25f, [&](float v) { seen = v; });
  EXPECT_TRUE(host.UpdateUntil(30, [&] { return !point->curRoutine.IsRunning(); }));
  EXPECT_FLOAT_EQ(seen, 1.0f);
}

TEST_F(ValueAnims, FocusPulseReturnsToItsFirstScale) {
  eng::GameObject* go = world().CreateObject("Turns");
  auto* focus = go->AddComponent<AnimFocus>();
  // A pulse of 12 frames: the 6 stepped below reach its middle, where the scale is well above 1,
  // and the later 20 outlast it.
  focus->playTime = 0.2f;
  focus->toScale = {2, 2, 2};
  focus->Play();
  host.StepFrames(6);
  EXPECT_GT(go->transform().localScale().x, 1.2f);
  // If the scale were saved again here, in the middle of a pulse, the object would end larger
  // after each restart.
  focus->Play();  // restarts from the scale saved at the first pulse
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.0f);
  host.StepFrames(20);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.0f);

  focus->restartAble = false;
  focus->Play();  // once played, a non-restartable pulse does nothing
  // After the same 6 frames the first pulse was above 1.2, so a scale of 1 means that nothing is
  // playing.
  host.StepFrames(6);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.0f);
}

TEST_F(ValueAnims, CurveBoxFindsByName) {
  eng::GameObject* go = world().CreateObject("Curves");
  go->AddComponent<CurveBox>()->curveName = "Fall";
  // Second on the same object, so Get has to compare names: returning the first CurveBox it meets
  // would give Fall.
  auto* rise = go->AddComponent<CurveBox>();
  rise->curveName = "Rise";
  EXPECT_EQ(CurveBox::Get(*go, "Rise"), rise);
  EXPECT_EQ(CurveBox::Get(*go, "None"), nullptr);
}

}  // namespace
}  // namespace game
