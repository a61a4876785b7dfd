/*
 * Checks how banked points turn into lost hit points. Two table tests call the static rules of
 * BattleUnit directly; the Hits tests apply them to units on the field, where an animation event
 * reaches OnAniAttack on the relay, the hero's hit takes its share from the bank and the monster
 * loses that amount. Some tests fire the relay by hand to get exact hits, others let the attack
 * clip run.
 */
#include "tests/game/battle/BattleFixture.h"

#include "engine/core/Transform.h"
#include "game/battle/AnimationRelays.h"

namespace game::test {
namespace {

using S = BattleUnit::State;

// The product has to be taken as a float before it becomes a whole number: 0.33f is slightly more
// than 0.33, yet 100 x 0.33f is exactly 33 in single precision. Small products are lifted to 1, so
// 3 x 0.1 and even 0 points give 1.
TEST(BattleDamage, HitsSpendTheBankInSinglePrecision) {
  const struct {
    int points;
    float fraction;
    int damage;
  } cases[] = {
      {100, 0.5f, 50}, {50, 0.5f, 25}, {3, 0.1f, 1}, {10, 0.07f, 1}, {1, 1, 1},
      {100, 0.16f, 16},  // 100 x 0.16 lies just above 16
      {100, 0.33f, 33}, {1000, 0.111f, 111}, {0, 1, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BattleUnit::HitDamage(c.points, c.fraction), c.damage) << c.points << " x " << c.fraction;
}

// For a player the result is damage less defence with a floor of 1: 30 - 10 = 20, while 30 - 45
// would be negative and gives 1.
TEST(BattleDamage, DefenceLeavesAtLeastOnePoint) {
  const struct {
    UnitType type;
    int damage, def, taken;
  } cases[] = {
      {UnitType::Player, 30, 30, 1}, {UnitType::Player, 30, 45, 1}, {UnitType::Player, 30, 10, 20},
      {UnitType::Enemy, 30, 45, 30},  // a monster takes a hero's hit as it is
  };
  for (const auto& c : cases) EXPECT_EQ(BattleUnit::TakenDamage(c.type, c.damage, c.def), c.taken);
}

class Hits : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    StartLevel(kThreeMonsterLevel);
    // The units are still stepping into place after StartLevel; attacks and positions are tested
    // only once that is over.
    ASSERT_TRUE(RunUntil(120, [] { return !BattleUnit::HasAction(); }));
    hero = roster->GetFightingHero();
    ASSERT_NE(hero, nullptr);
    // Calling OnAniAttack on this component stands for a hit event of the hero's clip.
    relay = hero->animationAll.front()->gameObject().GetComponent<CAnimationCallBack>();
    ASSERT_NE(relay, nullptr);
    // The hits land at once, as a melee hero's do.
    hero->shootAble = false;
  }
  BattleUnit* hero = nullptr;
  CAnimationCallBack* relay = nullptr;
};

TEST_F(Hits, TwoHalfHitsOfAHundredDealFiftyThenTwentyFive) {
  BattleUnit* monster = Monster(2);  // 80 hit points
  // Aims the hero at the third monster, which survives both hits: 80 - 50 - 25 = 5. The first
  // monster has 40 and would die at the first.
  roster->fightingEnemyIdxA = 2;
  bank->AddDamageA(hero->icharacterindex, 100);
  // With argument 2 a hit takes half of what is in the bank at that moment, so the second takes
  // half of the remaining 50.
  relay->OnAniAttack(2);
  relay->OnAniAttack(2);
  EXPECT_EQ(hooks->damages, (std::vector<int>{50, 25}));
  EXPECT_EQ(bank->GetScore(hero->icharacterindex), 25);
  EXPECT_EQ(monster->hp(), 5);
  EXPECT_FALSE(hero->_eventAttackEnd);
}

TEST_F(Hits, AKillEndsTheAttackAndLaterHitsChangeNothing) {
  BattleUnit* monster = Monster(0);  // 40 hit points
  bank->AddDamageA(hero->icharacterindex, 100);
  relay->OnAniAttack(2);  // 50 kills
  EXPECT_FALSE(monster->isLive);
  EXPECT_TRUE(hero->_eventAttackEnd);
  // The whole 50 is spent although the monster had only 40 hit points; the surplus is lost.
  EXPECT_EQ(bank->GetScore(hero->icharacterindex), 50);
  // The clip's later hits land on the dead monster: no damage, no spending.
  relay->OnAniAttack(2);
  relay->OnAniAttack(1);
  EXPECT_EQ(bank->GetScore(hero->icharacterindex), 50);
  EXPECT_EQ(monster->hp(), 0);
  EXPECT_EQ(hooks->damages, (std::vector<int>{50}));
  // The death run takes a second, then the monster is off the field.
  EXPECT_EQ(monster->_curState, S::Diying);
  ASSERT_TRUE(RunUntil(70, [&] { return monster->_curState == S::Die; }));
  // framesRun covers the last RunUntil only, so at least 59 frames means about one second of
  // dying.
  EXPECT_GE(host.framesRun(), 59);
  EXPECT_FALSE(monster->gameObject().activeSelf());
}

TEST_F(Hits, AMonsterHitsForItsAttackLessDefence) {
  BattleUnit* monster = Monster(0);
  CAnimationCallBack* mrelay = monster->tnAnimationGroup->gameObject().GetComponent<CAnimationCallBack>();
  ASSERT_NE(mrelay, nullptr);
  const int before = hero->hp();
  // Defence is read when the hit lands, so a change between two events counts for the second: 30
  // against 45 costs 1, 30 against 10 costs 20.
  hero->def = 45;
  mrelay->OnAniAttack(1);
  EXPECT_EQ(hero->hp(), before - 1);
  hero->def = 10;
  mrelay->OnAniAttack(1);
  EXPECT_EQ(hero->hp(), before - 1 - 20);
}

TEST_F(Hits, AHeroAttackRunStrikesAndComesBack) {
  // A melee hero runs to 1.2 in front of the monster, the clip's hits spend the bank and the
  // battle's idle brings it back.
  bank->AddDamageA(hero->icharacterindex, 30);
  BattleUnit* monster = Monster(0);
  hero->In_Attack(false);
  ASSERT_TRUE(RunUntil(30, [&] { return hero->IsPlayingClip("05") || hero->IsPlayingClip("06") ||
                                        hero->IsPlayingClip("07"); }));
  EXPECT_NEAR(hero->transform().position().x, monster->transform().position().x - 1.2f, 1e-3f);
  ASSERT_TRUE(RunUntil(120, [] { return !BattleUnit::HasAction(); }));
  // The hits of one clip together use up all 30 points, which leaves the monster 40 - 30 = 10.
  EXPECT_EQ(bank->GetScore(hero->icharacterindex), 0);
  EXPECT_EQ(monster->hp(), 10);
  // No battle routine runs in this test, so it has to ask for the idle itself.
  hero->In_Idle();
  ASSERT_TRUE(RunUntil(60, [] { return !BattleUnit::HasAction(); }));
  EXPECT_NEAR(hero->transform().position().x, ground->GetStartPosition(UnitType::Player).x, 1e-3f);
}

TEST_F(Hits, AnAttackWhoseClipHasNoEndEventEndsWithTheClip) {
  // A clip without hits or an end: the attack must not hang on it.
  eng::AnimationClip bare;
  bare.name = "05";
  bare.length = 0.5f;
  auto clip = std::make_shared<const eng::AnimationClip>(bare);
  // The attack may play any of the three clips, so all of them are replaced on each of the hero's
  // animations.
  for (auto& a : hero->animationAll) {
    a->player().RemoveClip("06");
    a->player().RemoveClip("07");
    a->AddClip(clip, "06");
    a->AddClip(clip, "07");
    a->player().RemoveClip("05");
    a->AddClip(clip, "05");
  }
  bank->AddDamageA(hero->icharacterindex, 30);
  hero->In_Attack(false);
  ASSERT_TRUE(RunUntil(90, [] { return !BattleUnit::HasAction(); }));
  // The action is over although the end flag was not raised, and without a hit event the bank
  // keeps its 30 points.
  EXPECT_FALSE(hero->_eventAttackEnd);
  EXPECT_EQ(bank->GetScore(hero->icharacterindex), 30);
}

TEST_F(Hits, ReviveFromDyingSlidesOutAndComesBackFromOffField) {
  hero->In_Dead();
  host.StepFrames(10);
  hero->In_Revive();
  // Life and full hit points are back at once, before the slide out has moved the hero.
  EXPECT_TRUE(hero->isLive);
  EXPECT_EQ(hero->hp(), hero->maxHp());
  EXPECT_EQ(hero->_curState, S::Revive);
  ASSERT_TRUE(RunUntil(30, [&] { return !hero->gameObject().activeSelf(); }));
  // The slide takes at most 19 frames, about 0.3 s; the 10 frames of dying before it are not
  // counted.
  EXPECT_LE(host.framesRun(), 19);
  EXPECT_NEAR(hero->transform().position().x, ground->GetOutPosition(UnitType::Player).x, 1e-3f);
  hero->In_Show();
  // In_Show sets this height at once, without a frame; reaching the start position takes frames.
  EXPECT_NEAR(hero->transform().position().y, 3.0f, 1e-4f);
  ASSERT_TRUE(RunUntil(30, [] { return !BattleUnit::HasAction(); }));
  EXPECT_NEAR(hero->transform().position().x, ground->GetStartPosition(UnitType::Player).x, 1e-3f);
}

}  // namespace
}  // namespace game::test
