/*
 * Checks how a player profile is stored in the settings as text and how ProfileAssistant decides
 * when to store it. The first tests call UserProfileUtils directly: they write or plant Profile_
 * entries, read them back and look at defaults, text format and broken input. The last test drives
 * the component through page events, hiding, frame steps and clearing. The settings belong to the
 * fixture's own headless host, and its fixed clock moves only when a test advances it, so save
 * times can be compared exactly.
 */
#include "engine/log/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessHost.h"
#include "game/player/ProfileAssistant.h"
#include "game/player/UserProfile.h"
#include "game/ui/UIAssistant.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace game {
namespace {

using namespace std::chrono_literals;

class ProfileStore : public ::testing::Test {
 protected:
  ProfileStore() {
    // Noon on 26 December 2026; the ToString check below spells out this same time.
    clock_ = std::make_shared<eng::FixedClock>(eng::FromCivil({2026, 12, 26, 12, 0, 0, 0}));
    host_.world().SetClock(clock_);
  }
  eng::Settings& settings() { return host_.world().settings(); }

  eng::HeadlessHost host_;
  std::shared_ptr<eng::FixedClock> clock_;
};

TEST_F(ProfileStore, FirstStartIsAnEmptyProfileAtLevelOne) {
  UserProfile p = UserProfileUtils::ReadProfileFromDevice();
  EXPECT_EQ(p.name, "");
  EXPECT_EQ(p.current_level, 1);
  EXPECT_EQ(p.inventory.Count(), 0u);
  EXPECT_EQ(p.score.Count(), 0u);
  // Zero bits stand for a date that was never set.
  EXPECT_EQ(p.lastSave.bits, 0u);
}

TEST_F(ProfileStore, RoundTripKeepsOrderZeroCountsAndDates) {
  UserProfile p;
  p.name = "Ayla";
  p.current_level = 12;
  p.SetItem("Hammer", 3);
  p.SetItem("Shuffle", 0);
  p.SetScore(3, 1500);
  p.SetScore(1, 900);
  UserProfileUtils::WriteProfileOnDevice(p);

  // Entries keep the order they were added in, not sorted order: score 3 was set before score 1
  // and comes first. A count of zero is still written, so an item that was used up differs from
  // one never owned.
  EXPECT_EQ(settings().GetString("Profile_inventory"), "Hammer:3;Shuffle:0");
  EXPECT_EQ(settings().GetString("Profile_score"), "3:1500;1:900");
  EXPECT_EQ(settings().GetString("Profile_next_live_time"), "0");
  // Universal time: the tick count with the kind 01 in the top two bits.
  const std::int64_t ticks = eng::ToTicks(clock_->UtcNow());
  EXPECT_EQ(settings().GetString("Profile_last_save"), std::to_string(ticks | (std::int64_t{1} << 62)));

  UserProfile back = UserProfileUtils::ReadProfileFromDevice();
  EXPECT_EQ(back.name, "Ayla");
  EXPECT_EQ(back.current_level, 12);
  ASSERT_EQ(back.inventory.Count(), 2u);
  EXPECT_EQ(back.inventory.At(0).first, "Hammer");
  EXPECT_EQ(back.Item("Shuffle"), 0);
  // Item() gives 0 both for a stored zero and for an unknown name, so only Contains tells the two
  // apart.
  EXPECT_TRUE(back.inventory.Contains("Shuffle"));
  EXPECT_EQ(back.Item("Hammer"), 3);
  EXPECT_EQ(back.Item("Never"), 0);
  EXPECT_EQ(back.GetScore(3), 1500);
  EXPECT_EQ(back.GetScore(2), 0);
  // The test never sets p.lastSave; writing stamped it on the caller's own profile with the
  // clock's time.
  EXPECT_EQ(back.lastSave, p.lastSave);
  // Ticks() leaves out the two kind bits that the stored number carries.
  EXPECT_EQ(back.lastSave.Ticks(), ticks);
  // The next live time was never set, and zero ticks print as the first day of year 1.
  EXPECT_EQ(back.ToString(),
            "Name: Ayla, Current level: 12, Score count: 2, Last save: 12/26/2026 12:00:00, Next live time: 01/01/0001");
}

TEST_F(ProfileStore, StoredLevelZeroReadsAsOne) {
  settings().SetInt("Profile_current_level", 0);
  EXPECT_EQ(UserProfileUtils::ReadProfileFromDevice().current_level, 1);
}

TEST_F(ProfileStore, BrokenEntriesAreSkippedAndTheRestKept) {
  struct Case {
    const char* key;
    const char* text;
    int kept;
  };
  // Inventory keeps Hammer:3, Shuffle:1 and the empty name, which makes 3; it drops the entry
  // without a colon, the count that is no number and the second Hammer. Score keeps 1:100 and
  // 2:200; it drops the key that is no number, the repeated 1, the bare 3 and the entry with two
  // colons.
  const Case cases[] = {
      {"Profile_inventory", "Hammer:3;broken;Bomb:x;Hammer:9;Shuffle:1;:2", 3},  // ":2" is an empty name, kept
      {"Profile_score", "1:100;x:5;2:200;1:7;3;4:1:2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    settings().DeleteAll();
    settings().SetString(c.key, c.text);
    settings().SetString("Profile_last_save", "not a date");
    // The capture has to exist before the read, since the warnings are logged during it.
    eng::LogCapture log;
    UserProfile p = UserProfileUtils::ReadProfileFromDevice();
    int kept = static_cast<int>(std::string(c.key) == "Profile_score" ? p.score.Count() : p.inventory.Count());
    EXPECT_EQ(kept, c.kept);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "skipped"));
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Profile_last_save"));
    EXPECT_EQ(p.lastSave.bits, 0u);
  }
  settings().DeleteAll();
  settings().SetString("Profile_inventory", "Hammer:3;broken;Hammer:9;Shuffle:1");
  UserProfile p = UserProfileUtils::ReadProfileFromDevice();
  EXPECT_EQ(p.Item("Hammer"), 3);  // the first of a repeated name stays
  EXPECT_EQ(p.Item("Shuffle"), 1);
}

