/*
 * Checks the level's fight display against the battle: hero icons, monster gauge, attack timer,
 * banner and auto button. SetUp builds the display over the battle field, and Show starts a level
 * and then brings in the icons and the two monster displays. The tests raise battle events by hand
 * or change the bank, the skill box or a unit, then read labels, sprite names and fill amounts.
 * Where a value is animated they step frames first, so many limits here are times counted in
 * frames of 1/60 s.
 */
#include "tests/game/battle/BattleFixture.h"

#include "content/battle/BattleHud.h"
#include "engine/ui/UIRoot.h"
#include "game/battle/AutoCore.h"
#include "game/battle/SkillBox.h"
#include "game/battle/UiHeroIcon.h"
#include "game/battle/UiItemHeroIcon.h"
#include "game/battle/UiMonsterAtkTimer.h"
#include "game/battle/UiMonsterGauge.h"
#include "game/battle/UiShakkingBattleState.h"
#include "game/battle/ViewAutoState.h"
#include "game/data/Const.h"
#include "game/data/Msg.h"
#include "game/rules/GameSystem.h"
#include "game/ui/UiGauge.h"

#include <cmath>
#include <numbers>
#include <string>

namespace game::test {
namespace {

// The level's fight display over the battle fixture, shown as the session's start shows it.
class HeroBar : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    eng::UIRoot* root = eng::UIRoot::Create(host.world(), "Level UI Root", 5);
    content::BuildBattleHud(root->gameObject());
  }
  void TearDown() override {
    // This flag is static, and a test that stops at a fatal check would not reach its own reset,
    // so it is cleared here for the next test.
    GameSystem::ladyBirdTime = false;
    BattleFixture::TearDown();
  }
  void Show(int level) {
    // The level comes first, because the icons and the gauge show the counts and hit points of
    // units that StartLevel creates.
    StartLevel(level);
    UiHeroIcon::ins->Init();
    UiHeroIcon::ins->BringIn();
    UiMonsterAtkTimer::ins->BringIn();
    UiMonsterGauge::ins->Play();
  }
  UiItemHeroIcon& Icon(int hero) const { return *UiHeroIcon::ins->GetIcon(hero); }
  static std::string Portrait(const UiItemHeroIcon& icon) { return icon.stIcon->spriteName; }
};

TEST_F(HeroBar, TheBarHasAnIconPerHeroWithItsCountHpAndCoolDown) {
  Show(kOneMonsterLevel);
  for (int hero : Const::HEROS_INDEX_ALL) {
    SCOPED_TRACE(hero);
    UiItemHeroIcon& icon = Icon(hero);
    EXPECT_EQ(icon.heroIndex, hero);
    EXPECT_EQ(icon.lbSkillAbleCount->text, "x" + std::to_string(Hero(hero)->skillBox->skillCount()));
    EXPECT_EQ(icon.lbHp->text, std::to_string(Hero(hero)->hp()) + " / " + std::to_string(Hero(hero)->maxHp()));
    EXPECT_TRUE(icon.IsCoolTimeShown());
    EXPECT_EQ(Portrait(icon), std::string(Const::GetHeroIconName(hero)));
  }
  // The cover follows the cool-down and is gone once the skill is ready.
  SkillBox& box = *Hero(2)->skillBox;
  // Two uses and a cool-down of one second: after 30 frames half of it is left, and the cover
  // should be half full.
  box.ReSet(2, 1);
  host.StepFrames(30);
  EXPECT_NEAR(Icon(2).stCoolTime->fillAmount, box.remainTime(), 0.03f);
  EXPECT_NEAR(Icon(2).stCoolTime->fillAmount, 0.5f, 0.05f);
  ASSERT_TRUE(RunUntil(40, [&] { return box.isUseAble(); }));
  // One more frame lets the icon take up the state the box has just reached.
  host.StepFrames(1);
  EXPECT_FALSE(Icon(2).IsCoolTimeShown());
  EXPECT_LT(Icon(2).stCoolTime->fillAmount, 0.05f);
  EXPECT_TRUE(Icon(2).aniSkill->IsPlaying("HeroIcon_Skill_Active"));
  // A use counts down; the last one covers the portrait for good.
  box.Use();
  // The use takes the count from 2 to 1 and starts the one-second cool-down again, hence the wait
  // of up to 70 frames below.
  EXPECT_EQ(Icon(2).lbSkillAbleCount->text, "x1");
  ASSERT_TRUE(RunUntil(70, [&] { return box.isUseAble(); }));
  box.Use();
  // At 0 uses the label is empty rather than "x0", and the cover stays full.
  EXPECT_EQ(Icon(2).lbSkillAbleCount->text, "");
  EXPECT_FLOAT_EQ(Icon(2).stCoolTime->fillAmount, 1);
}

