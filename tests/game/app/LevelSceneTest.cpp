/*
 * Drives the level scene from the lobby and checks its set-up order, pausing, leaving, retrying
 * and shortcuts; the plain tests at the end cover the camera fit and the backdrops by calculation
 * alone. The usual path is ReachLobby, then PlayFromStageInfo, then an action on a popup, the back
 * key or the application state. Popups and scenes take frames to settle, so Until steps the host
 * until a condition holds before the next step relies on it. TimeHandler's pause count and the
 * world's time scale together show whether the level is frozen.
 */
#include "tests/game/app/LobbyFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/app/GameCamera.h"
#include "game/app/LevelShortcut.h"
#include "game/audio/PSoundManager.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/EnemyAtkTimer.h"
#include "game/data/TimeHandler.h"
#include "game/lobby/UiResource.h"
#include "game/rules/GameSystem.h"
#include "game/session/FieldBackground.h"
#include "game/session/FieldCam.h"
#include "game/session/GameField.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiMissionDesc.h"
#include "game/session/UiPause.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/UiMsg.h"

#include <filesystem>
#include <vector>

namespace game::test {
namespace {

namespace fs = std::filesystem;

class LevelScene : public LobbyFixture {
 protected:
  float TimeScale() { return world().time().timeScale; }
  // The state alone is not enough: the animation counter must be back at zero too, so that a
  // following Select or key press meets a settled popup.
  bool PauseOpen() const { return UiPause::ins && UiPause::ins->state() == UiBase::UiState::Opend && AtRestButLoading(); }
  // Looks at the animation counter alone, so UiSystem::loading may still be above zero.
  bool AtRestButLoading() const { return UiSystem::uiAnimationA == 0; }
  bool PauseClosed() const { return UiPause::ins && !UiPause::ins->isShown() && UiSystem::uiAnimationA == 0; }
  void PressBack() {
    // The injected key is picked up by a frame, so one is stepped before the caller reads
    // anything.
    host.input().InjectKeyPress(eng::Key::Escape);
    host.StepFrame();
  }
  void OpenPause() {
    PressBack();
    ASSERT_TRUE(Until([this] { return PauseOpen(); }));
  }
};

TEST_F(LevelScene, SetUpRunsInOrderAndStartsTheLevel) {
  ReachLobby();
  PlayFromStageInfo(1);
  const std::vector<std::string> expected = {
      "Making World",           "Timer.Create",        "UiPause.newStage",
      "PSoundManager.Create",   "ScoreToDamage.Create", "ParticleManager.Create",
      "Making Heroes",          "UnitManager.InitA",   "UnitManager.CreateUnit",
      "UnitManager.BackupCurrentCostume", "AudioAssistant.Init", "QuorbStoreAssistant.Init",
      "ContentAssistant.Init",
      "BackKey",                "Level.SetLevelA",     "FieldAssistant.StartLevelA"};
  // The whole list is compared, so a step that is added, dropped or moved in the set-up must be
  // changed here too.
  EXPECT_EQ(GameManager::ins->setupSteps, expected);
  EXPECT_EQ(GameManager::ins->curState, GameManager::State::Init);
  EXPECT_EQ(world().scenes().activeScene()->name, "Game");
  ASSERT_TRUE(LevelProfile::main);
  EXPECT_EQ(LevelProfile::main->level, 1);
  // The director's back handler is on top of the stack.
  EXPECT_EQ(PBackKeyManager::ins->events().back(), BackEvent::Of(GameManager::ins.get(), &GameManager::OnBack));
  // The backdrop of the first part of the first world, the level's music, the camera fitted.
  ASSERT_TRUE(GameField::ins);
  EXPECT_TRUE(GameField::ins->gameObject().activeSelf());
  EXPECT_EQ(GameField::ins->sprBackground->sprite, "Stage_map_Top_01");
  ASSERT_TRUE(GameManager::ins->clipBattle);
  EXPECT_EQ(PSoundManager::ins->audioBgm().clip, GameManager::ins->clipBattle);
  ASSERT_TRUE(GameCamera::main && GameCamera::main->cam);
  EXPECT_TRUE(GameCamera::main->gameObject().GetComponent<FieldCam>() == nullptr) << "the fit runs once";
  EXPECT_GT(GameCamera::main->cam->orthographicSize, 5.0f);
}

TEST_F(LevelScene, SetUpWaitsATenthOfASecondTwice) {
  ReachLobby();
  UiLevelInfo::ins->BringIn(1);
  UiLevelInfo::ins->OnBtnPlay();
  // Stops at the first recorded step, before the first wait has passed, so start marks the
  // beginning of that wait.
  ASSERT_TRUE(Until([] { return GameManager::ins && !GameManager::ins->setupSteps.empty(); }));
  const float start = world().time().time;
  ASSERT_TRUE(Until([] { return GameManager::ins->setupSteps.size() > 1; }));
  const float second = world().time().time;
  // More than seven entries means that UnitManager.InitA, the eighth, has been recorded. The
  // second wait therefore lies between Making Heroes and that step, and the first between Making
  // World and Timer.Create.
  ASSERT_TRUE(Until([] { return GameManager::ins->setupSteps.size() > 7; }));
  const float third = world().time().time;
  // A wait can end only on a frame, so the tolerance is one and a half frames at 60 per second, or
  // 0.025 s.
  EXPECT_NEAR(second - start, 0.1f, 1.5f / 60);
  EXPECT_NEAR(third - second, 0.1f, 1.5f / 60);
}

TEST_F(LevelScene, BackPausesOnceAndTheSecondBackResumes) {
  ReachLobby();
  PlayFromStageInfo(1);
  ASSERT_EQ(TimeScale(), 1);
  OpenPause();
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(TimeHandler::pauseCount(), 1);
  EXPECT_TRUE(UiResource::ins->isOpen());
  // The pause button while the popup is open: no second pause.
  GameManager::ins->OnBack();
  // Pauses are counted, so a second one here would leave the count at 1 after a single resume and
  // the level would stay frozen.
  EXPECT_EQ(TimeHandler::pauseCount(), 1);
  // The popup's own back handler is on top and answers No.
  PressBack();
  ASSERT_TRUE(Until([this] { return PauseClosed() && TimeScale() == 1; }));
  EXPECT_EQ(TimeHandler::pauseCount(), 0);
  // The bar closes after its own short delay.
  ASSERT_TRUE(Until([] { return !UiResource::ins->isOpen(); }));
  EXPECT_TRUE(GameManager::ins);
}

TEST_F(LevelScene, ResumeKeepsTimeFrozenUntilThePopupsHaveGone) {
  ReachLobby();
  PlayFromStageInfo(1);
  OpenPause();
  UiPause::ins->Select(Result::No);
  // One frame is too short for the popups to finish closing, which puts the next checks in the
  // middle of the animation.
  host.StepFrame();
  EXPECT_TRUE(UiSystem::IsUiBlock());
  EXPECT_EQ(TimeScale(), 0) << "the pause ends only once nothing animates";
  ASSERT_TRUE(Until([this] { return TimeScale() == 1; }));
  EXPECT_FALSE(UiSystem::IsUiBlock());
}

// One way out of the pause popup, with the name that its test run carries.
struct Leave {
  Result answer;
  const char* name;
};

class LevelLeave : public LevelScene, public ::testing::WithParamInterface<Leave> {};

// The three answers share their opening steps and then part. Going to the map or the smith
// releases time at once, while trying again holds it until the old level scene has gone.
TEST_P(LevelLeave, MapAndSmithResumeTimeFirstTryAgainKeepsItFrozen) {
  const Result answer = GetParam().answer;
  ReachLobby();
  PlayFromStageInfo(1);
  OpenPause();
  // Kept apart from GameManager::ins, which refers to the new director once the stage has loaded
  // again. This reference turns false when the old one is destroyed.
  eng::Ref<GameManager> level = GameManager::ins;
  UiPause::ins->Select(answer);
  // No frame has been stepped since Select, so the answer must be recorded within the call itself.
  EXPECT_EQ(MainManager::ins->inMainAfter, answer);
  if (answer == Result::TryAgain) {
    EXPECT_EQ(TimeScale(), 0);
    // Frozen until the level scene is gone, then the same stage again.
    ASSERT_TRUE(Until([&] { return !level || TimeScale() != 0; }));
    // The wait above also ends if time starts moving, so this tells which of the two came first.
    EXPECT_FALSE(level);
    ASSERT_TRUE(Until([this] { return LevelReady() && GameManager::ins; }));
    EXPECT_EQ(GameSetting::selectedLevel(), 1);
  } else {
    // Also read before any frame: unlike the answer No, leaving does not wait for the popups to
    // finish animating.
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(TimeHandler::pauseCount(), 0);
    if (answer == Result::GoToWorld)
      ASSERT_TRUE(Until([this] { return BackOnMap(); }));
    else
      ASSERT_TRUE(Until([this] { return InState(MainManager::State::Upgrade) && Loaded(content::kUpgradeScene); }));
  }
  EXPECT_EQ(TimeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, LevelLeave,
                         ::testing::Values(Leave{Result::GoToWorld, "GoToWorld"}, Leave{Result::GoToUpgrade, "GoToUpgrade"},
                                           Leave{Result::TryAgain, "TryAgain"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the cash shop's openings.
class ShopProbe : public RulesHooks {
 public:
  int opened = 0;
  // Drops the callback unanswered, so the shop never reports a result and the test sees the level
  // as it stands behind it.
  void OpenShop(std::function<void(Result)>, BuyRequest) override { ++opened; }
};

TEST_F(LevelScene, TryAgainWithoutHeartsSaysSoThenOpensTheShopAndStaysPaused) {
  ReachLobby();
  PlayFromStageInfo(1);
  auto probe = std::make_shared<ShopProbe>();
  // The probe replaces the whole set of hooks, so from here the others behave as in RulesHooks
  // itself. The lobby and the level have loaded before the swap.
  GameSystem::ins->SetHooks(probe);
  UserData::data->pLive = 0;
  OpenPause();
  UiPause::ins->Select(Result::TryAgain);
  UiMsg* box = UiMsg::Find(*UiResource::ins->myPanel);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->popupType(), PopupType::Yes);
  EXPECT_TRUE(UiPause::ins->isShown());
  ASSERT_TRUE(Until([] { return UiSystem::uiAnimationA == 0; }));
  box->OnUiYes();
  // The shop must open after the message is answered, not along with it, and the pause popup stays
  // up underneath.
  ASSERT_TRUE(Until([&] { return probe->opened == 1; }));
  EXPECT_TRUE(UiPause::ins->isShown());
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(GameManager::ins);
}

TEST_F(LevelScene, TryAgainOnAStageNoLongerOpenShowsWhyAndStaysPaused) {
  ReachLobby();
  PlayFromStageInfo(1);
  OpenPause();
  // The first stage, neither cleared nor the newest open one.
  UserData::data->lastStage = StageOfLevel(2);
  // The stage is checked against the player's record at the moment of the answer, so level 1 is
  // refused even though it is the one being played.
  UiPause::ins->Select(Result::TryAgain);
  UiMsg* box = UiMsg::Find(*UiResource::ins->myPanel);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->popupType(), PopupType::Yes);
  EXPECT_FALSE(box->msg().empty());
  EXPECT_TRUE(UiPause::ins->isShown());
  EXPECT_EQ(TimeScale(), 0);
}

// Walks through the conditions one after another in a single level: returning opens the pause
// popup only when time is running, no mission description is open and the session is playing.
// Between the cases the level is brought back to a running state, so that a refusal has just one
// cause.
TEST_F(LevelScene, ComingBackFromTheBackgroundPausesOnlyAPlayingLevel) {
  ReachLobby();
  PlayFromStageInfo(1);
  world().NotifyApplicationPause(true);
  host.StepFrame();
  EXPECT_FALSE(UiPause::ins->isShown()) << "going away opens nothing";
  world().NotifyApplicationPause(false);
  ASSERT_TRUE(Until([this] { return PauseOpen(); }));
  EXPECT_EQ(TimeHandler::pauseCount(), 1);
  // Back again while paused: time is already frozen, so nothing more opens.
  world().NotifyApplicationPause(true);
  world().NotifyApplicationPause(false);
  host.StepFrame();
  EXPECT_EQ(TimeHandler::pauseCount(), 1);
  UiPause::ins->Select(Result::No);
  // Time must run again before the next case, or the freeze alone would explain why nothing opens.
  ASSERT_TRUE(Until([this] { return PauseClosed() && TimeScale() == 1; }));
  // Nor while the mission description is open, which holds the level in its own way.
  UiMissionDesc* desc = UiMissionDesc::ins.get();
  ASSERT_TRUE(desc);
  // The description does not close by itself when answered; the callback given here dismisses it.
  desc->BringIn([desc](Result) { desc->DissMiss({}); });
  ASSERT_TRUE(Until([desc] { return desc->state() == UiBase::UiState::Opend; }));
  world().NotifyApplicationPause(false);
  host.StepFrame();
  EXPECT_FALSE(UiPause::ins->isShown());
  desc->Answer(Result::Close);
  // Waits for the closing animation as well, so the return that follows meets a level with nothing
  // in its way.
  ASSERT_TRUE(Until([this, desc] { return !desc->isOpen() && AtRest(); }));
  world().NotifyApplicationPause(false);
  ASSERT_TRUE(Until([this] { return PauseOpen(); }));
  UiPause::ins->Select(Result::No);
  ASSERT_TRUE(Until([this] { return PauseClosed() && TimeScale() == 1; }));
  // A session that does not play does not pause either.
  SessionAssistant::main->isPlaying = false;
  world().NotifyApplicationPause(false);
  host.StepFrame();
  EXPECT_FALSE(UiPause::ins->isShown());
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(LevelScene, TheMonstersClockWaitsUntilTheDescriptionHasClosed) {
  ReachLobby();
  // Started by hand, so that the description stays open until the test closes it below.
  UiLevelInfo::ins->BringIn(1);
  UiLevelInfo::ins->OnBtnPlay();
  ASSERT_TRUE(Until([this] {
    return LevelReady() && UiMissionDesc::ins && UiMissionDesc::ins->state() == UiBase::UiState::Opend;
  }));
  EnemyAtkTimer* timer = BattleAssistant::main->enemyAtkTimer.get();
  ASSERT_TRUE(timer);
  // Twice as long as the 60 frames that move the clock after closing, so a zero here is no matter
  // of timing.
  host.StepFrames(120);
  EXPECT_EQ(timer->elapsedTime, 0) << "the player is still reading";
  CloseMissionDesc();
  host.StepFrames(60);
  EXPECT_GT(timer->elapsedTime, 0);
}

// Runs without the fixture, as the level scene has to be the first one loaded. The test therefore
// resets the statics itself and makes its own data folder, with the process id in the name to keep
// parallel runs apart.
TEST(LevelSceneAlone, OpeningTheLevelSceneAloneLoadsTheLobby) {
  SceneLoader::Reset();
  GameSetting::Reset();
  UiSystem::ResetCounters();
  const fs::path dir = fs::temp_directory_path() / ("morvane-level-alone-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    // The host lives in an inner block, so its world is gone before the data folder is removed.
    eng::HeadlessHost host;
    host.world().SetDataDir(dir);
    eng::AppOpenAds::Install(std::make_shared<eng::DesktopAppOpenAds>());
    content::RegisterLobbyScenes(host.world());
    host.world().scenes().LoadScene(content::kLevelScene);
    auto loaded = [&](const char* name) {
      eng::Scene* s = host.world().scenes().GetSceneByName(name);
      return s && s->isLoaded;
    };
    ASSERT_TRUE(host.UpdateUntil(600, [&] {
      return loaded(content::kLobbyScene) && MainManager::ins && MainManager::ins->curState == MainManager::State::Main;
    }));
    // The level scene must give way to the lobby rather than stay loaded beside it.
    EXPECT_FALSE(loaded(content::kLevelScene));
    EXPECT_FALSE(GameManager::ins);
    EXPECT_EQ(SceneLoader::curScene, "Main");
    eng::AppOpenAds::Install(nullptr);
  }
  fs::remove_all(dir);
}

TEST_F(LevelScene, ShortcutPlaysTheLevelOnceTheLobbyIsUp) {
  // Created before the lobby is up: the shortcut has to wait for it by itself and remove its own
  // object once the level has started.
  LevelShortcut::Create(world(), 3);
  ASSERT_TRUE(Until([this] { return LevelReady() && GameSetting::selectedLevel() == 3; }));
  EXPECT_EQ(LevelProfile::main->level, 3);
  EXPECT_TRUE(world().FindObjectsOfType<LevelShortcut>().empty());
}

TEST_F(LevelScene, ShortcutToAnUnknownLevelEndsTheRun) {
  LevelShortcut::Create(world(), 998);
  ASSERT_TRUE(Until([this] { return world().app().quitRequested(); }));
  // The exit code lets whoever started the run tell a bad level number from an ordinary end.
  EXPECT_EQ(world().app().exitCode(), LevelShortcut::kBadLevelExit);
  EXPECT_FALSE(Loaded(content::kLevelScene));
}

TEST(FieldCamFit, SizesAndPlacesTheCameraForTheBoard) {
  struct Case {
    float w, h;
    int board;
    float size, y;
  };
  const Case cases[] = {
      {1000, 1600, 9, 5.294f, 1.959f},   // the reference shape: both fill ratios 9 / 8.5
      {720, 1280, 9, 5.882f, 1.959f},    // taller: fewer cells across, the shift divided by rateH
      {1600, 1000, 9, 5.294f, 1.959f},   // wider: the height decides
      {720, 1280, 12, 7.843f, 2.612f},
      {720, 1280, 5, 3.268f, 1.088f},
  };
  // Size and shift both grow in proportion to the board. At 720x1280 a board of 9 gives 5.882 and
  // 1.959, so one of 12 gives 5.882 * 12 / 9 = 7.843 and 1.959 * 12 / 9 = 2.612.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " board " + std::to_string(c.board));
    FieldCam fit;
    fit.Calculate(c.w, c.h, c.board, c.board);
    // The table holds three decimals, so the tolerance covers its rounding.
    EXPECT_NEAR(fit.finalOthSize, c.size, 0.002f);
    EXPECT_NEAR(fit.cameraY, c.y, 0.002f);
  }
  FieldCam tall;
  tall.Calculate(720, 1280, 9, 9);
  // 720 / 1280 is 0.5625 against 0.625 for the 1000x1600 reference, so the width rate falls below
  // one and the height rate rises above it.
  EXPECT_LT(tall.rateW, 1);
  EXPECT_GT(tall.rateH, 1);
}

TEST(GameFieldBackdrop, PictureByLevelAndEachOneDrawn) {
  struct Case {
    int level;
    const char* sprite;
  };
  // The levels sit on both sides of each change of picture, such as 14 and 15. Levels below the
  // first range take its picture, and from 526 on there is no upper limit.
  const Case cases[] = {{-3, "Stage_map_Top_01"},  {0, "Stage_map_Top_01"},   {14, "Stage_map_Top_01"},
                        {15, "Stage_map_Top_02"},  {34, "Stage_map_Top_02"},  {35, "Stage_map_Top_04"},
                        {49, "Stage_map_Top_04"},  {50, "Stage_map_Top_05"},  {64, "Stage_map_Top_05"},
                        {65, "Stage_map_Top_06"},  {75, "Stage_map_Top_06"},  {76, "Stage_map_Top_07"},
                        {150, "Stage_map_Top_07"}, {151, "Stage_map_Top_11"}, {225, "Stage_map_Top_11"},
                        {226, "Stage_map_Top_12"}, {300, "Stage_map_Top_12"}, {301, "Stage_map_Top_13"},
                        {375, "Stage_map_Top_13"}, {376, "Stage_map_Top_14"}, {450, "Stage_map_Top_14"},
                        {451, "Stage_map_Top_15"}, {525, "Stage_map_Top_15"}, {526, "Stage_map_Top_06"},
                        {10000, "Stage_map_Top_06"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameField::GetBackground(c.level), c.sprite) << c.level;
    // A name with no drawing behind it would pass the comparison above, so the file itself is
    // looked up as well.
    EXPECT_TRUE(fs::exists(fs::path(MORVANE_ASSETS_DIR) / GameField::kAtlas / (std::string(c.sprite) + ".svg")))
        << c.sprite;
  }
}

TEST(FieldBackgroundStretch, GrowsOnTheSideThePictureWouldLeaveBare) {
  struct Case {
    eng::Vector2 screen, picture, box;
  };
  // The box is the screen with 1200 added to one side. A 720x1280 screen is narrower than the
  // 1024x1280 picture (0.5625 against 0.8), so its width becomes 720 + 1200 = 1920. With equal
  // shapes the height grows: 1280 + 1200 = 2480.
  const Case cases[] = {
      {{720, 1280}, {1024, 1280}, {1920, 1280}},  // a narrower screen: wider
      {{1280, 720}, {1024, 1280}, {1280, 1920}},  // a wider screen: taller
      {{720, 1280}, {360, 640}, {720, 2480}},     // the same shape: taller
  };
  for (const Case& c : cases) {
    eng::Vector2 box = FieldBackground::BoxFor(c.screen, c.picture);
    EXPECT_EQ(box.x, c.box.x) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(box.y, c.box.y) << c.screen.x << "x" << c.screen.y;
  }
}

}  // namespace
}  // namespace game::test
