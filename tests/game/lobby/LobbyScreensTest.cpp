/*
 * Opens lobby popups and the resource bar in a running game host and checks their texts, states
 * and effects on the player's data. The fixture tests begin with ReachLobby, then act through the
 * singletons behind the ins pointers. Opening and closing take frames, so the tests wait with
 * Until for the wanted state, often also for uiAnimationA to reach zero, before the next step.
 * Hearts, gold and bag size are written straight into UserData::data, so a widget already on
 * screen has to be told of the change.
 */
#include "tests/game/app/LobbyFixture.h"

#include "engine/host/Presentation.h"
#include "game/battle/UnitManager.h"
#include "game/data/LngKit.h"
#include "game/lobby/LevelMap.h"
#include "game/lobby/UiInventory.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiNoMoreHeart.h"
#include "game/lobby/UiResource.h"
#include "game/rules/LiveSystemAssistant.h"
#include "game/rules/GameCalc.h"
#include "game/shop/UiCashShap.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiToast.h"
#include "game/ui/Util.h"
#include "game/data/Msg.h"

#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

TEST(StageInfoCards, ScaleByEnemyCount) {
  struct Case {
    int n, scale;
  };
  // The expected values fit 120 - 10n held between 40 and 100: five enemies give 70, eight give
  // 40, while twelve would give 0 and stay at 40.
  for (Case c : {Case{1, 100}, Case{2, 100}, Case{3, 90}, Case{5, 70}, Case{8, 40}, Case{12, 40}})
    EXPECT_EQ(UiLevelInfo::CardScale(c.n), c.scale) << c.n;
}

class LobbyScreens : public LobbyFixture {
 protected:
  // The wait keeps callers from acting on a popup still moving in. A fatal assertion leaves only
  // this helper, so the test body runs on after a timeout.
  void OpenInfo(int level) {
    UiLevelInfo::ins->BringIn(level);
    ASSERT_TRUE(Until([] { return UiSystem::uiAnimationA == 0; }));
  }
  UiMsg* LobbyMsg() { return UiMsg::Find(*MainManager::ins->panelMsg); }
  // Null while the stage info's panel holds no message box, which lets a wait use the result as
  // its condition.
  UiMsg* InfoMsg() { return UiMsg::Find(*UiLevelInfo::ins->myPanel); }
};

