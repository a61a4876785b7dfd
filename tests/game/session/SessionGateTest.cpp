/*
 * Checks the rules by which a puzzle session lets the board act, yields to the battle, resets,
 * starts and judges its goals. The tests write the session's fields, the level profile and static
 * counters directly, then ask the session for its answer; no board is played. Only the tests of
 * the colour goal and of the level's opening call Start.
 */
#include "tests/game/session/SessionFixture.h"

#include "game/board/GoalCounters.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The six values after the name are written to the session, the battle and GameSystem; the last
// five are the answers expected. The wait column is checked against both CanIWait and
// CanIWaitWithBattle, so in these rows the two must agree.
struct GateCase {
  const char* name;
  bool playing;
  int animate, matching, gravity;
  bool ladybird, hold;
  bool animateA, match, grav, battle, wait;
};

// Each row changes one thing from a quiet, playing board.
const GateCase kGates[] = {
    // name            play an ma gr lady  hold   animA  match  grav   battle wait
    {"quiet", true, 0, 0, 0, false, false, true, true, true, true, true},
    {"not playing", false, 0, 0, 0, false, false, false, false, false, false, false},
    {"swap animating", true, 1, 0, 0, false, false, true, false, false, false, false},
    {"matching", true, 0, 1, 0, false, false, false, true, false, false, false},
    {"falling", true, 0, 0, 1, false, false, false, false, true, false, false},
    {"falling and matching", true, 0, 1, 1, false, false, false, false, true, false, false},
    {"ladybird aimed", true, 0, 0, 0, true, false, false, false, false, false, false},
    {"ladybird while falling", true, 0, 0, 1, true, false, false, false, true, false, false},
    {"battle holds", true, 0, 0, 0, false, true, false, true, true, true, false},
    {"not playing while falling", false, 0, 0, 1, false, false, false, false, false, false, false},
};

TEST_F(SessionFixture, GateTruthTable) {
  for (const GateCase& c : kGates) {
    SCOPED_TRACE(c.name);
    // Every row writes all six inputs, so nothing carries over from the row before. Gravity
    // outranks matching: with both counters at 1 only CanIGravity holds, while matching alone
    // leaves CanIMatch true.
    session->isPlaying = c.playing;
    session->animate = c.animate;
    session->matching = c.matching;
    session->gravity = c.gravity;
    GameSystem::ladyBirdTime = c.ladybird;
    battle->set_battleRoutine_autoMode(c.hold);
    EXPECT_EQ(session->CanIAnimateA(), c.animateA);
    EXPECT_EQ(session->CanIMatch(), c.match);
    EXPECT_EQ(session->CanIGravity(), c.grav);
    EXPECT_EQ(session->CanIBattle(), c.battle);
    EXPECT_EQ(session->CanIWait(), c.wait);
    EXPECT_EQ(session->CanIWaitWithBattle(), c.wait);
  }
}

TEST_F(SessionFixture, BattleHoldsThePuzzleOnlyOutsideQuickBattle) {
  struct Case {
    bool quick, hold, overlay, held;
  };
  // Held means not a quick battle, and either the battle's auto mode or the overlay flag on. So
  // {false, false, true} is held, and the same overlay with quick set to true is not.
  const Case cases[] = {
      {true, true, true, false},   {false, false, false, false}, {false, true, false, true},
      {false, false, true, true},  {true, false, true, false},
  };
  for (const Case& c : cases) {
    UserData::data->quickBattle = c.quick;
    battle->set_battleRoutine_autoMode(c.hold);
    session->fakeShuffleActive2 = c.overlay;
    EXPECT_EQ(session->IsPuzzleHoldeByBattle(), c.held) << c.quick << c.hold << c.overlay;
  }
}