TEST_F(HeroBar, TwoHitsKeepTheHitFaceForAFullSpanAfterTheSecond) {
  Show(kOneMonsterLevel);
  BattleUnit* hero = Hero(3);
  UiItemHeroIcon& icon = Icon(3);
  const std::string hit(Const::GetHeroIconHitName(3)), plain(Const::GetHeroIconName(3));
  hero->onDamaged.Invoke();
  EXPECT_EQ(Portrait(icon), hit);
  EXPECT_EQ(icon.stCoolTime->spriteName, hit);
  host.StepFrames(12);  // 0.2 s
  hero->onDamaged.Invoke();
  // This is 29 frames after the first hit, when a span counted from that hit would be over. After
  // the second hit the face still shows at 17 frames and is gone at 19, so the span lies near 0.3
  // s.
  host.StepFrames(17);  // 0.28 s after the second hit
  EXPECT_EQ(Portrait(icon), hit);
  host.StepFrames(2);
  EXPECT_EQ(Portrait(icon), plain);
  EXPECT_FALSE(icon.IsHitFaceShown());
  // A hero who dies shows its dead face and no hit face.
  hero->onDamaged.Invoke();
  // The death arrives while the hit face is up and has to replace it.
  hero->onDie.Invoke(hero);
  EXPECT_EQ(Portrait(icon), std::string(Const::GetHeroDeadIconName(3)));
  EXPECT_FALSE(icon.IsHitFaceShown());
}

TEST_F(HeroBar, BankedPointsCountUpFromTheValueShownAndReadAsExperienceInBonusTime) {
  Show(kOneMonsterLevel);
  UiItemHeroIcon& icon = Icon(4);
  EXPECT_EQ(icon.lbDamage->text, "");
  bank->AddDamageA(4, 100);
  host.StepFrames(9);  // half the count
  // saveDamage is the number on show, which trails the bank's 100 while the count runs. The limits
  // are wide, so the exact curve of the count is left open.
  const int shown = icon.saveDamage;
  EXPECT_GT(shown, 20);
  EXPECT_LT(shown, 80);
  EXPECT_EQ(icon.state, UiItemHeroIcon::State::HaveDamage);
  // More points restart the count from what is shown.
  bank->AddDamageA(4, 100);
  host.StepFrames(1);
  // The count must neither fall back to 0 nor jump to the first target of 100 when the new target
  // of 200 arrives.
  EXPECT_GE(icon.saveDamage, shown);
  EXPECT_LT(icon.saveDamage, 100);
  ASSERT_TRUE(RunUntil(30, [&] { return icon.lbDamage->text == "200"; }));
  // Spent to 0: the label fades and the icon is back to normal.
  bank->AddDamageA(4, -200);
  EXPECT_EQ(icon.state, UiItemHeroIcon::State::Normal);
  // Bonus time counts experience from 0.
  session->bonusRoutine = RoutineState::Active;
  // Sets the shown number back to 0, so that the experience count does not start from the old
  // damage.
  UiHeroIcon::ins->ScoreToZero();
  bank->AddDamageA(4, 30);
  host.StepFrames(1);
  EXPECT_LT(icon.saveDamage, 30);
  ASSERT_TRUE(RunUntil(30, [&] { return icon.lbDamage->text == "Exp\n+30"; }));
}

