#include "tests/game/battle/BattleFixture.h"

#include "engine/core/Transform.h"
#include "game/battle/PowerBall.h"
#include "game/rules/GameSystem.h"

#include <algorithm>

namespace game::test {
namespace {

class BattleRoutine : public BattleFixture {
 protected:
  void Start(int level, bool quick = true) {
    UserData::data->quickBattle = quick;
    StartLevel(level);
    battle->onMonsterChanged.Add(this, [this] { ++monsterChanges; });
    battle->PlayBattleRoutine();
  }
  int monsterChanges = 0;
};

TEST_F(BattleRoutine, ABoardThatBanksPointsWinsAThreeMonsterStage) {
  Start(kThreeMonsterLevel);
  ASSERT_TRUE(UiPowerBall::ins);
  // A stand-in board: every second a cleared chip of the next colour sends a ball.
  int frame = 0, colour = 0;
  const bool won = RunUntil(60 * 90, [&] {
    if (++frame % 60 == 0) UiPowerBall::ins->CreateA({0, -3, 0}, colour++ % 6, 2);
    return roster->GetLiveEnemyCount() == 0 && !battle->HasSomeAction();
  });
  ASSERT_TRUE(won) << "monsters left " << roster->GetLiveEnemyCount();
  EXPECT_EQ(roster->GetHpEnemyAll(), 0);
  EXPECT_FLOAT_EQ(roster->GetEnemyHP_Per(), 0);
  EXPECT_EQ(roster->fightingEnemyIdxA, 2);
  EXPECT_EQ(monsterChanges, 2);
  ASSERT_TRUE(RunUntil(60, [&] { return !battle->IsRoutineRunning(); }));
  EXPECT_EQ(BattleUnit::actionCount, 0);
}

TEST_F(BattleRoutine, ATimerOfZeroFillsInFiveSecondsAndStandsWhileHeld) {
  Start(kTimerZeroLevel);
  EnemyAtkTimer* timer = battle->enemyAtkTimer.get();
  ASSERT_TRUE(timer->IsRunning());
  EXPECT_FLOAT_EQ(timer->AttackTime(), 5);
  bool full = false;
  timer->onFullEnemyTimer.Add(this, [&] { full = true; });
  host.StepFrames(150);
  // The hold flag and the ladybird's time stop it.
  battle->set_battleRoutine_autoMode(true);
  host.StepFrames(60);
  battle->set_battleRoutine_autoMode(false);
  GameSystem::ladyBirdTime = true;
  host.StepFrames(60);
  GameSystem::ladyBirdTime = false;
  EXPECT_NEAR(timer->elapsedTime, 2.5f, 1e-3f);
  ASSERT_TRUE(RunUntil(200, [&] { return full; }));
  EXPECT_NEAR(float(host.framesRun()), 150, 1);
  // The turn is queued once; the monster's attack then starts the next fill.
  EXPECT_FALSE(timer->IsRunning());
  ASSERT_TRUE(RunUntil(240, [&] { return timer->IsRunning(); }));
  EXPECT_FALSE(battle->EnemyHasAttack());
}

TEST_F(BattleRoutine, StartingTheTimerAgainRestartsIt) {
  Start(kOneMonsterLevel);
  EnemyAtkTimer* timer = battle->enemyAtkTimer.get();
  host.StepFrames(60);
  timer->PlayAtkTimer();
  timer->PlayAtkTimer();
  EXPECT_EQ(timer->RoutineCount(), 1u);
  EXPECT_FLOAT_EQ(timer->elapsedTime, 0);
  int full = 0;
  timer->onFullEnemyTimer.Add(this, [&] { ++full; });
  // One fill in two seconds, then the timer waits for the monster's attack.
  host.StepFrames(119);
  EXPECT_EQ(full, 0);
  host.StepFrames(31);
  EXPECT_EQ(full, 1);
}

TEST_F(BattleRoutine, AStageWithoutMonstersStartsNoTimer) {
  Start(kNoMonsterLevel);
  EXPECT_EQ(roster->fightingEnemyIdxA, -1);
  EXPECT_TRUE(roster->IsEnemyAllDead());
  EXPECT_FALSE(battle->enemyAtkTimer->IsRunning());
  // It ends once the heroes have stepped into place.
  ASSERT_TRUE(RunUntil(60, [&] { return !battle->IsRoutineRunning(); }));
  EXPECT_FALSE(battle->HasSomeAction());
}

TEST_F(BattleRoutine, ATurnQueuedBeforeADeathIsTakenByTheNextMonster) {
  Start(kThreeMonsterLevel);
  ASSERT_TRUE(RunUntil(60, [] { return !BattleUnit::HasAction(); }));
  BattleUnit* next = Monster(1);
  bool nextAttacked = false;
  next->onAttackStart.Add(this, [&] { nextAttacked = true; });
  BattleUnit* hero = roster->GetFightingHero();
  const int hp = hero->hp();
  battle->InsertTurnInterupt();
  Monster(0)->In_Dead();
  ASSERT_TRUE(RunUntil(240, [&] { return nextAttacked; }));
  EXPECT_EQ(roster->fightingEnemyIdxA, 1);
  EXPECT_EQ(monsterChanges, 1);
  ASSERT_TRUE(RunUntil(120, [] { return !BattleUnit::HasAction(); }));
  EXPECT_EQ(hero->hp(), hp - std::max(1, 30 - hero->def));
  EXPECT_FALSE(battle->EnemyHasAttack());
}

TEST_F(BattleRoutine, WithEveryHeroDeadTheQueuedTurnsGoSoTheOffersOpen) {
  Start(kOneMonsterLevel);
  ASSERT_TRUE(RunUntil(60, [] { return !BattleUnit::HasAction(); }));
  bank->AddDamageA(1, 50);
  for (BattleUnit* h : roster->GetHeroAll()) h->In_Dead();
  battle->InsertTurnInterupt();
  EXPECT_EQ(bank->GetScore(1), 0);  // death empties the hero's bank
  ASSERT_TRUE(RunUntil(120, [&] { return !battle->HasSomeAction(); }));
  EXPECT_EQ(roster->GetCountLiveHero(), 0);
  EXPECT_EQ(roster->GetLiveHeroRnd(), -1);
  host.StepFrames(5);
  EXPECT_FALSE(battle->EnemyHasAttack());
  EXPECT_FALSE(battle->HasSomeAction());
  // A revived hero is brought back and the monster's timer is running again.
  Hero(2)->In_Revive();
  ASSERT_TRUE(RunUntil(120, [&] { return roster->fightingCharIdx == 2 && Hero(2)->_curState == BattleUnit::State::Show; }));
  EXPECT_TRUE(battle->enemyAtkTimer->IsRunning());
}

TEST_F(BattleRoutine, ASkillReadyHeroStrikesFirst) {
  Start(kThreeMonsterLevel);
  ASSERT_TRUE(RunUntil(60, [] { return !BattleUnit::HasAction(); }));
  battle->enemyAtkTimer->Pause();
  const int other = roster->fightingCharIdx == 4 ? 1 : roster->fightingCharIdx;
  bank->AddDamageA(other, 5);
  bank->AddDamageA(4, 5);
  battle->AddToSkillReady(4);
  battle->AddToSkillReady(4);
  EXPECT_EQ(battle->skillReadyHeros.size(), 1u);
  ASSERT_TRUE(RunUntil(120, [&] { return Hero(4)->_curState == BattleUnit::State::Attack; }));
  EXPECT_TRUE(Hero(4)->skillMode);
  EXPECT_EQ(bank->GetScore(other), 5);
  EXPECT_FALSE(battle->IsSkillReady(4));
}

TEST_F(BattleRoutine, NormalModeHoldsTheBoardOnlyWhileUnitsAct) {
  Start(kThreeMonsterLevel, false);
  ASSERT_TRUE(RunUntil(60, [] { return !BattleUnit::HasAction(); }));
  battle->enemyAtkTimer->Pause();
  // A swap that banked nothing: the flag goes once the board has been quiet.
  battle->ChipSwap();
  EXPECT_TRUE(battle->battleRoutine_autoMode());
  ASSERT_TRUE(RunUntil(60, [&] { return !battle->battleRoutine_autoMode(); }));
  EXPECT_EQ(hooks->bannersIn, 0);
  // A swap that banked points: the attack banner and the overlay hold the board through it.
  battle->ChipSwap();
  bank->AddDamageA(roster->fightingCharIdx, 5);
  ASSERT_TRUE(RunUntil(60, [&] { return hooks->IsBattleOverlayUp(); }));
  EXPECT_EQ(hooks->texts.front(), BattleHooks::Banner::Atk);
  EXPECT_TRUE(battle->battleRoutine_autoMode());
  ASSERT_TRUE(RunUntil(240, [&] { return !battle->battleRoutine_autoMode(); }));
  EXPECT_FALSE(hooks->IsBattleOverlayUp());
  EXPECT_TRUE(bank->GetListAtkHero().empty());
  // Bonus time and quick mode never hold.
  hooks->bonus = true;
  battle->ChipSwap();
  EXPECT_FALSE(battle->battleRoutine_autoMode());
}

TEST_F(BattleRoutine, BallsBankAttackTimesScoreForTheLivingOnly) {
  StartLevel(kOneMonsterLevel);
  BattleUnit* violet = Hero(1);  // colour 0
  violet->atk = 12;
  UiPowerBall::ins->CreateA({0, -3, 0}, 0, 2);
  host.StepFrames(31);
  EXPECT_EQ(bank->GetScore(1), 24);
  hooks->bonus = true;
  UiPowerBall::ins->CreateA({0, -3, 0}, 0, 2);
  host.StepFrames(31);
  EXPECT_EQ(bank->GetScore(1), 26);
  // A ball to a hero who dies on the way banks nothing, and death empties the bank.
  hooks->bonus = false;
  UiPowerBall::ins->CreateA({0, -3, 0}, 0, 2);
  violet->In_Dead();
  host.StepFrames(31);
  EXPECT_EQ(bank->GetScore(1), 0);
  EXPECT_TRUE(bank->GetListAtkHero().empty());
  EXPECT_EQ(ItemPowerBall::BallColor(1, false).r, ItemPowerBall::BallColor(3, false).r);
  // A chip with no colour sends nothing.
  UiPowerBall::ins->CreateA({0, -3, 0}, -1, 2);
  EXPECT_EQ(UiPowerBall::ins->transform().childCount(), 0);
}

}  // namespace
}  // namespace game::test
