/*
 * Checks the shared pause count that stops game time, and the waits and timers that live on
 * objects of a world. A TimeHandler holds at most one pause; the time scale is 0 while at least
 * one is held and 1 again once the last is released. Sleeper is a small component whose routines
 * set a flag when their wait is over. Frames only run when a test steps the host, so a routine
 * can't move on by itself.
 */
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/app/Waiter.h"
#include "game/data/TimeHandler.h"
#include "game/data/Timer.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

// The pause count is static, so a pause left behind would stop time in the next test. TearDown
// runs before the host is destroyed, which means a test has to release its pauses itself and can't
// leave that to the end of the world.
class PauseCounter : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TimeHandler::pauseCount(), 0); }
  void TearDown() override { EXPECT_EQ(TimeHandler::pauseCount(), 0); }

  float scale() { return host.world().time().timeScale; }

  eng::HeadlessHost host;
};

TEST_F(PauseCounter, TimeRunsAgainOnlyWhenEveryHandlerHasReleased) {
  auto* session = TimeHandler::Get(*host.world().CreateObject("Session"));
  auto* battle = TimeHandler::Get(*host.world().CreateObject("Battle"));
  session->set_pause(true);
  battle->set_pause(true);
  EXPECT_EQ(scale(), 0.0f);
  session->set_pause(false);
  // The count has gone from 2 to 1, and one pause is enough to hold time still.
  EXPECT_EQ(scale(), 0.0f);
  battle->set_pause(false);
  EXPECT_EQ(scale(), 1.0f);
}

TEST_F(PauseCounter, PausingTwiceCountsOnce) {
  auto* handler = TimeHandler::Get(*host.world().CreateObject("Director"));
  handler->set_pause(true);
  // The handler knows that it already holds a pause. If this counted again, the single release
  // below would leave the count at 1 and time would stay stopped.
  handler->set_pause(true);
  EXPECT_EQ(TimeHandler::pauseCount(), 1);
  handler->set_pause(false);
  EXPECT_EQ(scale(), 1.0f);
}

TEST_F(PauseCounter, HidingAPausingHandlerReleasesIt) {
  auto* object = host.world().CreateObject("Director");
  auto* other = TimeHandler::Get(*host.world().CreateObject("Other"));
  TimeHandler::Get(*object)->set_pause(true);
  other->set_pause(true);
  object->SetActive(false);
  // The count falls from 2 to 1 with no call to set_pause(false); otherwise a hidden object could
  // stop the game for good.
  EXPECT_EQ(TimeHandler::pauseCount(), 1);
  // Destroying an object hides its handlers first.
  host.world().Destroy(&other->gameObject());
  host.StepFrame();
  EXPECT_EQ(scale(), 1.0f);
}

TEST_F(PauseCounter, AReleaseNobodyHeldIsIgnored) {
  // The count must stay at 0 and not drop to -1, or the next real pause would only bring it back
  // to 0 and time would run on.
  TimeHandler::Pause(false);
  EXPECT_EQ(TimeHandler::pauseCount(), 0);
  auto* handler = TimeHandler::Get(*host.world().CreateObject("Director"));
  handler->set_pause(true);
  EXPECT_EQ(scale(), 0.0f);
  handler->set_pause(false);
}

class Sleeper : public eng::Component {
 public:
  eng::Routine Sleep(float seconds) {
    co_await eng::WaitSeconds{seconds};
    done = true;
  }
  // The pointer is taken by value, so the suspended routine keeps its own share of the waiter and
  // can still read the result after it resumes.
  eng::Routine Await(std::shared_ptr<Waiter> waiter) {
    co_await waiter->CanIWait();
    answer = waiter->result;
    done = true;
  }
  bool done = false;
  Result answer = Result::Null;
};

TEST_F(PauseCounter, ScaledWaitsStandStillWhilePaused) {
  auto* sleeper = host.world().CreateObject("Sleeper")->AddComponent<Sleeper>();
  auto* handler = TimeHandler::Get(*host.world().CreateObject("Director"));
  sleeper->StartRoutine(sleeper->Sleep(0.5f), "Sleep");
  handler->set_pause(true);
  // Forty frames are enough for this wait once time runs, so 120 frames without an end show that
  // it really stands still.
  host.StepFrames(120);
  EXPECT_FALSE(sleeper->done);
  handler->set_pause(false);
  EXPECT_TRUE(host.UpdateUntil(40, [&] { return sleeper->done; }));
}

TEST(Waiter, ARoutineWaitsUntilTheCallbackFinishesIt) {
  eng::HeadlessHost host;
  auto* sleeper = host.world().CreateObject("Result")->AddComponent<Sleeper>();
  auto waiter = std::make_shared<Waiter>();
  auto close = waiter->OnFinish();
  sleeper->StartRoutine(sleeper->Await(waiter), "Await");
  host.StepFrames(5);
  EXPECT_FALSE(sleeper->done);
  close(Result::TryAgain);
  EXPECT_TRUE(host.UpdateUntil(2, [&] { return sleeper->done; }));
  // The count covers the frames of UpdateUntil and not the five stepped before: the routine
  // resumes in the first frame after the callback.
  EXPECT_EQ(host.framesRun(), 1);
  EXPECT_EQ(sleeper->answer, Result::TryAgain);
  // The routine has ended and given up its share, so this was the last one. The callback must cope
  // with a waiter that no longer exists.
  waiter.reset();
  close(Result::Yes);  // the waiter is gone: nothing happens
}

TEST(Timer, IsMadeOnceAndCarriesCoolTimers) {
  eng::HeadlessHost host;
  Timer* timer = Timer::Create();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->gameObject().name(), "Timer");
  EXPECT_EQ(Timer::Create(), timer);
  auto* cool = timer->GetCoolTimer<Sleeper>();
  // The cool timer is put on the Timer's own object, so it goes away together with it.
  EXPECT_EQ(&cool->gameObject(), &timer->gameObject());
  host.world().DestroyImmediate(&timer->gameObject());
  // The shared pointer must read as empty after the object is destroyed, or Create would hand out
  // a dead timer instead of making a new one.
  EXPECT_FALSE(Timer::ins);
  Timer* again = Timer::Create();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->gameObject().name(), "Timer");
}

}  // namespace
}  // namespace game
