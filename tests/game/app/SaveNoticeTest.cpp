/*
 * Checks that a save which cannot be read leads to one notice on the map, in the chosen language,
 * for both outcomes: a backup was loaded, or a new game was begun. Each test writes the language
 * setting and the files into the fresh data folder first and only then calls ReachLobby, since
 * start-up reads them. A last test checks the French text of a menu that has no screen yet.
 */
#include "tests/game/app/LobbyFixture.h"

#include "engine/host/Presentation.h"
#include "engine/platform/Files.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/player/SaveCodec.h"
#include "game/player/SaveManager.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiToast.h"

#include <cstdlib>
#include <fstream>

namespace game::test {
namespace {

// The notices the lobby gives once about a save it could not read, in the player's language.
class SaveNotice : public LobbyFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void StartIn(const char* language) { world().settings().SetString(LngKit::KEY_LNG, language); }
  void BreakTheSave() {
    std::ofstream bad(dataDir() / SaveManager::FILE_NAME, std::ios::binary);
    bad << "not a save";
  }
  // A good backup whose diamonds tell it apart from a new game.
  void PutBackup(int diamonds) {
    // The record is built before start-up has run, so the item tables are loaded here first. Init
    // returns something truthy on a fault, hence ASSERT_FALSE.
    ASSERT_FALSE(ItemDic::Init());
    auto record = SaveManager::MakeNewData();
    record->pCash = diamonds;
    // Uses the game's own encoder, so the backup is a file the loader accepts.
    auto bytes = EncodeUserData(*record);
    std::ofstream out(dataDir() / (std::string(SaveManager::FILE_NAME) + ".bak"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // An empty string means no box is up yet, which lets the tests poll it. Call it after
  // ReachLobby, as it dereferences the director's panelMsg.
  static std::string Shown() {
    UiMsg* box = UiMsg::Find(*MainManager::ins->panelMsg);
    return box ? box->msg() : "";
  }
  // With MORVANE_SCREENS set the screen is written there, else into the temporary folder.
  void Shoot(const std::string& name) {
    ASSERT_TRUE(Until([] { return UiSystem::uiAnimationA == 0; }));
    const char* dir = std::getenv("MORVANE_SCREENS");
    auto out = (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / name;
    EXPECT_TRUE(eng::Presentation::Of(world()).SaveScreenshot(out.string()));
  }
};

TEST_P(SaveNotice, ABackupLoadedInsteadOfTheSaveIsToldOnce) {
  StartIn(GetParam());
  BreakTheSave();
  // The same number is looked for in the loaded data, which proves the backup was used and not a
  // new game.
  PutBackup(4321);
  ReachLobby();
  EXPECT_EQ(UserData::data->pCash, 4321);
  ASSERT_TRUE(Until([] { return !Shown().empty(); }));
  EXPECT_EQ(Shown(), Msg::SAVE_FROM_BACKUP());
  // The flag is cleared once the notice has been given, so it is not given again.
  EXPECT_FALSE(UserData::data->loadedFromBackup);
  Shoot(std::string("save-backup-") + GetParam() + ".png");
}

TEST_P(SaveNotice, ANewGameForAnUnreadableSaveIsToldInTheLanguage) {
  StartIn(GetParam());
  BreakTheSave();
  ReachLobby();
  ASSERT_TRUE(Until([] { return !Shown().empty(); }));
  EXPECT_EQ(Shown(), Msg::SAVE_LOST_NEW_GAME());
}

// Four languages for two tests make eight runs.
INSTANTIATE_TEST_SUITE_P(Languages, SaveNotice, ::testing::Values("EN", "DE", "JA", "TH"));

TEST_F(LobbyFixture, MenusWithoutAScreenSayComingSoonInTheLanguage) {
  world().settings().SetString(LngKit::KEY_LNG, "FR");
  ReachLobby();
  MainManager::ins->In_Rank();
  ASSERT_TRUE(UiToast::ins);
  ASSERT_TRUE(UiToast::ins->lbMsg);
  EXPECT_EQ(UiToast::ins->lbMsg->text, "Bientôt disponible");
}

}  // namespace
}  // namespace game::test
