/*
 * Checks how hearts come back with time. Spending the last heart sets next_live_time half an hour
 * ahead, and CheckRefill adds ten once the wall clock has reached it. A fixed clock stands still
 * until a test assigns to now, so each moment is exact. Most tests call CheckRefill themselves;
 * one steps frames to see the routine do it.
 */
#include "tests/game/rules/RulesFixture.h"

#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "game/rules/GameCalc.h"

namespace game::test {
namespace {

constexpr std::int64_t kSecond = LiveSystemAssistant::kTicksPerSecond;
constexpr std::int64_t kMinute = 60 * kSecond;
// Some day at 12:00:00 local time.
constexpr std::int64_t kNoon = 639'000'000'000'000'000 / kSecond * kSecond;

class Hearts : public RulesTest {
 protected:
  void SetUp() override {
    // The base creates the host, so it has to run before the clock can be put into its world.
    RulesTest::SetUp();
    host->world().SetClock(clock);
  }
  std::int64_t Due() const { return UserData::data->next_live_time.Ticks(); }
  // The wall clock follows `now` (local time, no offset).
  struct Now {
    Hearts* t;
    std::int64_t ticks;
    operator std::int64_t() const { return ticks; }
    // The stored ticks and the clock change together here, and += comes through here too, so a
    // test has one place to move time.
    Now& operator=(std::int64_t v) {
      ticks = v;
      t->clock->Set(eng::FromTicks(v));
      return *this;
    }
    Now& operator+=(std::int64_t d) { return *this = ticks + d; }
  };

  std::shared_ptr<eng::FixedClock> clock = std::make_shared<eng::FixedClock>(eng::FromTicks(kNoon));
  // This fills the fields without calling operator=, so the clock is not set. It already starts at
  // kNoon.
  Now now{this, kNoon};
};

TEST_F(Hearts, TimelineOfSpendingAndRefill) {
  LiveSystemAssistant* hearts = LiveSystemAssistant::Create();
  int updates = 0;
  hearts->onUpdated = [&] { ++updates; };
  u().pLive = 1;

  // The last heart, spent at 12:00:00: due at 12:30:00.
  rules().UseLive();
  EXPECT_EQ(u().pLive, 0);
  EXPECT_EQ(Due(), kNoon + 30 * kMinute);
  now += kSecond;
  EXPECT_EQ(GameCalc::RemainHeartCharge(), "29:59");

  // One second early nothing comes. On the due second ten hearts arrive, and at 12:40 no more are
  // added but the due time moves on to 13:10.
  struct Step {
    std::int64_t at;
    int hearts;
    std::int64_t due;
  } steps[] = {
      {kNoon + 29 * kMinute + 59 * kSecond, 0, kNoon + 30 * kMinute},
      // At 12:30:00 ten come back; with hearts the due time follows the clock.
      {kNoon + 30 * kMinute, 10, kNoon + 60 * kMinute},
      {kNoon + 40 * kMinute, 10, kNoon + 70 * kMinute},
  };
  for (const auto& s : steps) {
    now = s.at;
    hearts->CheckRefill();
    EXPECT_EQ(u().pLive, s.hearts);
    EXPECT_EQ(Due(), s.due);
  }
  // Only the refill calls onUpdated; moving the due time does not.
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(GameCalc::RemainHeartCharge(), "30:00");
}

TEST_F(Hearts, ThreeHoursAwayGiveOneRefill) {
  LiveSystemAssistant* hearts = LiveSystemAssistant::Create();
  u().pLive = 0;
  u().next_live_time = SaveDate::FromTicks(kNoon + 30 * kMinute, 2);
  now = kNoon + 3 * 60 * kMinute;
  EXPECT_EQ(GameCalc::RemainHeartCharge(), "00:00");
  EXPECT_TRUE(hearts->CheckRefill());
  EXPECT_EQ(u().pLive, 10);
  // The clock is two and a half hours past the due time, yet the missed half hours give nothing
  // more. The next one counts from now.
  EXPECT_EQ(Due(), now + 30 * kMinute);
  EXPECT_FALSE(hearts->CheckRefill());
  EXPECT_EQ(u().pLive, 10);
}

TEST_F(Hearts, BelowZeroRefillsUntilTheLimitAndNewGamesAreDue) {
  LiveSystemAssistant* hearts = LiveSystemAssistant::Create();
  u().pLive = -15;
  u().next_live_time = SaveDate{};  // a new game's zero date
  // The zero date lies before the clock, so the refill is due. -15 + 10 = -5 is still no heart, so
  // the same call adds ten again and stops at 5.
  hearts->CheckRefill();
  EXPECT_EQ(u().pLive, 5);
}

TEST_F(Hearts, RoutineChecksOncePerSecondOfGameTime) {
  u().pLive = 0;
  u().next_live_time = SaveDate::FromTicks(kNoon + 30 * kMinute, 2);
  LiveSystemAssistant::Create();
  now = kNoon + 30 * kMinute;
  host->StepFrame();  // first frame: the routine starts and checks
  EXPECT_EQ(u().pLive, 10);

  u().pLive = 0;  // spent in a stage
  u().next_live_time = SaveDate::FromTicks(now + 30 * kMinute, 2);
  now += 30 * kMinute;
  // The wall clock has reached the due time, so only the stopped game time holds the check back.
  host->world().SetTimeScale(0.0f);
  host->StepFrames(120);
  EXPECT_EQ(u().pLive, 0);  // paused: no check
  host->world().SetTimeScale(1.0f);
  EXPECT_TRUE(host->UpdateUntil(70, [&] { return u().pLive == 10; }));
}

TEST_F(Hearts, ShopHeartsStopTheCountdown) {
  LiveSystemAssistant* hearts = LiveSystemAssistant::Create();
  u().pLive = 0;
  u().next_live_time = SaveDate::FromTicks(kNoon + 30 * kMinute, 2);
  // With hearts above zero the 12:30 refill no longer applies. The check at 12:10 adds none and
  // moves the due time to 12:40.
  u().pLive += 10;  // bought
  now = kNoon + 10 * kMinute;
  hearts->CheckRefill();
  EXPECT_EQ(u().pLive, 10);
  EXPECT_EQ(Due(), now + 30 * kMinute);
}

}  // namespace
}  // namespace game::test
