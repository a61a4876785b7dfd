/*
 * Checks two ways in which pieces feed the battle: a scored piece lowers its colour's goal and
 * sends a ball, and a piece made by a hero marks that hero's skill when it is destroyed. The
 * pieces are bare Chip components without a board, and no frame is stepped between a call and its
 * checks, so the effects have to be immediate.
 */
#include "tests/game/battle/BattleFixture.h"

#include "game/battle/PowerBall.h"
#include "game/board/Chip.h"
#include "game/rules/GameUtil.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class BoardScore : public BattleFixture {
 protected:
  Chip& NewChip(int id) {
    Chip* c = host.world().CreateObject("Chip")->AddComponent<Chip>();
    c->id = id;
    return *c;
  }
  int Balls() { return static_cast<int>(host.world().FindObjectsOfType<ItemPowerBall>().size()); }
};

TEST_F(BoardScore, AClearedColourPieceLowersItsGoalByItsHerosAttackAndSendsABall) {
  StartLevel(kOneMonsterLevel);
  const BattleUnit* hero = roster->GetHero(GameUtil::JelliIdToHeroId(3));
  ASSERT_NE(hero, nullptr);
  ASSERT_GT(hero->atk, 0);
  // Two above the attack: the first piece leaves 2, and the second would go below 0 and stops
  // there.
  session->countOfEachTargetCount[3] = hero->atk + 2;
  const int balls = Balls();
  session->SetScore(0.8f, NewChip(3));
  EXPECT_EQ(session->countOfEachTargetCount[3], 2);
  EXPECT_EQ(session->scoreA, 5);
  EXPECT_EQ(Balls(), balls + 1);
  session->SetScore(0.8f, NewChip(3));
  EXPECT_EQ(session->countOfEachTargetCount[3], 0);  // never below 0
  // A piece without a colour scores but sends no ball.
  session->SetScore(0.8f, NewChip(-1));
  // Each piece adds 5, with or without a colour: 3 x 5 = 15.
  EXPECT_EQ(session->scoreA, 15);
  EXPECT_EQ(Balls(), balls + 2);
}

TEST_F(BoardScore, APieceAHeroMadeMarksThatHerosSkillWhenItGoes) {
  StartLevel(kOneMonsterLevel);
  Chip& c = NewChip(1);
  c.heroIdx = 4;
  ASSERT_FALSE(battle->IsSkillReady(4));
  c.SetDestroying(true);
  EXPECT_TRUE(battle->IsSkillReady(4));
  EXPECT_EQ(c.heroIdx, -1);
}

}  // namespace
}  // namespace game::test