TEST_F(SessionFixture, ResetPutsANewLevelsStateBack) {
  session->animate = session->gravity = session->matching = 2;
  session->scoreA = 99;
  session->reachedTheTarget = session->outOfLimit = session->limitationRoutineIsOver = true;
  session->bonusRoutine = RoutineState::Stop;
  session->countOfEachTargetCount = {1, 2, 3, 4, 5, 6};
  GameSystem::ladyBirdTime = true;
  profile->moveCount = 17;
  profile->duration = 45;
  // -1 is no move count, so finding 17 here later shows that Reset raised the event with the
  // profile's moveCount.
  int told = -1;
  session->onChangeMoveCount.AddListener([&told](int v) { told = v; });

  SessionAssistant::Reset();

  EXPECT_EQ(session->animate + session->gravity + session->matching + session->scoreA, 0);
  EXPECT_FALSE(session->reachedTheTarget || session->outOfLimit || session->limitationRoutineIsOver);
  EXPECT_EQ(session->bonusRoutine, RoutineState::Null);
  EXPECT_EQ(session->countOfEachTargetCount, (std::array<int, 6>{}));
  EXPECT_FALSE(GameSystem::ladyBirdTime);
  EXPECT_EQ(session->movesCount(), 17);
  EXPECT_EQ(told, 17);
  EXPECT_FLOAT_EQ(session->timeLeft, 45);
  EXPECT_FALSE(session->isPlaying);
}

TEST_F(SessionFixture, ColourGoalOfOneCountsAsNoneAndTheProfileKeepsIt) {
  profile->target = FieldTarget::Color;
  profile->countOfEachTargetCount = {1, 12, 0, 1, 7, 0};
  // The mask links profile colours to session slots: profile index 1 holds 12 and mask[1] is 4, so
  // the 12 lands in session slot 4, and the 7 from index 4 lands in slot 1.
  session->colorMask = {5, 4, 3, 2, 1, 0};
  Start(FieldTarget::Color);
  EXPECT_EQ(profile->countOfEachTargetCount, (std::array<int, 6>{0, 12, 0, 0, 7, 0}));
  EXPECT_EQ(session->countOfEachTargetCount, (std::array<int, 6>{0, 7, 0, 0, 12, 0}));
  EXPECT_EQ(session->maxOfEachTargetCount, session->countOfEachTargetCount);
  EXPECT_FALSE(session->IsColorMissionClear());
  session->countOfEachTargetCount = {0, 0, -1, 0, 0, 0};
  EXPECT_TRUE(session->IsColorMissionClear());
}

TEST_F(SessionFixture, MissionClearByGoalKind) {
  struct Case {
    FieldTarget target;
    int jellies, blocks, sugarGot;
    bool clear;
  };
  const Case cases[] = {
      {FieldTarget::None, 0, 0, 0, false},     {FieldTarget::Jelly, 0, 3, 0, true},
      {FieldTarget::Jelly, 1, 0, 0, false},    {FieldTarget::Block, 2, 0, 0, true},
      {FieldTarget::Block, 0, 1, 0, false},    {FieldTarget::SugarDrop, 0, 0, 4, true},
      {FieldTarget::SugarDrop, 0, 0, 3, false},
  };
  // The profile holds the sugar drop goal, the session's field of the same name the number
  // gathered: 4 of 4 clears, 3 of 4 does not. Jelly and Block each look at their own live counter
  // alone.
  profile->targetSugarDropsCount = 4;
  for (const Case& c : cases) {
    profile->target = c.target;
    JellyCnt::live = c.jellies;
    BlockCnt::live = c.blocks;
    session->targetSugarDropsCount = c.sugarGot;
    EXPECT_EQ(session->IsMissionClear(), c.clear) << static_cast<int>(c.target) << c.jellies << c.blocks;
  }
  // The live counters are static and outlast the fixture, so they are put back for later tests.
  JellyCnt::Reset();
  BlockCnt::Reset();
}

TEST_F(SessionFixture, StartSetsTurnsTimeAndTheLobbyOrder) {
  Start();
  EXPECT_TRUE(session->isPlaying);
  EXPECT_EQ(session->turnOfHero, 20);
  EXPECT_FLOAT_EQ(session->timeLeft, 105);
  host.StepFrame();
  // The stand-in description answers at once: play has begun.
  EXPECT_FALSE(session->timeLock || session->hintLock || session->solutionLock || session->suffleCheckLock);
  EXPECT_EQ(UiSystem::loading, 0);
  EXPECT_TRUE(battle->IsRoutineRunning());
}

TEST_F(SessionFixture, NoStageChosenGivesFiveTurns) {
  // With the game setting cleared, RestTurnOfHero falls back to 5 turns instead of the 20 the
  // fixture's level gets.
  GameSetting::Reset();
  session->RestTurnOfHero();
  EXPECT_EQ(session->turnOfHero, 5);
}

}  // namespace
}  // namespace game::test