TEST_F(LobbyScreens, StageInfoShowsTheStageItsGoldAndACentredRowOfEnemies) {
  ReachLobby();
  const int level = 3;
  // The count is read from the stage table so the test follows the data. At least two are needed
  // here, since a single card takes the separate path checked at the end.
  const int n = int(ItemStage::GetBossList(level).size());
  ASSERT_GE(n, 2);
  OpenInfo(level);
  UiLevelInfo& info = *UiLevelInfo::ins;
  EXPECT_EQ(info.lbLevel->text, "Stage 3");
  EXPECT_EQ(info.lbRewardClearBonus->text,
            Util::IntToCost(ItemStage::GetGoldOfStageClear(StageOfLevel(level), &UserData::data->clearStages)));
  ASSERT_EQ(int(info.listItemPauseMonster.size()), n);
  // A width of 400 is shared among the cards: four enemies would get 100 each.
  EXPECT_FLOAT_EQ(info.uiGrid->cellWidth, 400.0f / float(n));
  // CardScale is a percentage, so three enemies give 90 and a local scale of 0.9.
  EXPECT_FLOAT_EQ(info.listItemPauseMonster[0]->transform().localScale().x, UiLevelInfo::CardScale(n) / 100.0f);
  EXPECT_FALSE(info.listItemPauseMonster[0]->lbName->text.empty());
  // The same level again keeps its cards.
  eng::Ref<ItemPauseMonter> first = info.listItemPauseMonster[0];
  info.DissMiss();
  ASSERT_TRUE(Until([] { return !UiLevelInfo::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
  OpenInfo(level);
  EXPECT_EQ(info.listItemPauseMonster[0].get(), first.get());
  // A level with one enemy: one card, alone, with no cell width.
  info.DissMiss();
  ASSERT_TRUE(Until([] { return !UiLevelInfo::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
  OpenInfo(1);
  ASSERT_EQ(info.listItemPauseMonster.size(), ItemStage::GetBossList(1).size());
  if (info.listItemPauseMonster.size() == 1) {
    EXPECT_TRUE(info.listItemPauseMonster[0]->youAreOnlyOne);
    EXPECT_FLOAT_EQ(info.uiGrid->cellWidth, 0);
  }
  // The Ref turns false once its object is destroyed, so this shows that another level replaces
  // the old cards instead of reusing them.
  EXPECT_FALSE(first);
}

TEST_F(LobbyScreens, PlayWithoutHeartsAsksAboutTheShop) {
  ReachLobby();
  // The heart is spent through the game's own call instead of writing zero, because that also sets
  // the refill time the popup shows.
  UserData::data->pLive = 1;
  LiveSystemAssistant::BurnLiveA();  // the last heart: the refill is 30 minutes away
  OpenInfo(1);
  UiLevelInfo::ins->OnBtnPlay();
  ASSERT_TRUE(Until([] { return !UiLevelInfo::ins->isOpen() && UiNoMoreHeart::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
  UiNoMoreHeart& popup = *UiNoMoreHeart::ins;
  EXPECT_EQ(popup.lbDesc->text, Msg::ASK_GO_HEART_SHOP());
  EXPECT_EQ(popup.lbRemain->text, GameCalc::RemainHeartCharge());
  EXPECT_EQ(popup.lblYes->text, Msg::OK());
  // Still in Main: the refused play neither changed the lobby's state nor took the count below
  // zero.
  EXPECT_EQ(MainManager::ins->curState, MainManager::State::Main);
  EXPECT_EQ(Hearts(), 0);
  // OK goes to the shop.
  popup.OnBuyHeart();
  ASSERT_TRUE(Until([] { return !UiNoMoreHeart::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
  EXPECT_TRUE(UiCashShap::ins->isOpen());
}

TEST_F(LobbyScreens, TheNoHeartsPopupClosesByItselfOnceAHeartIsBack) {
  ReachLobby();
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  // The first two cases close the popup without calling back. Only the tap outside answers, with
  // Result::Close, and then the callback has to dismiss the popup itself.
  const Case cases[] = {
      {"a heart comes back", [] { UserData::data->pLive = 1; }},
      {"the back key", [this] { host.input().InjectKeyPress(eng::Key::Escape); }},
      {"a tap outside", [] { UiNoMoreHeart::ins->OnExit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs again for each case, because the first one gives a heart back and the popup would not
    // stay open with it.
    UserData::data->pLive = 1;
    LiveSystemAssistant::BurnLiveA();  // the refill is 30 minutes away
    int answers = 0;
    // The callback holds answers by reference, so the popup has to be closed before this round
    // ends; the last wait ensures that.
    UiNoMoreHeart::ins->BringIn([&](Result r) {
      ++answers;
      EXPECT_EQ(r, Result::Close);
      UiNoMoreHeart::ins->DissMiss();
    });
    ASSERT_TRUE(Until([] { return UiNoMoreHeart::ins->state() == UiBase::UiState::Opend && UiSystem::uiAnimationA == 0; }));
    c.act();
    // One frame is enough for the popup to leave Opend; the closing animation may still run, hence
    // the separate wait for isOpen.
    host.StepFrame();
    EXPECT_NE(UiNoMoreHeart::ins->state(), UiBase::UiState::Opend);
    ASSERT_TRUE(Until([] { return !UiNoMoreHeart::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
    EXPECT_EQ(answers, std::string(c.name) == "a tap outside" ? 1 : 0);
  }
}

TEST_F(LobbyScreens, AFullBagSaysSoAndItsOkOpensTheInventory) {
  ReachLobby();
  // Shrinking the bag to the number of items held makes it full without adding any.
  UserData::data->bagSize = int(UserData::data->dicHasItem.size());
  ASSERT_TRUE(UserData::data->IsBagFull());
  OpenInfo(1);
  // Taken before the play attempt, to show that a full bag stops it before a heart is spent.
  const int hearts = Hearts();
  UiLevelInfo::ins->OnBtnPlay();
  ASSERT_TRUE(Until([this] { return InfoMsg() && UiSystem::uiAnimationA == 0; }));
  EXPECT_EQ(Hearts(), hearts);
  InfoMsg()->OnUiYes();
  ASSERT_TRUE(Until([] { return UiInventory::ins->isOpen() && !UiLevelInfo::ins->isOpen(); }));
  EXPECT_EQ(MainManager::ins->curState, MainManager::State::Inventory);
}

TEST_F(LobbyScreens, TheHeartCounterCountsDownAtNoHearts) {
  ReachLobby();
  ASSERT_TRUE(Until([] { return UiResource::ins->state() == UiBase::UiState::Opend; }));
  UiResource& bar = *UiResource::ins;
  EXPECT_EQ(bar.lbHeart->text, Util::IntToCost(UserData::data->pLive));
  EXPECT_EQ(bar.lbGold->text, Util::IntToCost(UserData::data->pGold));
  // Spend the last heart: the counter becomes the time to the refill.
  UserData::data->pLive = 1;
  LiveSystemAssistant::BurnLiveA();
  // The heart was changed behind the bar's back, so the bar is notified, and the frame after it
  // lets the new text appear.
  bar.ChangedHeart();
  host.StepFrame();
  EXPECT_EQ(bar.lbHeart->text, GameCalc::RemainHeartCharge());
  EXPECT_NE(bar.lbHeart->text.find(':'), std::string::npos);
  // A refill brings the number back.
  UserData::data->pLive = 10;
  bar.OnLiveChanged();
  host.StepFrame();
  EXPECT_EQ(bar.lbHeart->text, "10");
  // Hidden, the bar changes nothing; shown again it refreshes everything.
  bar.DissMiss();
  ASSERT_TRUE(Until([] { return !UiResource::ins->isOpen(); }));
  UserData::data->pGold = 1234567;
  // The notification arrives while the bar is hidden and is ignored. BringIn then has to fetch the
  // gold itself, and does so within the call, as no frame is stepped before the check.
  bar.ChangedGold();
  EXPECT_NE(bar.lbGold->text, "1,234,567");
  bar.BringIn();
  EXPECT_EQ(bar.lbGold->text, "1,234,567");
}

TEST_F(LobbyScreens, BarOpensAndClosesOnlyFromTheRightStates) {
  ReachLobby();
  UiResource& bar = *UiResource::ins;
  ASSERT_TRUE(Until([&] { return bar.state() == UiBase::UiState::Opend; }));
  bar.BringIn();  // already open: nothing
  EXPECT_EQ(bar.state(), UiBase::UiState::Opend);
  bar.DissMiss();
  EXPECT_EQ(bar.state(), UiBase::UiState::DissMiss);
  // Few enough frames to still be closing; waiting longer would test an ordinary opening instead
  // of the turn back from DissMiss.
  host.StepFrames(10);  // inside the half-second wait
  bar.BringIn();        // reopens at once
  EXPECT_EQ(bar.state(), UiBase::UiState::BringIn);
  ASSERT_TRUE(Until([&] { return bar.state() == UiBase::UiState::Opend; }));
  EXPECT_TRUE(bar.isOpen());
}

TEST_F(LobbyScreens, TheLobbyPlaysItsLoopsOnTheMapAndInTheHeroesRoom) {
  ReachLobby();
  eng::HeadlessMixer* mixer = eng::Presentation::Of(world()).recorder();
  ASSERT_TRUE(mixer);
  // Counts only looping plays of the file, so a track started twice gives 2 and fails the check
  // for exactly one.
  auto loops = [&](const char* file) {
    size_t n = 0;
    for (const auto& r : mixer->Find(eng::AudioRecord::Kind::Play, file)) n += r.loop ? 1 : 0;
    return n;
  };
  EXPECT_EQ(loops("LobbyMain.wav"), 1u);
  // A play record does not prove that the music exists, so both clips must also load as something
  // other than a placeholder.
  for (const char* file : {"LobbyMain.wav", "LobbyInventory.wav"})
    EXPECT_FALSE(eng::Presentation::Of(world()).audio().Load(std::string("Audio/BGM/") + file)->placeholder) << file;
  UiMain::ins->OnUi_OpenHeroInventory();
  ASSERT_TRUE(Until([&] { return loops("LobbyInventory.wav") == 1; }));
}

// The map and the stage info as the player sees them, in English, Korean and German. With
// MORVANE_SCREENS set the pictures go there (docs/screens holds the committed ones).
TEST_F(LobbyScreens, MapAndStageInfoScreens) {
  const char* dir = std::getenv("MORVANE_SCREENS");
  std::filesystem::path out = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  ReachLobby();
  auto& present = eng::Presentation::Of(world());
  for (const char* lng : {"EN", "KO", "DE"}) {
    // The main screen is already up and needs UpdateLanguage to redraw its texts; the stage info
    // is opened afterwards, in the new language.
    LngKit::SetLng(lng);
    UiMain::ins->UpdateLanguage();
    host.StepFrames(3);
    // English gets the plain name, the others a suffix: map.png, then map-KO.png and map-DE.png.
    std::string suffix = std::string(lng) == "EN" ? "" : std::string("-") + lng;
    present.RenderNow();
    EXPECT_TRUE(present.SaveScreenshot((out / ("map" + suffix + ".png")).string()));
    OpenInfo(3);
    present.RenderNow();
    EXPECT_TRUE(present.SaveScreenshot((out / ("stage-info" + suffix + ".png")).string()));
    // Closed before the next round, or the stage info would cover the next language's map picture.
    UiLevelInfo::ins->DissMiss();
    ASSERT_TRUE(Until([] { return !UiLevelInfo::ins->isOpen() && UiSystem::uiAnimationA == 0; }));
  }
  // The language is global and outlives this test, so it is put back for those that follow.
  LngKit::SetLng("EN");
}

}  // namespace
}  // namespace game::test
