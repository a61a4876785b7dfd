/*
 * Walks the app's main paths from start-up to the lobby, into a level or the upgrade scene and
 * back, by calling the screens' handlers and, in one test, by taps and key presses. Most tests
 * first call ReachLobby, then act, then wait for a state with Until before checking. The recurring
 * checks are that the animation and loading counters return to zero, the back-key stack is
 * restored and hearts are paid per level entry. Tests of bad saves and broken tables prepare their
 * files before the first frame, because start-up reads them then.
 */
#include "tests/game/app/LobbyFixture.h"

#include "engine/log/Log.h"
#include "game/audio/PSoundManager.h"
#include "game/battle/UnitManager.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/data/Timer.h"
#include "game/lobby/GameMap.h"
#include "game/lobby/LevelButton.h"
#include "game/lobby/LevelMap.h"
#include "game/player/ProfileAssistant.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiResource.h"
#include "game/lobby/UpgradeScreens.h"
#include "game/player/SaveManager.h"
#include "game/rules/GameSystem.h"
#include "game/rules/LiveSystemAssistant.h"
#include "game/session/UiPause.h"
#include "game/shop/InAppPurchase.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/SuperHolder.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiToast.h"

#include <fstream>
#include <vector>

namespace game::test {
namespace {

TEST_F(LobbyFixture, StartUpMakesTheServicesInOrderAndReachesMain) {
  ReachLobby();
  // Compared as a whole list, so a step that is added, dropped or moved fails the test; a
  // deliberate change to start-up has to be repeated here.
  const std::vector<std::string> expected = {
      "ResetCounters",     "ItemDic.Init",     "LngKit.LngSetting", "new GameSystem",
      "new SuperHolder",   "new PBackKeyManager", "new SaveManager", "new UnitManager",
      "new Timer",         "new PSoundManager", "new InAppPurchase", "SaveManager.LoadUserData",
      "GameMap.Init",      "PlayTime.Restart", "UnitManager.InitA", "new LiveSystemAssistant",
      "ProfileAssistant.Init", "BackKey",      "AppOpenAds",        "FrameRate60"};
  EXPECT_EQ(MainManager::ins->startupSteps, expected);
  EXPECT_EQ(MainManager::ins->preState, MainManager::State::Init);
  EXPECT_EQ(SceneLoader::curScene, "Main");
  EXPECT_EQ(world().app().targetFrameRate, 60);
  // Start-up asks for one ad in advance; the show request comes later, on the way into a level.
  EXPECT_EQ(ads->loadRequests, 1);
  // The director's empty handler is the bottom of the back-key stack.
  ASSERT_EQ(PBackKeyManager::ins->events().size(), 1u);
  EXPECT_EQ(PBackKeyManager::ins->events()[0], BackEvent::Of(MainManager::ins.get(), &MainManager::OnBackKey));
  EXPECT_TRUE(UiMain::ins->isOpen());
  EXPECT_TRUE(UiResource::ins->isOpen());
  EXPECT_EQ(GameMap::ins->index, 0);
  ASSERT_TRUE(ProfileAssistant::main);
  EXPECT_TRUE(ProfileAssistant::main->local_profile.has_value());
}

// One way of leaving a level, with the text that becomes the suffix of the test's name.
struct RoundTrip {
  Result order;
  const char* name;
};

class LobbyRoundTrip : public LobbyFixture, public ::testing::WithParamInterface<RoundTrip> {};

// Each order leaves level 1 by its own route, but all routes have to end on the map in the same
// state, which the checks after the switch share.
TEST_P(LobbyRoundTrip, LevelAndBackWithTheCurtainAndCountersAtRest) {
  const Result order = GetParam().order;
  ReachLobby();
  // Read before entry, because entering a level costs a heart: starting from 5, the count is 4 in
  // the level and 3 after a replay or the next level.
  const int hearts = Hearts();
  PlayFromStageInfo(1);
  ASSERT_TRUE(GameManager::ins);
  EXPECT_EQ(Hearts(), hearts - 1);
  EXPECT_EQ(MainManager::ins->curState, MainManager::State::PlayGame);
  EXPECT_EQ(SceneLoader::curScene, "Game");
  EXPECT_EQ(ads->showRequests, 1);
  // The lobby is hidden rather than left under the level: its main screen is closed and the map
  // object inactive.
  EXPECT_FALSE(UiMain::ins->isOpen());
  EXPECT_FALSE(GameMap::ins->gameObject().activeSelf());

  // A won level opens the next stage; the order travels through the director.
  if (order == Result::Next) UserData::data->AddClearStage(StageOfLevel(1), ItemStage::GetNextStage);
  GameManager::ins->Quit(order);

  switch (order) {
    case Result::Next:
    case Result::TryAgain: {
      const int level = order == Result::Next ? 2 : 1;
      // Straight into the next level: the curtain stays up between the two.
      ASSERT_TRUE(Until([] { return MainManager::ins->curState == MainManager::State::PlayGame; }));
      EXPECT_TRUE(UILoading::ins->isShown());
      ASSERT_TRUE(Until([this] { return LevelReady(); }));
      EXPECT_EQ(GameSetting::selectedLevel(), level);
      // The second entry is paid for like the first, whether it is a replay or the next level.
      EXPECT_EQ(Hearts(), hearts - 2);
      // Goes back to the map so that the shared checks below apply to this route too.
      GameManager::ins->Quit(Result::GoToWorld);
      ASSERT_TRUE(Until([this] { return BackOnMap(); }));
      break;
    }
    case Result::GoToUpgrade:
      ASSERT_TRUE(Until([this] {
        return InState(MainManager::State::Upgrade) && Loaded(content::kUpgradeScene) && AtRest();
      }));
      // The level has to be unloaded by the time the upgrade scene is at rest, so the two do not
      // stay loaded together.
      EXPECT_FALSE(Loaded(content::kLevelScene));
      EXPECT_EQ(world().scenes().activeScene()->name, "Upgrade");
      UiUpgradeBack::ins->OnUiBack();
      // Waits only until the upgrade scene is gone, so the active scene is checked at once; coming
      // to rest is awaited separately afterwards.
      ASSERT_TRUE(Until([this] { return InState(MainManager::State::Main) && !Loaded(content::kUpgradeScene); }));
      EXPECT_EQ(world().scenes().activeScene()->name, "Main");
      ASSERT_TRUE(Until([this] { return AtRest(); }));
      break;
    // GoToWorld lands here, since it needs nothing beyond the return to the map.
    default:
      ASSERT_TRUE(Until([this] { return BackOnMap(); }));
      break;
  }
  EXPECT_TRUE(UiMain::ins->isOpen());
  EXPECT_TRUE(UiResource::ins->isOpen());
  EXPECT_TRUE(GameMap::ins->gameObject().activeSelf());
  // Both are running counts, so a begin without its matching end on any route would leave a value
  // other than zero here.
  EXPECT_EQ(UiSystem::uiAnimationA, 0);
  EXPECT_EQ(UiSystem::loading, 0);
  // The level's back handler went with it.
  ASSERT_EQ(PBackKeyManager::ins->events().size(), 1u);
}

// The last argument names each instance after its order, so a failure reads as .../TryAgain
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Orders, LobbyRoundTrip,
                         ::testing::Values(RoundTrip{Result::GoToWorld, "GoToWorld"}, RoundTrip{Result::Next, "Next"},
                                           RoundTrip{Result::TryAgain, "TryAgain"},
                                           RoundTrip{Result::GoToUpgrade, "GoToUpgrade"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A retry has to start the gameplay random stream from the same point as the first try, so that
// the same level offers the same rolls.
TEST_F(LobbyFixture, ALevelTriedAgainRollsAsItsFirstTry) {
  // Sixteen draws from a range of about a billion make an accidental match between two different
  // streams practically impossible.
  auto rolls = [this] {
    std::vector<int> out;
    for (int i = 0; i < 16; ++i) out.push_back(world().gameplayRandom().Range(0, 1 << 30));
    return out;
  };
  ReachLobby();
  PlayFromStageInfo(1);
  ASSERT_TRUE(Until([this] { return LevelReady(); }));
  // Taken once the level is ready, so the comparison also covers draws made while the level was
  // being set up.
  const std::vector<int> first = rolls();
  // Moves the cosmetic stream between the two tries; the gameplay rolls must come out the same
  // regardless.
  world().cosmeticRandom().Value();
  eng::Ref<GameManager> firstTry = GameManager::ins;
  GameManager::ins->Quit(Result::TryAgain);
  // LevelReady alone could be satisfied by the level that is just being left. The reference turns
  // false when the first GameManager is destroyed, which proves the second try is the one on
  // screen.
  ASSERT_TRUE(Until([&] { return !firstTry && LevelReady(); }));
  EXPECT_EQ(rolls(), first);
}

TEST_F(LobbyFixture, ReplayWithoutHeartsStaysOnTheMapAndSaysWhy) {
  ReachLobby();
  PlayFromStageInfo(1);
  // Emptied after the first entry has been paid for, so it is the replay that finds no heart.
  UserData::data->pLive = 0;
  GameManager::ins->Quit(Result::TryAgain);
  // The operands are ordered on purpose: panelMsg is dereferenced only after it has been tested.
  ASSERT_TRUE(Until([this] { return BackOnMap() && MainManager::ins->panelMsg && UiMsg::Find(*MainManager::ins->panelMsg); }));
  EXPECT_EQ(Hearts(), 0);  // never below zero
  EXPECT_EQ(UiMsg::Find(*MainManager::ins->panelMsg)->msg().empty(), false);
  EXPECT_EQ(MainManager::ins->curState, MainManager::State::Main);
}

TEST_F(LobbyFixture, NextWithoutAClearedStageIsRefused) {
  ReachLobby();
  PlayFromStageInfo(1);
  // No AddClearStage comes before this, unlike in the round trip, so the order is turned down and
  // the map returns with a message.
  GameManager::ins->Quit(Result::Next);  // stage 2 is not open yet
  ASSERT_TRUE(Until([this] { return BackOnMap() && UiMsg::Find(*MainManager::ins->panelMsg); }));
  EXPECT_FALSE(Loaded(content::kLevelScene));
}

TEST_F(LobbyFixture, WorldChoiceAfterALevel) {
  struct Case {
    int level;
    int world;
  };
  // The cases sit on both sides of world borders and fit (level - 1) / 75 in whole numbers: level
  // 75 gives 74 / 75 = 0, level 76 gives 75 / 75 = 1 and level 451 gives 450 / 75 = 6.
  for (const Case c : {Case{75, 0}, Case{76, 1}, Case{451, 6}, Case{150, 1}, Case{151, 2}}) {
    EXPECT_EQ(GameMap::WorldOfLevel(c.level), c.world) << c.level;
  }
  ReachLobby();
  // The map starts in world 0 and each case expects a different world from the one before (1, 0,
  // 6), so a map that failed to change would be caught.
  for (const Case c : {Case{76, 1}, Case{75, 0}, Case{451, 6}}) {
    SCOPED_TRACE(c.level);
    UserData::data->lastStage = StageOfLevel(c.level);
    PlayFromStageInfo(c.level);
    ASSERT_TRUE(GameManager::ins);
    GameManager::ins->Quit(Result::GoToWorld);
    ASSERT_TRUE(Until([this] { return BackOnMap(); }));
    EXPECT_EQ(GameMap::ins->index, c.world);
    ASSERT_TRUE(LevelMap::main);
    EXPECT_EQ(LevelMap::main->gameObject().name(), "World" + std::to_string(c.world));
  }
}

TEST_F(LobbyFixture, RestartKeepsOnlyThePurchaseService) {
  ReachLobby();
  // These references do not keep their objects alive: one that tests false later means its object
  // was destroyed.
  eng::Ref<InAppPurchase> purchase = InAppPurchase::ins;
  std::vector<eng::Ref<eng::Component>> others = {GameSystem::ins.get(), SuperHolder::ins.get(), PBackKeyManager::ins.get(),
                                                  SaveManager::ins.get(), UnitManager::ins.get(), Timer::ins.get(),
                                                  PSoundManager::ins.get(), LiveSystemAssistant::ins.get()};
  eng::Ref<MainManager> oldDirector = MainManager::ins;
  MainManager::ins->ReStartGame();
  // The old director is already in Main, so the state alone would pass at once; the wait also
  // requires a different instance.
  ASSERT_TRUE(Until([&] { return MainManager::ins && MainManager::ins != oldDirector.get() && InState(MainManager::State::Main); }));
  EXPECT_EQ(InAppPurchase::ins.get(), purchase.get());
  for (auto& old : others) EXPECT_FALSE(old) << "a service outlived the restart";
  const auto& steps = MainManager::ins->startupSteps;
  // Start-up notes a service it found already there as kept, not new, which separates reuse from a
  // second creation.
  EXPECT_NE(std::find(steps.begin(), steps.end(), "kept InAppPurchase"), steps.end());
  for (const char* s : {"new GameSystem", "new SuperHolder", "new PBackKeyManager", "new SaveManager", "new UnitManager",
                        "new Timer", "new PSoundManager", "new LiveSystemAssistant"})
    EXPECT_NE(std::find(steps.begin(), steps.end(), s), steps.end()) << s;
  // Exactly one of each: a restart must neither duplicate the purchase service nor leave the old
  // director behind.
  EXPECT_EQ(world().FindObjectsOfType<InAppPurchase>().size(), 1u);
  EXPECT_EQ(world().FindObjectsOfType<MainManager>().size(), 1u);
}

// Counts back presses that reach the top of the stack.
class BackProbe : public eng::Component {
 public:
  int presses = 0;
  void OnBack() { ++presses; }
};

TEST_F(LobbyFixture, BackKeyIsBlockedWhileADirectorLoads) {
  ReachLobby();
  auto* probe = world().CreateObject("Probe")->AddComponent<BackProbe>();
  // Goes on top of the director's own handler, so a press that is let through would be counted by
  // the probe.
  PBackKeyManager::ins->AddEvent(BackEvent::Of(probe, &BackProbe::OnBack));
  UiLevelInfo::ins->BringIn(1);
  UiLevelInfo::ins->OnBtnPlay();
  // Makes sure the key is pressed while the load is running; otherwise a count of zero would prove
  // nothing.
  ASSERT_TRUE(MainManager::ins->loading());
  host.input().InjectKeyPress(eng::Key::Escape);
  host.StepFrame();
  EXPECT_EQ(probe->presses, 0);
  ASSERT_TRUE(Until([this] { return LevelReady(); }));
  CloseMissionDesc();
  // The level has added its own handler above the probe. Taking it off puts the probe back on top,
  // so the second press shows that the key works again after loading.
  PBackKeyManager::ins->RevEvent(BackEvent::Of(GameManager::ins.get(), &GameManager::OnBack));
  host.input().InjectKeyPress(eng::Key::Escape);
  host.StepFrame();
  EXPECT_EQ(probe->presses, 1);
}

TEST_F(LobbyFixture, RankingAndAchievementsShowNotYetAndLeaveInputFree) {
  ReachLobby();
  // Runs both menu handlers through the same checks by way of member function pointers.
  for (auto press : {&UiMain::OnUiRanking, &UiMain::OnUiAchieve}) {
    (UiMain::ins.get()->*press)();
    EXPECT_EQ(UiSystem::loading, 0);
    ASSERT_TRUE(UiToast::ins);
    EXPECT_TRUE(UiToast::ins->gameObject().activeSelf());
    EXPECT_FALSE(UiSystem::IsInputBlock());
    // Waits for the toast to hide, so the next round cannot mistake the old one for its own.
    ASSERT_TRUE(Until([] { return !UiToast::ins->gameObject().activeSelf(); }));
  }
}

TEST_F(LobbyFixture, EntryRequestsOutsideMainAreIgnored) {
  ReachLobby();
  MainManager::ins->In_HeroInventory();
  // The state changes within the call, without a frame in between, which is why the two requests
  // below already count as made outside Main.
  EXPECT_EQ(MainManager::ins->curState, MainManager::State::Inventory);
  MainManager::ins->In_Upgrade();
  MainManager::ins->In_PlayGame(StageOfLevel(3));
  EXPECT_EQ(MainManager::ins->curState, MainManager::State::Inventory);
  EXPECT_EQ(GameSetting::selectedLevel(), 3);  // the stage is still recorded
  // A few frames give a load that was queued by mistake the chance to show itself.
  host.StepFrames(3);
  EXPECT_FALSE(Loaded(content::kLevelScene));
  EXPECT_FALSE(Loaded(content::kUpgradeScene));
}

TEST_F(LobbyFixture, AppStateChangesAreLogged) {
  ReachLobby();
  // Has to exist before the notifications, as it can hold only what is logged during its lifetime.
  eng::LogCapture log;
  world().NotifyApplicationPause(true);
  world().NotifyApplicationPause(false);
  EXPECT_TRUE(log.Contains(spdlog::level::info, "App State is Background"));
  EXPECT_TRUE(log.Contains(spdlog::level::info, "App State is Foreground"));
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The flow by taps, as a player clicks it through in the 540 x 960 window: level 1 on the
// map, Play in the stage info, the level's pause button and World Map in the pause, then
// Smith and the upgrade scene's Back. Positions are window pixels (y down); the window shows the screen at 3/4.
TEST_F(LobbyFixture, TheFlowCanBeClickedThrough) {
  ReachLobby();
  host.StepFrames(2);  // the map's first pieces make their buttons
  auto tapWindow = [this](float wx, float wy) {
    // Turns window pixels into screen units: 4/3 scales 540 x 960 up to 720 x 1280, and y is
    // flipped because the screen counts upwards. The tap at (175, 757) becomes about (233.3,
    // 270.7).
    host.input().InjectTap({wx * 4 / 3, 1280 - wy * 4 / 3});
    host.StepFrames(2);  // a touch tap counts once the finger is gone
  };
  // The inverse of the conversion in tapWindow, so a projected world position can be tapped like a
  // fixed one.
  auto windowOf = [](eng::Vector3 screen) { return eng::Vector2{screen.x * 3 / 4, (1280 - screen.y) * 3 / 4}; };
  eng::Vector2 one;
  // The button is looked up and projected through the map camera, so the test does not depend on
  // where the map has scrolled to.
  for (LevelButton* b : world().FindObjectsOfType<LevelButton>())
    if (b->levelA == 1) one = windowOf(LevelMap::main->mapCamera->WorldToScreenPoint(b->transform().position()));
  ASSERT_GT(one.x, 0);
  const int hearts = Hearts();
  tapWindow(one.x, one.y);  // level 1 on the map
  ASSERT_TRUE(UiLevelInfo::ins->isOpen());
  EXPECT_EQ(UiLevelInfo::ins->level, 1);
  // The popup has to finish moving before Play is at the position tapped next.
  ASSERT_TRUE(Until([] { return UiSystem::uiAnimationA == 0; }));
  tapWindow(175, 757);  // Play
  ASSERT_TRUE(Until([this] { return LevelReady(); }));
  EXPECT_EQ(Hearts(), hearts - 1);
  ASSERT_TRUE(UiMissionDesc::ins && UiMissionDesc::ins->isOpen());
  tapWindow(270, 650);  // the sub-mission description's OK
  ASSERT_TRUE(Until([this] { return !UiMissionDesc::ins->isOpen() && AtRest(); }));
  tapWindow(492, 112);  // the level's pause button
  ASSERT_TRUE(Until([] { return UiPause::ins && UiPause::ins->state() == UiBase::UiState::Opend; }));
  // Opening the pause stops game time, and the flow goes on to leave the level from that stopped
  // state.
  EXPECT_EQ(world().time().timeScale, 0);
  tapWindow(175, 716);  // World Map
  ASSERT_TRUE(Until([this] { return BackOnMap(); }));
  EXPECT_TRUE(GameMap::ins->gameObject().activeSelf());
  // BackOnMap does not look at this bar's own state, so its opening is awaited before the next
  // tap.
  ASSERT_TRUE(Until([] { return UiResource::ins->state() == UiBase::UiState::Opend; }));
  tapWindow(54, 845);  // Smith
  ASSERT_TRUE(Until([this] { return InState(MainManager::State::Upgrade) && AtRest(); }));
  tapWindow(45, 147);  // the back bar's arrow
  ASSERT_TRUE(Until([this] { return InState(MainManager::State::Main) && !Loaded(content::kUpgradeScene) && AtRest(); }));
}

}  // namespace
}  // namespace game::test


namespace game::test {
namespace {

// A broken data table stops start-up with the fault named on screen, not a crash.
TEST_F(LobbyFixture, AnUnreadableSaveIsToldOnceOnTheMap) {
  {
    // The inner scope closes the stream, so the bytes are in the file before ReachLobby steps the
    // frames in which start-up reads it.
    std::ofstream bad(dataDir() / "braskleth016.dat", std::ios::binary);
    bad << "not a save";
  }
  ReachLobby();
  ASSERT_TRUE(MainManager::ins->panelMsg);
  ASSERT_TRUE(Until([] { return UiMsg::Find(*MainManager::ins->panelMsg) != nullptr; }));
  EXPECT_NE(UiMsg::Find(*MainManager::ins->panelMsg)->msg().find("could not be read"), std::string::npos);
  EXPECT_FALSE(UserData::data->lostSaveOnLoad);  // told once
  // The unreadable file must survive under a new name with a .bad- suffix instead of being
  // overwritten by the new game's save.
  bool setAside = false;
  for (const auto& e : std::filesystem::directory_iterator(dataDir()))
    setAside |= e.path().filename().string().starts_with("braskleth016.dat.bad-");
  EXPECT_TRUE(setAside);
}

TEST_F(LobbyFixture, BrokenTablesStopStartUpWithTheFaultShown) {
  // Drops tables loaded by an earlier test in this process, so start-up has to read them from the
  // broken folder set next.
  ItemDic::Reset();
  world().resources().SetRoot(std::filesystem::path(MORVANE_TEST_FIXTURES) / "data/broken/missing-column");
  eng::LogCapture log;
  // ReachLobby would fail here, because the director is meant to stay in Init; a few plain frames
  // are enough to reach the fault.
  host.StepFrames(5);
  ASSERT_TRUE(MainManager::ins);
  EXPECT_EQ(MainManager::ins->curState, MainManager::State::Init);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "start-up stopped"));
  // The stop is an orderly quit with exit code 1, with the toast still shown to name the fault.
  EXPECT_TRUE(world().app().quitRequested());
  EXPECT_EQ(world().app().exitCode(), 1);
  ASSERT_TRUE(UiToast::ins);
  EXPECT_TRUE(UiToast::ins->gameObject().activeSelf());
  EXPECT_FALSE(GameSystem::ins);  // nothing made on broken data
  // Leaves no static table state from the broken folder to the tests that follow in this process.
  ItemDic::Reset();
  LngKit::Reset();
}

}  // namespace
}  // namespace game::test