TEST_F(HeroBar, ATapUsesAReadySkillOffersARevivesOrDoesNothing) {
  Show(kOneMonsterLevel);
  // No row expects a use, so the count stays at 2 throughout. A dead hero brings one revive offer
  // while the clock has time, but none once it has run out.
  const struct {
    const char* name;
    bool dead, clockOut, ladybird;
    bool used;
    int offers;
  } cases[] = {
      // The battle spends the skill only once the board takes its effect; this board has none.
      {"living hero, skill ready, no board", false, false, false, false, 0},
      {"dead hero", true, false, false, false, 1},
      {"clock run out", false, true, false, false, 0},
      {"clock run out, dead hero", true, true, false, false, 0},
      {"ladybird time", false, false, true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BattleUnit* hero = Hero(5);
    // A cool-down of 0 makes the skill ready at once, and the reset keeps the rows independent of
    // each other.
    hero->skillBox->ReSet(2, 0);
    // The flag is set directly instead of through In_Dead, so no death run starts and the hero can
    // be put back for the next row.
    hero->isLive = !c.dead;
    session->timeLeft = c.clockOut ? 0 : 60;
    GameSystem::ladyBirdTime = c.ladybird;
    // The offers add up over the rows, so each row compares with the number before its own tap.
    const int offers = battle->reviveOffers;
    Icon(5).OnHit();
    EXPECT_EQ(hero->skillBox->skillCount(), c.used ? 1 : 2);
    EXPECT_EQ(battle->reviveOffers - offers, c.offers);
    hero->isLive = true;
    GameSystem::ladyBirdTime = false;
  }
}

TEST_F(HeroBar, TheEnemyGaugeSumsEveryMonstersHp) {
  Show(kThreeMonsterLevel);
  UiMonsterGauge& gauge = *UiMonsterGauge::ins;
  // The sum of the three test monsters: 40 + 60 + 80 = 180.
  EXPECT_EQ(gauge.lbHp->text, "180 / 180");
  EXPECT_FLOAT_EQ(gauge.uiGauge->uiGauge->fillAmount, 1);
  // A hit on any monster redraws it: the front drops at once, the shadow trails over 1 s.
  Monster(2)->EndureDamage(45, {}, false);
  // 180 - 45 = 135, and 135 / 180 gives the fill of 0.75.
  EXPECT_EQ(gauge.lbHp->text, "135 / 180");
  EXPECT_FLOAT_EQ(gauge.uiGauge->uiGauge->fillAmount, 0.75f);
  host.StepFrames(30);
  // Halfway through its second the shadow is still above the front; at 62 frames it has caught up.
  EXPECT_GT(gauge.uiGauge->uiGaugeShadow->fillAmount, 0.76f);
  host.StepFrames(32);
  EXPECT_NEAR(gauge.uiGauge->uiGaugeShadow->fillAmount, 0.75f, 1e-3f);
  // Stopped, it no longer follows.
  gauge.Stop();
  Monster(0)->EndureDamage(10, {}, false);
  EXPECT_EQ(gauge.lbHp->text, "135 / 180");
}

TEST_F(HeroBar, TheAttackTimerGaugeFillsAndReplaysItsFlashWhenFull) {
  Show(kOneMonsterLevel);
  UiMonsterAtkTimer& gauge = *UiMonsterAtkTimer::ins;
  EnemyAtkTimer& timer = *battle->enemyAtkTimer;
  // The events are raised by hand, so the gauge is tested without waiting for the timer to fill.
  timer.onUpdateEnemyTimer.Invoke(0.4f);
  EXPECT_FLOAT_EQ(gauge.fill(), 0.4f);
  timer.onFullEnemyTimer.Invoke();
  EXPECT_FLOAT_EQ(gauge.fill(), 1);
  EXPECT_TRUE(gauge.anim->IsPlaying("full"));
  host.StepFrames(10);
  // The clip's position is kept to show that a second full event rewinds the flash: a lower time
  // can only come from a restart.
  const double mid = gauge.anim->State("full")->time;
  EXPECT_GT(mid, 0);
  timer.onFullEnemyTimer.Invoke();
  EXPECT_LT(gauge.anim->State("full")->time, mid);
  timer.onDeadEnemy.Invoke();
  EXPECT_FLOAT_EQ(gauge.fill(), 0);
  EXPECT_TRUE(gauge.anim->IsPlaying("ready"));
  gauge.DissMiss();
  // After DissMiss the gauge no longer follows the timer, so 0.7 leaves it at 0.
  timer.onUpdateEnemyTimer.Invoke(0.7f);
  EXPECT_FLOAT_EQ(gauge.fill(), 0);
}

TEST_F(HeroBar, TheBannerWobblesThreeDegreesAboutSixTimesASecondEvenWhilePaused) {
  // A quarter of the period in seconds, where a sine reaches its peak; three quarters give the
  // opposite peak.
  const double quarter = std::numbers::pi / 2 / UiShakkingBattleState::kWobbleSpeed;
  EXPECT_FLOAT_EQ(UiShakkingBattleState::WobbleAt(0), 0);
  EXPECT_NEAR(UiShakkingBattleState::WobbleAt(quarter), 3, 1e-4f);
  EXPECT_NEAR(UiShakkingBattleState::WobbleAt(3 * quarter), -3, 1e-4f);
  // Speed divided by 2 pi gives turns per second, so 6.37 means a speed of about 40.
  EXPECT_NEAR(UiShakkingBattleState::kWobbleSpeed / (2 * std::numbers::pi), 6.37, 0.01);

  UiShakkingBattleState& banner = *UiShakkingBattleState::ins;
  EXPECT_FALSE(banner.gameObject().activeSelf());
  banner.SetText_Def();
  banner.BringIn();
  EXPECT_EQ(banner.lbText->text, Msg::DEF_ING());
  // With the time scale at 0 the world's scaled time stands still, so the wobble has to run on
  // unscaled time.
  host.world().SetTimeScale(0);
  float lowest = 0, highest = 0;
  // Twelve frames are 0.2 s, longer than one period of about 0.16 s, so both ends of the swing are
  // passed.
  for (int i = 0; i < 12; ++i) {
    host.StepFrames(1);
    const float roll = banner.transform().localEulerAngles().z;
    // Angles above 180 are read as negative ones: 357 becomes -3.
    const float signedRoll = roll > 180 ? roll - 360 : roll;
    lowest = std::min(lowest, signedRoll);
    highest = std::max(highest, signedRoll);
  }
  host.world().SetTimeScale(1);
  EXPECT_LT(lowest, -2.5f);
  EXPECT_GT(highest, 2.5f);
  EXPECT_GE(lowest, -3.01f);
  EXPECT_LE(highest, 3.01f);
  banner.DissMiss();
  EXPECT_FALSE(banner.gameObject().activeSelf());
}

TEST_F(HeroBar, TheAutoButtonIsWhiteWithItsGlowOnlyWhileAutoPlayRuns) {
  auto* core = host.world().CreateObject("AutoCore")->AddComponent<AutoCore>();
  UserData::data->cash(3);
  Show(kOneMonsterLevel);
  host.StepFrames(1);
  eng::GameObject* button = host.world().Find("BtnAuto");
  ASSERT_TRUE(button);
  auto* view = button->GetComponent<ViewAutoState>();
  eng::GameObject& effect = button->transform().Find("Effect")->gameObject();
  const struct {
    const char* name;
    bool on;
  } steps[] = {{"at the start", false}, {"turned on", true}, {"turned off", false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    // ToggleAuto flips the state, so it is called only when the step wants a change; the first
    // step leaves auto play off. The glow and colour are checked without a frame in between.
    if (step.on != core->isPlaying()) core->ToggleAuto();
    EXPECT_EQ(core->isPlaying(), step.on);
    EXPECT_EQ(effect.activeSelf(), step.on);
    EXPECT_FLOAT_EQ(view->stBtn->color.r, step.on ? ViewAutoState::kOn.r : ViewAutoState::kOff.r);
  }
  // A tap on a hero's icon under auto play only tells so.
  core->ToggleAuto();
  BattleUnit* hero = Hero(5);
  hero->skillBox->ReSet(2, 0);
  session->timeLeft = 60;
  Icon(5).OnHit();
  EXPECT_EQ(hero->skillBox->skillCount(), 2);
  core->ToggleAuto();
}

}  // namespace
}  // namespace game::test
