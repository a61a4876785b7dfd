/*
 * Runs whole sessions headless and checks the clock, the offers made when a limit runs out, the
 * win path and the clean-up after a quit. SessionFixture supplies a battle that is ready to fight;
 * a test calls Start, forces a condition such as little time or dead enemies, and steps frames
 * until a session flag changes. The routines act over several frames, so outcomes are awaited with
 * a frame limit and not read straight after the change.
 */
#include "tests/game/session/SessionFixture.h"

#include "game/data/TimeHandler.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

constexpr int kSecond = 60;  // frames

TEST_F(SessionFixture, ClockStaysLockedUntilTheMissionDescriptionCloses) {
  // Having this popup in the world is what makes the start wait; the tests that create none see
  // the clock run right after Start.
  UiMissionDesc* desc = host.world().CreateObject("UiMissionDesc")->AddComponent<UiMissionDesc>();
  Start();
  EXPECT_EQ(CountDecrements(5 * kSecond), 0);
  EXPECT_TRUE(session->timeLock);
  EXPECT_TRUE(desc->isOpen());
  // The clock holds the stage's 105 s and not the 120 the fixture puts into the profile.
  EXPECT_FLOAT_EQ(session->timeLeft, 105);

  desc->Answer(Result::Ok);
  EXPECT_FALSE(session->timeLock);
  // The extra half second makes sure the fifth decrement has landed while the sixth is still out
  // of reach.
  EXPECT_EQ(CountDecrements(5 * kSecond + 30), 5);
}

TEST_F(SessionFixture, ClockCountsDownInWholeSecondsOfGatheredTicks) {
  Start();
  // Ten 0.1 s ticks make one decrement: 20 s of play gives 20, whatever the frame count.
  EXPECT_EQ(CountDecrements(20 * kSecond + 30), 20);
  EXPECT_NEAR(session->timeLeft, 85, 0.001f);
  // Each decrement takes the ten ticks as summed in single precision, a hair over 1 s,
  // which shows once the count is small.
  session->timeLeft = 3;
  EXPECT_EQ(CountDecrements(kSecond + 10), 1);
  EXPECT_LT(session->timeLeft, 2.0f);
  EXPECT_GT(session->timeLeft, 1.9999f);
}