TEST_F(ProfileStore, ShowingAPageRewritesEveryEntryWithTheTime) {
  eng::GameObject* go = host_.world().CreateObject("ProfileAssistant");
  auto* assistant = go->AddComponent<ProfileAssistant>();
  EXPECT_EQ(ProfileAssistant::main.get(), assistant);
  UIAssistant::onShowPage.Invoke("Field");
  // The assistant listens as soon as it is added, but before Init there is no profile to store,
  // and a blank one must not overwrite what is saved.
  EXPECT_FALSE(settings().HasKey("Profile_name"));  // nothing read yet: nothing written

  assistant->Init();
  assistant->local_profile->SetItem("Hammer", 2);
  // Moves time on after Init, so the stamp checked below can only come from the page event.
  clock_->Advance(90s);
  UIAssistant::onShowPage.Invoke("Field");
  for (const char* key : {"Profile_name", "Profile_current_level", "Profile_last_save", "Profile_next_live_time",
                          "Profile_inventory", "Profile_score"})
    EXPECT_TRUE(settings().HasKey(key)) << key;
  EXPECT_EQ(assistant->local_profile->lastSave.Ticks(), eng::ToTicks(clock_->UtcNow()));
  EXPECT_EQ(settings().GetString("Profile_inventory"), "Hammer:2");

  // Hidden, it no longer listens.
  go->SetActive(false);
  // Changed while hidden, so the stored text stays at 2 until a later save picks up the 5.
  assistant->local_profile->SetItem("Hammer", 5);
  UIAssistant::onShowPage.Invoke("Field");
  EXPECT_EQ(settings().GetString("Profile_inventory"), "Hammer:2");
  go->SetActive(true);

  // The booster store's save waits a frame.
  assistant->SaveUserInventory();
  EXPECT_EQ(settings().GetString("Profile_inventory"), "Hammer:2");
  host_.StepFrame();
  EXPECT_EQ(settings().GetString("Profile_inventory"), "Hammer:5");

  assistant->UnlockAllLevels();
  EXPECT_EQ(settings().GetInt("Profile_current_level"), 9999);
  EXPECT_EQ(assistant->local_profile->current_level, 9999);
  // This key is no profile entry; its removal shows that ClearData empties the settings beyond the
  // profile.
  settings().SetString("Key_Lng", "EN");
  assistant->ClearData();
  EXPECT_FALSE(settings().HasKey("Key_Lng"));
  EXPECT_EQ(settings().GetInt("Profile_current_level"), 1);
  EXPECT_EQ(settings().GetString("Profile_inventory"), "");
}

}  // namespace
}  // namespace game
