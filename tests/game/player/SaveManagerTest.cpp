/*
 * Runs SaveManager inside a headless world to check new games, saving, loading, quitting, play
 * time and damaged saves from end to end. LoadUserData fills the shared UserData::data and
 * SaveUserData writes it to the data folder. Tests reset that pointer between the two, so what
 * they see next has come from disk. The record, tables and play time are static and outlive a
 * test, so TearDown clears them.
 */
#include "game/player/SaveManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HeadlessHost.h"
#include "game/data/ItemDic.h"
#include "game/player/PlayTime.h"
#include "tests/game/player/PlayerTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

// A headless world with its data folder in a fresh temporary folder, a fixed
// clock and small tables with six heroes.
class SaveManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::HeadlessOptions options;
    // Each frame advances the world by half a second; the play time test counts on it.
    options.step = 0.5f;
    host_ = std::make_unique<eng::HeadlessHost>(options);
    ItemDic::Install(testing::SixHeroTables());  // after the world: a new world starts with none
    host_->world().SetDataDir(dir_.path());
    host_->world().SetClock(std::make_shared<eng::FixedClock>(
        std::chrono::sys_days{std::chrono::December / 26 / 2026} + std::chrono::hours(11)));
  }
  void TearDown() override {
    // Left in place, these statics would carry this test's record and play time into the next one.
    UserData::data.reset();
    host_.reset();
    ItemDic::Reset();
    PlayTime::lastPlayedTime = 0;
    PlayTime::offsetTime = 0;
  }
  fs::path SavePath() const { return dir_ / "braskleth016.dat"; }

  testing::TempFolder dir_{"savemanager"};
  std::unique_ptr<eng::HeadlessHost> host_;
};

TEST_F(SaveManagerTest, OneManagerOnAnObjectOfItsName) {
  eng::Ref<SaveManager> first = SaveManager::Create();
  ASSERT_TRUE(first);
  // A second call hands back the existing manager instead of making another.
  EXPECT_EQ(SaveManager::Create(), first);
  EXPECT_EQ(SaveManager::ins, first);
  EXPECT_EQ(first->gameObject().name(), "SaveManager");
  EXPECT_EQ(SaveManager::GetSaveFolder(), dir_.path().string() + "/");
}

TEST_F(SaveManagerTest, NewGameSavesAndLoadsBack) {
  EXPECT_FALSE(SaveManager::SaveUserData()) << "no live record yet";
  SaveManager::LoadUserData();
  ASSERT_TRUE(UserData::data);
  EXPECT_EQ(UserData::data->dicEquipCharacters.size(), 6u);
  EXPECT_EQ(UserData::data->gold(), 500);
  UserData::data->gold(1234);
  ASSERT_TRUE(SaveManager::SaveUserData());
  ASSERT_TRUE(fs::exists(SavePath()));
  // Drops the live record, so the 1234 below must come from the file.
  UserData::data.reset();
  SaveManager::LoadUserData();
  EXPECT_EQ(UserData::data->gold(), 1234);
}

TEST_F(SaveManagerTest, QuittingSaves) {
  SaveManager::LoadUserData();
  UserData::data->timeTicket = 42;
  // No explicit save is made here; the quit notice alone has to write the record.
  host_->world().NotifyApplicationQuit();
  UserData::data.reset();
  SaveManager::LoadUserData();
  EXPECT_EQ(UserData::data->timeTicket, 42);
}

TEST_F(SaveManagerTest, PlayTimeCountsTheWorldsRealTime) {
  SaveManager::LoadUserData();
  PlayTime::lastPlayedTime = 50;
  // Counting starts afresh from here, on top of the 50 already recorded: 200 frames of 0.5 s add
  // 100, giving 150.
  PlayTime::Restart();
  host_->StepFrames(200);  // 100 s
  ASSERT_TRUE(SaveManager::SaveUserData());
  EXPECT_EQ(UserData::data->lastPlayedTime, 150);
}

TEST_F(SaveManagerTest, UnreadableSaveIsSetAsideAtTheClocksTime) {
  std::ofstream(SavePath()) << "not a save";
  SaveManager::LoadUserData();
  ASSERT_TRUE(UserData::data);
  EXPECT_TRUE(UserData::data->lostSaveOnLoad);
  EXPECT_TRUE(fs::exists(dir_ / "braskleth016.dat.bad-20261226T110000Z"));
  // Saving the new record puts a readable file in place, so the second load finds no loss to
  // report.
  ASSERT_TRUE(SaveManager::SaveUserData());
  UserData::data.reset();
  SaveManager::LoadUserData();
  EXPECT_FALSE(UserData::data->lostSaveOnLoad) << "the flag is told once, not stored";
}

TEST_F(SaveManagerTest, WithoutADataFolderNothingIsWritten) {
  // An empty path means no data folder. Loading still yields a playable new record, while saving
  // reports failure.
  host_->world().SetDataDir({});
  SaveManager::LoadUserData();
  ASSERT_TRUE(UserData::data);
  EXPECT_EQ(UserData::data->lastItemId, 7);
  EXPECT_FALSE(SaveManager::SaveUserData());
  // The test's folder was the data folder until the first line, so this shows nothing was written
  // to the old place either.
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

}  // namespace
}  // namespace game
