/*
 * Tests skills in two layers: first the box that holds a skill's count and cool-down, then heroes
 * striking with their skills in a running battle. In a strike, points go into the damage bank, the
 * attack is started in skill mode, effects appear in the world, and the damage dealt reaches the
 * recording hooks. Steps are counted in frames, 60 to a second. Flags that outlive a box or a test
 * are put back by hand.
 */
#include "tests/game/battle/BattleFixture.h"

#include "engine/core/Transform.h"
#include "game/battle/CoolTimer.h"
#include "game/battle/ISkill.h"
#include "game/battle/SkillBox.h"
#include "game/board/Chip.h"
#include "game/data/Timer.h"
#include "game/rules/GameSystem.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

using W = Tavrinol::WeaponType;
using K = ISkill::Kind;

// Records damage like its base and adds a switch for auto play, which makes cool-downs run at
// double speed.
class SkillAutoHooks : public BattleRecordingHooks {
 public:
  bool autoPlay = false;
  bool IsAutoPlaying() const override { return autoPlay; }
};

class Skills : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    autoHooks = std::make_shared<SkillAutoHooks>();
    // From here on the battle reports to these hooks, so damage is read from autoHooks and the
    // fixture's own recorder stays empty.
    battle->SetHooks(autoHooks);
  }
  void TearDown() override {
    // This flag is static and outlives the world. Left on, it would hold the cool-downs of later
    // tests still, so it is reset even when a test stops early.
    GameSystem::ladyBirdTime = false;
    BattleFixture::TearDown();
  }

  // Makes a lone box with iskill uses and a cool-down of imp seconds, and logs its events by name
  // in the order they are raised.
  SkillBox* NewBox(int iskill, int imp) {
    auto* box = host.world().CreateObject("Box")->AddComponent<SkillBox>();
    for (auto* e : {&box->onSkillReady, &box->onSkillUse, &box->onCoolTimeStart, &box->onCoolTimeEnd,
                    &box->onSkillCountZero}) {
      const char* name = e == &box->onSkillReady     ? "ready"
                         : e == &box->onSkillUse     ? "use"
                         : e == &box->onCoolTimeStart ? "start"
                         : e == &box->onCoolTimeEnd  ? "end"
                                                     : "zero";
      e->Add(this, [this, name] { events.emplace_back(name); });
    }
    // Init comes after the listeners because it raises events itself: a box with a cool-down logs
    // "start" before this returns.
    box->Init(iskill, imp);
    return box;
  }

  // The hero at the front, its bank set, striking with its skill.
  BattleUnit* SkillStrike(int hero, int points) {
    roster->fightingCharIdx = hero;
    BattleUnit* unit = Hero(hero);
    unit->In_Show(true);
    // Half a second lets the hero's entrance play before it strikes. The points are banked before
    // the attack, since they are what the strike spends.
    host.StepFrames(30);
    bank->AddDamageA(hero, points);
    unit->In_Attack(true);
    return unit;
  }

  // The conditions a cool-down is tested under. Apply switches one on or off, so the same case
  // value can undo what it set.
  enum class Stand { None, GamePaused, Ladybird, Held, BoxPaused, AutoPlay };
  void Apply(Stand stand, SkillBox& box, bool on) {
    switch (stand) {
      case Stand::None: break;
      case Stand::GamePaused: host.world().SetTimeScale(on ? 0 : 1); break;
      case Stand::Ladybird: GameSystem::ladyBirdTime = on; break;
      case Stand::Held: battle->set_battleRoutine_autoMode(on); break;
      case Stand::BoxPaused: on ? box.Pause() : box.Resume(); break;
      case Stand::AutoPlay: autoHooks->autoPlay = on; break;
    }
  }

  std::shared_ptr<SkillAutoHooks> autoHooks;
  std::vector<std::string> events;
};

