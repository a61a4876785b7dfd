/*
 * Checks the paths built from hero numbers and weapon codes, and the search for numbered sound
 * files. The path test compares text only and needs neither a host nor files; where no path exists
 * the answer is an empty optional. HeroSounds writes a small tree of assets to a temporary folder
 * and makes it the root of a host, so the search runs against real files.
 */
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/data/Const.h"
#include "game/data/ResourceManager.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

TEST(ResourcePaths, HeroesWeaponsAndHolders) {
  EXPECT_EQ(ResourceManager::HeroModelPath(3, 2), "OZ/Prefab/Ayan/2");
  // Hero 9 doesn't exist and gets the model folder of Violet, whereas the sound folder of an
  // unknown hero is empty.
  EXPECT_EQ(ResourceManager::HeroModelPath(9, 1), "OZ/Prefab/Violet/1");
  EXPECT_EQ(ResourceManager::HeroSoundFolder(2), "Ely");
  EXPECT_EQ(ResourceManager::HeroSoundName(2), "el");
  EXPECT_EQ(ResourceManager::HeroSoundFolder(0), "");
  // The character after "wpn" picks the folder: '8' leads to 8.Staff and '5' to 5.Dagger. The full
  // name is then added unchanged.
  EXPECT_EQ(ResourceManager::WeaponPath("wpn8_0_1101"), "Movie/8.Staff/wpn8_0_1101");
  EXPECT_EQ(ResourceManager::WeaponPath("wpn5_0_1201"), "Movie/5.Dagger/wpn5_0_1201");
  // '3' and '4' have no folder.
  EXPECT_EQ(ResourceManager::WeaponPath("wpn3_0_1201"), std::nullopt);
  EXPECT_EQ(ResourceManager::WeaponPath("wpn4_0_1201"), std::nullopt);
  // There is no character after "wpn", so this must give no path instead of reading past the end.
  EXPECT_EQ(ResourceManager::WeaponPath("wpn"), std::nullopt);
  // The holder depends on hero and weapon code together: "06" is a staff for hero 1 but a gun for
  // hero 3, and gives nothing for the unknown hero 7.
  EXPECT_EQ(ResourceManager::AnimationHolderPath(1, "06"), "OZ/Prefab/Animation/animHolder_violet_staff");
  EXPECT_EQ(ResourceManager::AnimationHolderPath(2, Const::WEAPON_CODE_MAGICBOOK),
            "OZ/Prefab/Animation/animHolder_magicbook");
  EXPECT_EQ(ResourceManager::AnimationHolderPath(6, "09"), "OZ/Prefab/Animation/animHolder_rod");
  EXPECT_EQ(ResourceManager::AnimationHolderPath(4, Const::WEAPON_CODE_DAGGER), "OZ/Prefab/Animation/animHolder_dagger");
  EXPECT_EQ(ResourceManager::AnimationHolderPath(3, "06"), "OZ/Prefab/Animation/animHolder_gun");
  EXPECT_EQ(ResourceManager::AnimationHolderPath(7, "06"), std::nullopt);
  // The number is padded to two digits, 3 to "03", which has to match the names of the files.
  EXPECT_EQ(ResourceManager::HeroAudioPath("Violet", 3, "violet", "attack"), "Audio/Violet/03_violet_attack");
  // Hero 0 gets the same icon as hero 1, so a hero that is not set still shows a picture.
  EXPECT_EQ(Const::GetHeroIconName(0), "Player_Icon_R");
  EXPECT_EQ(Const::GetHeroIconName(1), "Player_Icon_R");
  EXPECT_EQ(Const::GetHeroDeadIconName(6), "Player_Icon_B_Death");
  EXPECT_EQ(Const::GetSubFace(4), "Sub_Orange");
}

class HeroSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs that go on at the same time out of each other's folder, which
    // TearDown deletes whole.
    root = std::filesystem::temp_directory_path() / ("morvane-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root / "Audio" / "Violet");
    std::filesystem::create_directories(root / "Audio" / "Emma");
    // Violet's number 04 is left out on purpose, and 05 lies behind the gap. The content doesn't
    // matter, as only the presence of the files is tested.
    for (const char* f : {"Violet/01_violet_attack.wav", "Violet/02_violet_attack.wav", "Violet/03_violet_attack.wav",
                          "Violet/05_violet_attack.wav", "Emma/01_emma_attack.wav"})
      std::ofstream(root / "Audio" / f) << "x";
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

TEST_F(HeroSounds, NumberedSoundsStopAtTheFirstGap) {
  eng::HeadlessHost host({.assetsRoot = root});
  auto sounds = ResourceManager::GetHeroAudioClipA(1, "attack");
  // The search counts up from 01 and ends at the missing 04, so 05 is not found. New sounds must
  // therefore be numbered without gaps.
  ASSERT_EQ(sounds.size(), 3u);
  // The path has no file ending, although the file on disk is a .wav.
  EXPECT_EQ(sounds[2], "Audio/Violet/03_violet_attack");
  EXPECT_TRUE(ResourceManager::GetHeroAudioClipA(2, "attack").empty());
  // A gun sounds like Emma whoever holds it.
  EXPECT_EQ(ResourceManager::GetHeroSndClipAtk(1, Const::WEAPON_CODE_GUN).size(), 1u);
  // A staff leaves the hero's own three sounds in use, while the gun above found the single file
  // of Emma.
  EXPECT_EQ(ResourceManager::GetHeroSndClipAtk(1, Const::WEAPON_CODE_STAFF).size(), 3u);
}

}  // namespace
}  // namespace game
