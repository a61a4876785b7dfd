/*
 * Works the options popup through its toggles, save, cloud and help buttons, and checks both the
 * labels shown and the state behind them. The tests call Open first, which reaches the lobby and
 * waits until the popup is fully up. Questions and results appear as a message box inside the
 * popup's own panel: Message reads it and Answer presses one of its buttons. Only one box is read
 * at a time, so a test answers the current box before it looks for the next.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/host/Presentation.h"
#include "game/audio/PSoundManager.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/lobby/UiGoogleLogin.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiOnOff.h"
#include "game/lobby/UiOption.h"
#include "game/player/SaveManager.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiSystem.h"
#include "tests/game/app/LobbyFixture.h"

namespace game::test {
namespace {

class Options : public LobbyFixture {
 protected:
  void Open() {
    ReachLobby();
    UiMain::ins->OnUiOption();
    ASSERT_TRUE(Until([] { return UiOption::ins->state() == UiBase::UiState::Opend; }));
  }
  static UiOption& Opt() { return *UiOption::ins; }
  // Finds the row by the setting it controls, not by its position, and gives null if there is
  // none.
  static UiOnOff* Row(OnOffType type) {
    for (UiOnOff* row : Opt().world().FindObjectsOfType<UiOnOff>())
      if (row->onOffType == type) return row;
    return nullptr;
  }
  // Gives an empty string when no box is up, so a wait can poll it for a message that comes later.
  static std::string Message() {
    UiMsg* box = UiMsg::Find(*Opt().myPanel);
    return box ? box->msg() : "";
  }
  // Waits for a box and for input to be free, presses the button, then waits until the box is
  // gone. A follow-up message therefore has to be waited for separately.
  void Answer(bool yes) {
    ASSERT_TRUE(Until([] { return UiMsg::Find(*Opt().myPanel) && !UiSystem::IsUiBlock(); }));
    UiMsg* box = UiMsg::Find(*Opt().myPanel);
    yes ? box->OnUiYes() : box->OnUiNo();
    ASSERT_TRUE(Until([] { return !UiMsg::Find(*Opt().myPanel) && !UiSystem::IsUiBlock(); }));
  }
};

TEST_F(Options, TogglesShowTheirStateAndFlipIt) {
  Open();
  struct Case {
    OnOffType type;
    // A pointer to member lets one loop set and read three different flags.
    bool UserData::*flag;
    const char* onLabel;
  } cases[] = {
      {OnOffType::Vibrate, &UserData::vibrate, "ON"},
      {OnOffType::QuickBattle, &UserData::quickBattle, "FAST"},
      {OnOffType::AutoTimeUse, &UserData::autoUseTime, "USE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type));
    UiOnOff* row = Row(c.type);
    ASSERT_TRUE(row);
    // The flag is forced off and the row redrawn, so the first Toggle starts from a known state
    // whatever the defaults are.
    UserData::data.get()->*c.flag = false;
    row->UpdateDisplay();
    EXPECT_EQ(row->stIcon->spriteName, "OptionP_ButtonOff");
    EXPECT_EQ(row->lbMent->text, "OFF");
    row->Toggle();
    EXPECT_TRUE(UserData::data.get()->*c.flag);
    EXPECT_EQ(row->stIcon->spriteName, "OptionP_ButtonON");
    EXPECT_EQ(row->lbMent->text, c.onLabel);
    row->Toggle();
    EXPECT_FALSE(UserData::data.get()->*c.flag);
    EXPECT_EQ(row->lbMent->text, "OFF");
  }
}

TEST_F(Options, OneMutedChannelShowsOffAndATapUnmutesBoth) {
  Open();
  UiOnOff* row = Row(OnOffType::Sound);
  ASSERT_TRUE(row && PSoundManager::ins);
  // Only the effects are muted here. The row shows ON just when both channels sound, so a tap on
  // this mixed state unmutes both and the next tap mutes both.
  PSoundManager::ins->SetMuteBgm(false);
  PSoundManager::ins->SetMuteEffect(true);
  row->UpdateDisplay();
  EXPECT_EQ(row->lbMent->text, "OFF");
  row->Toggle();
  EXPECT_FALSE(PSoundManager::ins->muteBgm());
  EXPECT_FALSE(PSoundManager::ins->muteEffect());
  EXPECT_EQ(row->lbMent->text, "ON");
  EXPECT_EQ(row->stIcon->spriteName, "OptionP_ButtonON");
  row->Toggle();
  EXPECT_TRUE(PSoundManager::ins->muteBgm() && PSoundManager::ins->muteEffect());
}

TEST_F(Options, SaveSaysSavedOnlyAfterTheWriteWorked) {
  Open();
  UserData::data->gold(4321);
  Opt().TrySave();
  // Read without stepping a frame: the write and its message both happen inside TrySave.
  EXPECT_EQ(Message(), Msg::SAVE_OK());
  Answer(true);
  // A folder where the save writes its new copy makes the write fail.
  const auto temp = std::filesystem::path(SaveManager::GetSaveFolder() + SaveManager::FILE_NAME + ".tmp");
  std::filesystem::create_directories(temp);
  UserData::data->gold(99);
  Opt().TrySave();
  EXPECT_EQ(Message(), Msg::SAVE_FAIL());
  // If both texts were equal, the two message checks could not tell success from failure.
  EXPECT_NE(Msg::SAVE_FAIL(), Msg::SAVE_OK());
}

TEST_F(Options, TheCloudButtonsSayThereIsNoServiceAndStampNothing) {
  Open();
  // Compared after each attempt, since a changed stamp would claim a cloud save that did not
  // happen.
  const std::string stamp = UserData::data->lastUpdatedInCloud;
  for (bool save : {true, false}) {
    SCOPED_TRACE(save);
    save ? Opt().OnUi_CloudSave() : Opt().OnUi_CloudLoad();
    EXPECT_EQ(Message(), save ? Msg::ASK_CLOUD_SAVE() : Msg::ASK_CLOUD_LOAD());
    Answer(true);
    EXPECT_FALSE(UiGoogleLogin::ins->isOpen());
    // The reply comes some time after the question has closed, so it is waited for rather than
    // read at once.
    ASSERT_TRUE(Until([] { return !Message().empty(); }));
    EXPECT_EQ(Message(), Msg::CLOUD_UNAVAILABLE());
    EXPECT_EQ(UserData::data->lastUpdatedInCloud, stamp);
    Answer(true);
  }
  // No asks it: nothing happens.
  Opt().OnUi_CloudSave();
  Answer(false);
  // A few extra frames give an unwanted reply the time to show up.
  host.StepFrames(3);
  EXPECT_EQ(Message(), "");
}

TEST_F(Options, HelpOpensTheStorePageAndCloseAnswersCancel) {
  Open();
  Opt().OnUi_Help();
  // Fatal, because calling back() on an empty list is undefined.
  ASSERT_FALSE(world().app().openedUrls().empty());
  EXPECT_EQ(world().app().openedUrls().back(), "market://details?id=" + world().app().identifier);
  host.input().InjectKeyPress(eng::Key::Escape);
  ASSERT_TRUE(Until([] { return !Opt().isOpen() && !UiSystem::IsUiBlock(); }));
}

// The options drawn headless. With MORVANE_SCREENS set to a folder the English picture is
// written there as options.png (the committed copy is docs/screens/options.png), with the
// Korean and German ones beside it; otherwise into the temporary folder.
TEST_F(Options, TheOptionsDrawnInThreeLanguages) {
  Open();
  const char* dir = std::getenv("MORVANE_SCREENS");
  const std::filesystem::path out = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  // English comes last, so the global language is left as later tests expect it.
  for (const char* lng : {"KO", "DE", "EN"}) {
    LngKit::SetLng(lng);
    // The popup stays open between languages, so its texts have to be redrawn by hand.
    Opt().UpdateDisplay();
    host.StepFrames(20);
    const std::string name = std::string(lng) == "EN" ? "options.png" : "options-" + std::string(lng) + ".png";
    EXPECT_TRUE(eng::Presentation::Of(world()).SaveScreenshot((out / name).string()));
  }
}

}  // namespace
}  // namespace game::test