// remainTime is a share from 1 down to 0, not seconds. Of a 10 second cool-down, 5 seconds of
// plain play leave 1 - 5/10 = 0.5, auto play counts them as 10 and leaves 0, and a halted one
// stays at 1.
TEST_F(Skills, CoolDownStandsWhilePausedHeldOrTargetingAndRunsTwiceAsFastInAutoPlay) {
  const struct {
    const char* name;
    Stand stand;
    float remainAfterFiveSeconds;
  } cases[] = {
      {"plain play", Stand::None, 0.5f},
      {"game paused", Stand::GamePaused, 1},
      {"ladybird time", Stand::Ladybird, 1},
      {"battle holds the board", Stand::Held, 1},
      {"box paused", Stand::BoxPaused, 1},
      {"auto play", Stand::AutoPlay, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SkillBox* box = NewBox(1, 10);
    EXPECT_EQ(box->state(), SkillBox::State::Wait);
    EXPECT_FLOAT_EQ(box->remainTime(), 1);
    Apply(c.stand, *box, true);
    // Five seconds of play; the tenth second of an auto-played cool-down may land a frame late.
    host.StepFrames(300);
    if (c.remainAfterFiveSeconds == 0) host.StepFrames(1);
    EXPECT_NEAR(box->remainTime(), c.remainAfterFiveSeconds, 1e-3f);
    EXPECT_EQ(box->isUseAble(), c.remainAfterFiveSeconds == 0);
    // The time scale, the ladybird flag, the hold and auto play do not belong to the box, so they
    // must be undone before the next case makes a new one.
    Apply(c.stand, *box, false);
    box->Kill();
  }
}

TEST_F(Skills, ACoolDownOfZeroIsReadyWhenInitReturns) {
  SkillBox* box = NewBox(1, 0);
  EXPECT_EQ(box->state(), SkillBox::State::Ready);
  EXPECT_TRUE(box->isUseAble());
  EXPECT_FLOAT_EQ(box->remainTime(), 0);
  // No timer is made when there is nothing to wait for, so users of timer() must expect null.
  EXPECT_EQ(box->timer(), nullptr);
}

TEST_F(Skills, EachUseSpendsACountAndTheLastLeavesTheBoxSpent) {
  SkillBox* box = NewBox(2, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  // Not ready yet: a use changes nothing and raises nothing.
  box->Use();
  EXPECT_EQ(box->skillCount(), 2);
  // One second is 60 frames; the two extra allow for a late frame.
  ASSERT_TRUE(RunUntil(62, [&] { return box->isUseAble(); }));
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "ready"}));
  // A pause on a ready box has no timer to stop; the use starts a fresh, running one.
  box->Pause();
  events.clear();
  box->Use();
  EXPECT_EQ(box->skillCount(), 1);
  EXPECT_TRUE(box->isCoolTime());
  // The new cool-down begins before the use is announced, so a listener to "use" already finds the
  // box cooling down.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "use"}));
  ASSERT_TRUE(RunUntil(62, [&] { return box->isUseAble(); }));
  events.clear();
  box->Use();
  // The last use starts no cool-down: "zero" comes in place of "start" and the remaining share
  // reads 1. Waiting does not help, and a further use raises nothing.
  EXPECT_EQ(box->state(), SkillBox::State::SkillCountZero);
  EXPECT_EQ(box->skillCount(), 0);
  EXPECT_FALSE(box->isUseAble());
  EXPECT_FALSE(box->isCoolTime());
  EXPECT_FLOAT_EQ(box->remainTime(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"use", "zero"}));
  host.StepFrames(120);
  box->Use();
  EXPECT_EQ(events.size(), 2u);
  // A new level's set-up gives the counts back.
  box->ReSet(1, 0);
  EXPECT_TRUE(box->isUseAble());
}

TEST_F(Skills, ABoxWithNoCountIsNeverUsable) {
  SkillBox* box = NewBox(0, 0);
  EXPECT_EQ(box->state(), SkillBox::State::Ready);
  // Ready only says that the cool-down is over. With no count left the box is still unusable, so
  // callers should ask isUseAble rather than compare the state.
  EXPECT_FALSE(box->isUseAble());
  events.clear();
  box->Use();
  EXPECT_TRUE(events.empty());
}