TEST_F(SessionFixture, ClockStandsWhilePausedSlowedOrHeldByTheBattle) {
  Start();
  host.StepFrame();
  struct Case {
    const char* name;
    std::function<void()> on, off;
  };
  eng::World& w = host.world();
  // Each pair must undo itself, because the cases share one session. A time scale of 0.5 stops the
  // clock outright and does not merely halve its pace.
  const Case cases[] = {
      {"paused", [this] { session->GamePause(); }, [this] { session->GameResume(); }},
      {"slowed", [&w] { w.SetTimeScale(0.5f); }, [&w] { w.SetTimeScale(1); }},
      {"battle holds", [this] { battle->set_battleRoutine_autoMode(true); }, [this] { battle->set_battleRoutine_autoMode(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.on();
    EXPECT_EQ(CountDecrements(4 * kSecond), 0);
    c.off();
    EXPECT_GE(CountDecrements(2 * kSecond + 30), 1);
  }
}

TEST_F(SessionFixture, MoveLimitedLayoutRuns60SecondsFirstAndTheStagesTimeOnAReplay) {
  profile->limitation = Limitation::Moves;
  profile->duration = 100;
  Start();
  // The first start turns the move limit into a time limit of 60 s and writes that into the
  // profile, so the share is 60 / 60 = 1.
  EXPECT_FLOAT_EQ(session->timeLeft, 60);
  EXPECT_EQ(profile->limitation, Limitation::Time);
  EXPECT_EQ(profile->duration, 60);
  EXPECT_FLOAT_EQ(session->GetResource(), 1);

  // The profile is now time-limited, so this start takes the stage's 105 s, while the share is
  // still measured against the stored 60: 105 / 60 = 1.75.
  Start();  // the same profile, played again in this run
  EXPECT_FLOAT_EQ(session->timeLeft, 105);
  EXPECT_FLOAT_EQ(session->GetResource(), 1.75f);  // more time than the first play had
}

TEST_F(SessionFixture, ResourceShareByLimitKind) {
  profile->limitation = Limitation::Moves;
  profile->moveCount = 20;
  SessionAssistant::Reset();
  session->SetMovesCount(5);
  // The share is what is left over the whole: 5 of 20 moves here, 20 of 80 seconds below.
  EXPECT_FLOAT_EQ(session->GetResource(), 0.25f);
  profile->limitation = Limitation::Time;
  profile->duration = 80;
  session->timeLeft = 20;
  EXPECT_FLOAT_EQ(session->GetResource(), 0.25f);
}

TEST_F(SessionFixture, TimeOutWithTheOfferDeclinedIsALoss) {
  Start();
  host.StepFrame();
  session->timeLeft = 3;
  ASSERT_TRUE(Until(20 * kSecond, [this] { return session->limitationRoutineIsOver; }));
  EXPECT_EQ(battle->timeOffers, 1);
  EXPECT_EQ(battle->turnOffers, 0);
  EXPECT_TRUE(session->outOfLimit);
  EXPECT_FALSE(session->wait);
  ASSERT_TRUE(Until(kSecond, [this] { return !session->isPlaying; }));
  EXPECT_FALSE(session->reachedTheTarget);
  EXPECT_TRUE(session->isBonusIntroTime);
}

TEST_F(SessionFixture, TimeOfferTakenAddsAMinute) {
  GameSystem::Create();
  UserData::data->timeTicket = 2;
  battle->autoAnswer = Result::Yes;
  Start();
  host.StepFrame();
  session->timeLeft = 1;
  // The offer is counted while the session is still waiting on it, so the condition also asks for
  // wait to drop before the result is read.
  ASSERT_TRUE(Until(10 * kSecond, [this] { return battle->timeOffers == 1 && !session->wait; }));
  // The clock may already be running again, so the check leaves a few seconds below the added
  // minute.
  EXPECT_GT(session->timeLeft, 55);
  EXPECT_EQ(UserData::data->timeTicket, 1);
  EXPECT_FALSE(session->limitationRoutineIsOver);
}

TEST_F(SessionFixture, OutOfTurnsUsesASandglassByItselfWhenAsked) {
  GameSystem::Create();
  UserData::data->autoUseTime = true;
  UserData::data->timeTicket = 1;
  Start();
  host.StepFrame();
  // With automatic use on, running out of turns spends the one ticket for 5 turns and opens no
  // offer.
  session->turnOfHero = 0;
  ASSERT_TRUE(Until(2 * kSecond, [this] { return session->turnOfHero > 0; }));
  EXPECT_EQ(session->turnOfHero, 5);
  EXPECT_EQ(UserData::data->timeTicket, 0);
  EXPECT_EQ(battle->turnOffers, 0);
}

TEST_F(SessionFixture, NoHeroAliveOpensTheReviveOffer) {
  Start();
  host.StepFrame();
  for (BattleUnit* h : units->GetHeroAll()) h->isLive = false;
  ASSERT_TRUE(Until(10 * kSecond, [this] { return session->limitationRoutineIsOver; }));
  EXPECT_EQ(battle->reviveOffers, 1);
  EXPECT_FALSE(session->outOfLimit);  // time was left: the heroes ran out
}

TEST_F(SessionFixture, EnemiesAtZeroStartTheWinPathEvenWithTheClockOut) {
  Start();
  host.StepFrame();
  session->timeLeft = 1;
  // The enemies die before another frame runs, so the battle's end and the last second of the
  // clock compete.
  KillEnemies();
  ASSERT_TRUE(Until(10 * kSecond, [this] { return session->targetRoutineIsOverA; }));
  EXPECT_TRUE(session->reachedTheTarget);
  EXPECT_TRUE(session->battleRoutineIsOverA);
  ASSERT_TRUE(Until(10 * kSecond, [this] { return !session->isPlaying; }));
  EXPECT_EQ(session->bonusRoutine, RoutineState::Stop);
  EXPECT_EQ(battle->timeOffers, 0);  // the target was reached: no offer
}

TEST_F(SessionFixture, TheBattleWatchWaitsForTheLastBlowToEnd) {
  Start();
  KillEnemies();
  // The count is static and keeps the battle watch waiting while it is raised; lowering it below
  // releases the watch and restores the shared value.
  ++BattleUnit::actionCount;  // the killing hit still animates
  host.StepFrames(2 * kSecond);
  EXPECT_FALSE(session->battleRoutineIsOverA);
  EXPECT_FALSE(session->targetRoutineIsOverA);
  --BattleUnit::actionCount;
  ASSERT_TRUE(Until(kSecond, [this] { return session->targetRoutineIsOverA; }));
  EXPECT_TRUE(session->battleRoutineIsOverA);
  EXPECT_TRUE(session->reachedTheTarget);
}

// Whatever point a session is stopped at, nothing it raised stays raised.
TEST_F(SessionFixture, CountersAndFlagsComeBackWhenStoppedHalfWay) {
  struct Case {
    const char* name;
    std::function<void()> before, setUp, after;
  };
  // In each case the first function runs before Start, the second after it, and the third after
  // Quit; empty ones are skipped.
  const Case cases[] = {
      {"during the start", [] { ++UiSystem::uiAnimationA; }, {}, [] { --UiSystem::uiAnimationA; }},
      {"while a ladybird is aimed", {}, [this] { session->LadyBridFly({}); }, {}},
      {"while an offer is open", {},
       [this] {
         battle->autoAnswer = Result::Null;  // the offer stays open
         session->timeLeft = 1;
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiSystem::ResetCounters();
    // The previous case's quit cleared the roster, so the battle is set up again each time.
    ReadyBattle();
    if (c.before) c.before();
    Start();
    if (c.setUp) c.setUp();
    host.StepFrames(5 * kSecond);
    // Something must really be raised at this point, or the zero checks after the quit would prove
    // nothing.
    EXPECT_TRUE(UiSystem::loading > 0 || CPanel::uiAnimation > 0 || GameSystem::ladyBirdTime || session->wait);
    session->Quit();
    host.StepFrame();
    if (c.after) c.after();
    host.StepFrame();  // the quit waits while a popup animates
    EXPECT_EQ(UiSystem::loading, 0);
    EXPECT_EQ(UiSystem::uiAnimationA, 0);
    EXPECT_EQ(CPanel::uiAnimation, 0);
    EXPECT_FALSE(GameSystem::ladyBirdTime);
    EXPECT_FALSE(session->wait);
    EXPECT_EQ(session->RoutineCount(), 0u);
  }
}

}  // namespace
}  // namespace game::test
