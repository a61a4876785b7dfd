#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/UISprite.h"
#include "game/ui/UiGauge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

class Gauge : public ::testing::Test {
 protected:
  Gauge() {
    eng::GameObject* go = host.world().CreateObject("Gauge");
    gauge = go->AddComponent<UiGauge>();
    front = host.world().CreateObject("Front", &go->transform())->AddComponent<eng::UISprite>();
    shadow = host.world().CreateObject("Shadow", &go->transform())->AddComponent<eng::UISprite>();
    gauge->uiGauge = front;
    gauge->uiGaugeShadow = shadow;
  }
  eng::HeadlessHost host;  // 60 frames a second
  UiGauge* gauge;
  eng::UISprite* front;
  eng::UISprite* shadow;
};

TEST_F(Gauge, SetGaugeFillsBothLayersAndEveryFraction) {
  gauge->SetGauge(0.4f);
  EXPECT_FLOAT_EQ(front->fillAmount, 0.4f);
  EXPECT_FLOAT_EQ(shadow->fillAmount, 0.4f);
  EXPECT_FLOAT_EQ(gauge->startPer, 0.4f);
  EXPECT_FLOAT_EQ(gauge->curPer, 0.4f);
  EXPECT_FLOAT_EQ(gauge->nextPer, 0.4f);
}

// A drop shows the loss at once in front while the shadow trails; a rise grows both.
TEST_F(Gauge, DropAgainstRise) {
  struct Case {
    float from, to;
    float frontAtOnce;  // the front right after the call
    bool frontFollows;  // the front moves with the shadow
  };
  for (const Case c : {Case{0.8f, 0.3f, 0.3f, false}, Case{0.3f, 0.8f, 0.3f, true}}) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    gauge->SetGauge(c.from);
    gauge->PlayShadow(c.to, 0.5f);
    EXPECT_FLOAT_EQ(front->fillAmount, c.frontAtOnce);
    EXPECT_FLOAT_EQ(shadow->fillAmount, c.from);
    EXPECT_FLOAT_EQ(gauge->startPer, c.from);
    EXPECT_FLOAT_EQ(gauge->nextPer, c.to);

    host.StepFrames(15);  // a quarter of a second: half way in time
    const float mid = shadow->fillAmount;
    EXPECT_GT(std::abs(mid - c.from), 0.05f);
    EXPECT_GT(std::abs(mid - c.to), 0.01f);
    EXPECT_FLOAT_EQ(gauge->curPer, mid);
    EXPECT_FLOAT_EQ(front->fillAmount, c.frontFollows ? mid : c.to);

    host.StepFrames(20);  // past the end
    EXPECT_FLOAT_EQ(shadow->fillAmount, c.to);
    EXPECT_FLOAT_EQ(front->fillAmount, c.to);
    EXPECT_FLOAT_EQ(gauge->curPer, c.to);
  }
}

// A second hit while the shadow slides starts the new slide where the old one stood.
TEST_F(Gauge, SecondCallRestartsFromTheCurrentValue) {
  gauge->SetGauge(1.0f);
  gauge->PlayShadow(0.5f, 1.0f);
  host.StepFrames(30);
  const float reached = gauge->curPer;
  ASSERT_LT(reached, 1.0f);
  ASSERT_GT(reached, 0.5f);

  gauge->PlayShadow(0.2f, 1.0f);
  EXPECT_FLOAT_EQ(gauge->startPer, reached);
  EXPECT_FLOAT_EQ(front->fillAmount, 0.2f);
  host.StepFrames(1);
  EXPECT_LE(shadow->fillAmount, reached);
  EXPECT_GT(shadow->fillAmount, 0.2f);
  host.StepFrames(70);
  EXPECT_FLOAT_EQ(shadow->fillAmount, 0.2f);

  // SetGauge stops a slide: nothing moves afterwards.
  gauge->PlayShadow(0.9f, 1.0f);
  host.StepFrames(10);
  gauge->SetGauge(0.6f);
  host.StepFrames(70);
  EXPECT_FLOAT_EQ(front->fillAmount, 0.6f);
  EXPECT_FLOAT_EQ(shadow->fillAmount, 0.6f);
}

TEST_F(Gauge, DestroyedSpritesAndGaugeAreSafe) {
  gauge->SetGauge(1.0f);
  gauge->PlayShadow(0.1f, 0.5f);
  host.world().Destroy(&shadow->gameObject());
  host.StepFrames(40);
  EXPECT_FLOAT_EQ(front->fillAmount, 0.1f);
  gauge->PlayShadow(0.7f, 0.5f);
  host.world().Destroy(&gauge->gameObject());
  host.StepFrames(40);  // the slide dies with its gauge
}

}  // namespace
}  // namespace game