TEST_F(Skills, ADyingHerosCoolDownStopsAndGoesOnAfterItsRevive) {
  StartLevel(kOneMonsterLevel);
  BattleUnit* hero = Hero(2);
  ASSERT_TRUE(hero && hero->skillBox);
  const CoolTimer* timer = hero->skillBox->timer();
  ASSERT_TRUE(timer);
  host.StepFrames(60);
  EXPECT_NEAR(timer->elapsed(), 1, 1e-3f);
  hero->In_Dead();
  host.StepFrames(120);
  EXPECT_NEAR(timer->elapsed(), 1, 1e-3f);
  hero->In_Revive();
  host.StepFrames(60);
  // The same timer resumes from where it stood: 1 second before the death, none during the 2
  // seconds dead, 1 after the revive. A restarted one would read 1.
  EXPECT_NEAR(timer->elapsed(), 2, 1e-3f);
}

// Both hero and weapon decide: a gun gives hero 1 the wolf, hero 3 the bomb and hero 2 nothing.
// Numbers 0 and 7 lie just outside the party and get None.
TEST_F(Skills, TheKindFollowsHeroAndWeapon) {
  const struct {
    int hero;
    W weapon;
    K kind;
  } cases[] = {
      {1, W::Staff_8, K::MagicWolf},     {1, W::Gun_6, K::MagicWolf},        {5, W::Staff_8, K::DarkBomb},
      {2, W::MagicBook_7, K::MagicBook}, {6, W::MagicBook_7, K::MagicBook}, {2, W::Rod_9, K::Rod},
      {6, W::Rod_9, K::Rod},             {2, W::Gun_6, K::None},            {6, W::Staff_8, K::None},
      {3, W::Gun_6, K::GunBomb},         {4, W::Gun_6, K::GunBomb},         {3, W::TwoDagger_5, K::DaggerOneShotKill},
      {4, W::TwoDagger_5, K::DaggerOneShotKill}, {4, W::Rod_9, K::None},   {3, W::LongSword_1, K::None},
      {0, W::Staff_8, K::None},          {7, W::Gun_6, K::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ISkill::KindFor(c.hero, c.weapon), c.kind) << "hero " << c.hero << " weapon " << int(c.weapon);

  // Every hero of the party carries the kind of its weapon on its model; monsters carry none.
  StartLevel(kOneMonsterLevel);
  for (int h = 1; h <= 6; ++h) {
    BattleUnit* hero = Hero(h);
    ASSERT_TRUE(hero && hero->weaponInfo);
    ISkill* skill = ISkill::Of(*hero);
    const K kind = ISkill::KindFor(h, hero->weaponInfo->Type());
    // A missing skill is right only when the kind is None; otherwise the component's type name
    // must contain the name of the kind.
    EXPECT_EQ(skill ? skill->TypeName().find(ISkill::KindName(kind)) != std::string::npos : kind == K::None, true)
        << "hero " << h;
  }
  EXPECT_EQ(ISkill::Of(*Monster(0)), nullptr);
  // A weapon outside the table takes the skill away.
  BattleUnit* hero3 = Hero(3);
  hero3->weaponInfo->type = W::Rod_9;
  // Attach reads the weapon type again, so it has to be called after a change, and it removes the
  // old skill when the new pair has none.
  ISkill::Attach(*hero3);
  EXPECT_EQ(ISkill::Of(*hero3), nullptr);
}

TEST_F(Skills, TheWolfDealsHalfTheBankThenTheRest) {
  StartLevel(kOneMonsterLevel);
  BattleUnit* wolfHero = SkillStrike(1, 20);
  ASSERT_TRUE(wolfHero->skillMode);
  ASSERT_TRUE(RunUntil(90, [&] { return host.world().Find("WolfHowl") != nullptr; }));
  ASSERT_TRUE(RunUntil(180, [&] { return !BattleUnit::HasAction(); }));
  EXPECT_EQ(hooks->damages.size(), 0u);
  // 20 points are dealt as 10 and then 10, which takes the monster from 40 to 20 and empties the
  // bank.
  EXPECT_EQ(autoHooks->damages, (std::vector<int>{10, 10}));
  EXPECT_EQ(Monster(0)->hp(), 20);
  EXPECT_EQ(bank->GetScore(1), 0);
  // The effects are looked for two frames after the action ends, giving their removal time to take
  // effect.
  host.StepFrames(2);
  EXPECT_EQ(host.world().Find("WolfJump"), nullptr);
  EXPECT_EQ(host.world().Find("WolfHowl"), nullptr);
}

TEST_F(Skills, AHeroWithoutASkillKindStrikesNormallyWhenAskedForItsSkill) {
  StartLevel(kOneMonsterLevel);
  BattleUnit* hero = Hero(3);
  hero->weaponInfo->type = W::Rod_9;
  ISkill::Attach(*hero);
  hero = SkillStrike(3, 20);
  // Without a skill kind the request falls back to a normal strike, which still spends the bank
  // and hurts the monster.
  EXPECT_FALSE(hero->skillMode);
  ASSERT_TRUE(RunUntil(180, [&] { return !BattleUnit::HasAction(); }));
  EXPECT_FALSE(hero->IsPlayingClip("skill"));
  EXPECT_EQ(bank->GetScore(3), 0);
  EXPECT_LT(Monster(0)->hp(), 40);
}

TEST_F(Skills, KillingAHeroMidSkillRemovesItsEffects) {
  StartLevel(kOneMonsterLevel);
  BattleUnit* hero = SkillStrike(5, 20);
  ASSERT_TRUE(RunUntil(90, [&] { return host.world().Find("DarkBall") != nullptr; }));
  hero->Kill();
  host.StepFrames(2);
  EXPECT_EQ(host.world().Find("DarkBall"), nullptr);
  EXPECT_EQ(host.world().Find("DarkBurst"), nullptr);
  // A hero killed in mid-cast must give its busy count back, or waits on HasAction would never
  // end.
  EXPECT_EQ(BattleUnit::actionCount, 0);
}

TEST_F(Skills, AClearedSkillChipSendsItsHeroFirstAndWithItsSkill) {
  StartLevel(kThreeMonsterLevel);
  battle->PlayBattleRoutine();
  ASSERT_TRUE(RunUntil(60, [] { return !BattleUnit::HasAction(); }));
  // Stops the monsters' attacks, so that the order of the heroes' strikes is the only thing
  // playing out.
  battle->enemyAtkTimer->Pause();
  // Picks a hero other than 4 to compete with it, falling back to 1 when 4 is already at the
  // front.
  const int other = roster->fightingCharIdx == 4 ? 1 : roster->fightingCharIdx;
  // A chip carrying hero 4's mark is cleared from the board.
  auto* chip = host.world().CreateObject("Chip")->AddComponent<Chip>();
  chip->heroIdx = 4;
  chip->SetDestroying(true);
  host.world().Destroy(&chip->gameObject());
  EXPECT_TRUE(battle->IsSkillReady(4));
  // The other hero is banked first with equal points, so only the skill mark can bring hero 4
  // forward. Its 5 points must still be there while hero 4 casts.
  bank->AddDamageA(other, 5);
  bank->AddDamageA(4, 5);
  ASSERT_TRUE(RunUntil(120, [&] { return Hero(4)->IsPlayingClip("skill"); }));
  EXPECT_TRUE(Hero(4)->skillMode);
  EXPECT_EQ(bank->GetScore(other), 5);
  ASSERT_TRUE(RunUntil(180, [&] { return bank->GetScore(4) == 0 && !BattleUnit::HasAction(); }));
}

}  // namespace
}  // namespace game::test
