/*
 * Runs the lobby as a state machine whose moves are the In_ methods. The first In_Init calls
 * StartUp, which loads the tables, makes or keeps the services and loads the player's data, and
 * then enters Main. In_Main looks at preState, the state just left, to choose what to bring back.
 * In_PlayGame, In_Upgrade and In_HeroInventory leave Main only from Main itself, and the slow
 * moves run as routines with the loading flag raised. After a level, inMainAfter chooses between
 * the map, the upgrade scene, a retry and the next stage.
 */
#include "game/app/MainManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/app/GameManager.h"
#include "game/app/LobbyRulesHooks.h"
#include "game/app/SceneLoader.h"
#include "game/app/UILoading.h"
#include "game/audio/PSoundManager.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/data/ItemDic.h"
#include "game/data/ItemStage.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/data/Timer.h"
#include "game/lobby/GameMap.h"
#include "game/lobby/LevelMap.h"
#include "game/lobby/UiInventory.h"
#include "game/lobby/UiLevelInfo.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiResource.h"
#include "game/player/PlayTime.h"
#include "game/player/ProfileAssistant.h"
#include "game/player/SaveManager.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/rules/LiveSystemAssistant.h"
#include "game/session/PowerUpTables.h"
#include "game/shop/InAppPurchase.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/SuperHolder.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiSystem.h"
#include "game/ui/UiToast.h"

#include <memory>

namespace game {

eng::Ref<MainManager> MainManager::ins;

const char* StateName(MainManager::State s) {
  switch (s) {
    case MainManager::State::Null: return "Null";
    case MainManager::State::Init: return "Init";
    case MainManager::State::PlayGame: return "PlayGame";
    case MainManager::State::Main: return "Main";
    case MainManager::State::Inventory: return "Inventory";
    case MainManager::State::Upgrade: return "Upgrade";
  }
  return "?";
}

namespace {

// Makes a service when it is absent and records which it was.
template <class Ref, class Make>
void Ensure(std::vector<std::string>& steps, const char* name, const Ref& ref, Make make) {
  // Read before make runs: ref is bound to the service's own static reference, so afterwards it
  // would look filled for a new service too and the step would say "kept".
  bool had = static_cast<bool>(ref);
  make();
  steps.push_back(std::string(had ? "kept " : "new ") + name);
}

void PlayLobbyMusic(const eng::AudioClipHandle& clip) {
  if (PSoundManager::ins) PSoundManager::ins->PlayBgmFade(clip);
}

}  // namespace

void MainManager::Awake() {
  ins = this;
  SceneLoader::ChangedScene("Main");
}

void MainManager::Start() { In_Init(); }

void MainManager::OnDestroy() {
  // The subscription made in StartUp holds a lambda that captures this object, so it has to go
  // before the object does.
  eng::AppOpenAds::Current().UnsubscribeAppState(this);
  Manager::OnDestroy();
}

void MainManager::OnApplicationPause(bool paused) {
  eng::AppOpenAds::Current().NotifyAppState(paused ? eng::AppState::Background : eng::AppState::Foreground);
}

void MainManager::In_Init() {
  SetState(State::Init);
  // The first call moves Null to Init, so preState is Null and start-up runs. A call from Main
  // would find Main here and stop, so the services are not set up twice by one director.
  if (preState != State::Null) return;
  if (!StartUp()) return;
  In_Main();
}

bool MainManager::StartUp() {
  startupSteps.clear();
  // These counts are static and outlive a scene, so a reload of the lobby such as ReStartGame's
  // would otherwise begin with old values.
  BattleUnit::actionCount = 0;
  UiSystem::ResetCounters();
  startupSteps.push_back("ResetCounters");

  std::optional<DataError> error = ItemDic::Init();
  // Tried only when the item tables loaded, so the first error is the one reported.
  if (!error) error = InitPowerUpTables();
  if (error) {
    // Nothing can run without the tables: say what is broken and stay on the curtain.
    eng::LogError("start-up stopped: {}", error->Message());
    world().app().Quit(1);
    if (UiToast::ins) {
      UiToast::ins->Init(error->Message());
      UiToast::ins->BringIn();
    }
    // Keeps In_Init from going on to In_Main, so the state stays Init and none of the services
    // below are made.
    return false;
  }
  startupSteps.push_back("ItemDic.Init");
  LngKit::LngSetting();
  startupSteps.push_back("LngKit.LngSetting");

  Ensure(startupSteps, "GameSystem", GameSystem::ins, [] {
    // Hooks are set only on a GameSystem made here; one that was kept goes on with those it has.
    if (!GameSystem::ins && GameSystem::Create()) GameSystem::ins->SetHooks(std::make_shared<LobbyRulesHooks>());
  });
  Ensure(startupSteps, "SuperHolder", SuperHolder::ins, [] { SuperHolder::Create(); });
  Ensure(startupSteps, "PBackKeyManager", PBackKeyManager::ins, [] { PBackKeyManager::Create(); });
  Ensure(startupSteps, "SaveManager", SaveManager::ins, [] { SaveManager::Create(); });
  Ensure(startupSteps, "UnitManager", UnitManager::ins, [] { UnitManager::Create(); });
  Ensure(startupSteps, "Timer", Timer::ins, [] { Timer::Create(); });
  Ensure(startupSteps, "PSoundManager", PSoundManager::ins, [] { PSoundManager::Create(0.6f, 1.0f); });
  Ensure(startupSteps, "InAppPurchase", InAppPurchase::ins, [] { InAppPurchase::Create(); });

  // Needs to come before the steps below that read UserData::data, such as the last played time.
  SaveManager::LoadUserData();
  startupSteps.push_back("SaveManager.LoadUserData");

  if (GameMap::ins) GameMap::ins->Init();
  startupSteps.push_back("GameMap.Init");
  PlayTime::Restart();
  if (UserData::data) PlayTime::lastPlayedTime = UserData::data->lastPlayedTime;
  startupSteps.push_back("PlayTime.Restart");

  if (UnitManager::ins) UnitManager::ins->InitA();
  startupSteps.push_back("UnitManager.InitA");
  Ensure(startupSteps, "LiveSystemAssistant", LiveSystemAssistant::ins, [] { LiveSystemAssistant::Create(); });
  if (LiveSystemAssistant::ins) {
    // Captures nothing and looks the bar up at each update, so the callback stays usable if the
    // service outlives this lobby's objects.
    LiveSystemAssistant::ins->onUpdated = [] {
      if (UiResource::ins) UiResource::ins->ChangedHeart();
    };
  }
  if (ProfileAssistant::main) ProfileAssistant::main->Init();
  startupSteps.push_back("ProfileAssistant.Init");

  if (PBackKeyManager::ins) PBackKeyManager::ins->AddEvent(BackEvent::Of(this, &MainManager::OnBackKey));
  startupSteps.push_back("BackKey");

  eng::AppOpenAds& ads = eng::AppOpenAds::Current();
  ads.LoadAd();
  ads.SubscribeAppState(this, [this](eng::AppState s) { OnAppStateChanged(s); });
  startupSteps.push_back("AppOpenAds");

  world().app().targetFrameRate = 60;
  startupSteps.push_back("FrameRate60");
  return true;
}

void MainManager::In_Main() {
  SetState(State::Main);
  if (UiResource::ins) UiResource::ins->onOpenShop = [] {
    if (GameSystem::ins) GameSystem::ins->PopUp_OpenShop();
  };
  // SetState has just moved the old state into preState, so coming back from a level reads
  // PlayGame here. A call made while already in Main matches no case and brings nothing in.
  switch (preState) {
    case State::Init:
      if (UiMain::ins) UiMain::ins->BringIn();
      if (UiResource::ins) UiResource::ins->BringIn();
      if (LevelMap::main) {
        // The map is initialised only on this first entry; the later returns just play it.
        LevelMap::main->Init();
        LevelMap::main->Play();
      }
      PlayLobbyMusic(clipBgmMain);
      TellLostSave();
      break;
    case State::PlayGame:
      StartRoutine(Run_MainFromPlayGameCo(), "Run_MainFromPlayGameCo");
      break;
    case State::Inventory:
      if (UiMain::ins) UiMain::ins->BringIn();
      PlayLobbyMusic(clipBgmMain);
      if (LevelMap::main) LevelMap::main->Play();
      break;
    case State::Upgrade:
      Run_MainFromUpgrade();
      break;
    default:
      break;
  }
}

void MainManager::In_PlayGame(int stageIdx) {
  // The stage is stored whatever the state, but the level opens only from Main, so a second call
  // while one is loading starts no second routine.
  GameSetting::SetStageIdx(stageIdx);
  if (curState != State::Main) return;
  SetState(State::PlayGame);
  StartRoutine(Run_LoadingGameCo(), "Run_LoadingGameCo");
}

eng::Routine MainManager::Run_LoadingGameCo() {
  eng::ScopeExit lower([this] { SetLoading(false); });
  SetLoading(true);
  // The heart is spent before the scene loads, and nothing in this routine asks whether the player
  // has one. That check belongs before In_PlayGame, as in PlayAfterLevel.
  if (GameSystem::ins) GameSystem::ins->UseLive();
  if (UiResource::ins) UiResource::ins->ChangedHeart();

  if (UiLevelInfo::ins && UiLevelInfo::ins->isOpen()) {
    UiLevelInfo::ins->DissMiss();
    // Gives the stage popup time to close before the curtain comes in; with no popup open there is
    // no delay.
    co_await eng::WaitSeconds{0.5f};
  }
  if (UiLevelInfo::ins) UiLevelInfo::ins->lastShowStage = -1;
  if (UILoading::ins) UILoading::ins->BringIn();
  if (PSoundManager::ins) PSoundManager::ins->FadeOutBgm();

  // The map and the lobby's bars are taken away only once no UI animation is counted, so they do
  // not vanish while the curtain is still moving.
  co_await eng::WaitWhile{[] { return UiSystem::uiAnimationA > 0; }};

  if (UnitManager::ins) UnitManager::ins->ClearBoss();
  if (GameMap::ins) GameMap::ins->Hide();
  if (UiMain::ins) UiMain::ins->DissMiss();
  if (UiResource::ins) UiResource::ins->DissMiss();

  // The load is polled frame by frame, because ending the routine right after the request would
  // lower the loading flag before the level is there.
  eng::AsyncOperation load = SceneLoader::LoadSceneAddtiveAsync("MainScene", "Game");
  while (!load.isDone()) co_await eng::NextFrame{};
}

eng::Routine MainManager::Run_MainFromPlayGameCo() {
  {
    // The guard's block ends before the switch, so the flag is lowered first and a follow-up
    // routine can raise it for itself.
    eng::ScopeExit lower([this] { SetLoading(false); });
    SetLoading(true);
    // The back-key event points at the level's GameManager, so it is removed while that object
    // still exists, ahead of the scene's unload.
    if (GameManager::ins) GameManager::ins->RevBackKeyA();
    if (UiResource::ins) UiResource::ins->BringIn();
    if (GameMap::ins) GameMap::ins->Show();
    if (UiMain::ins) UiMain::ins->BringIn();

    world().scenes().UnloadScene("Game");
    if (UnitManager::ins) {
      UnitManager::ins->ClearBoss();
      UnitManager::ins->KillCostumeChangedHero();
    }
    // Follows the unload, so that what only the level was using can be released.
    co_await world().resources().UnloadUnused();

    int w = GameMap::WorldOfLastStage();
    // Progress in the level may have moved the last stage into another world; the map is changed
    // only when its index differs.
    if (GameMap::ins && w != GameMap::ins->index) GameMap::ins->ChangeWorld(w);
  }

  // In_Main has already set the state to Main, so In_Upgrade and In_PlayGame pass their own state
  // checks. With TryAgain the state goes PlayGame, Main and PlayGame again, with a fresh entry
  // check in between.
  switch (inMainAfter) {
    case Result::GoToUpgrade:
      In_Upgrade();
      break;
    case Result::Next:
      co_await PlayAfterLevel(ItemStage::GetNextStage(GameSetting::selectedStageIdxA()));
      break;
    case Result::TryAgain:
      co_await PlayAfterLevel(GameSetting::selectedStageIdxA());
      break;
    default:
      co_await StayOnMap();
      break;
  }
}

void MainManager::TellLostSave() {
  // Said once: the flags live only in memory, and the damaged file stays beside the save.
  if (!UserData::data || !panelMsg) return;
  UserData& u = *UserData::data;
  if (!u.lostSaveOnLoad && !u.loadedFromBackup) return;
  // The lost save takes precedence if both flags are set. Both are then cleared, so the other
  // message does not follow later.
  const std::string& text = u.lostSaveOnLoad ? Msg::SAVE_LOST_NEW_GAME() : Msg::SAVE_FROM_BACKUP();
  u.lostSaveOnLoad = false;
  u.loadedFromBackup = false;
  UiMsg::Create_BringIn(PopupType::Yes, text, *panelMsg, {}, tnMsgParent.get());
}

eng::Routine MainManager::PlayAfterLevel(int stageIdx) {
  // The same entry check as the stage-info popup's Play: without it a replay could spend
  // a heart the player does not have.
  Result check = GameSystem::ins ? GameSystem::ins->CheckToPlay(stageIdx) : Result::Fail;
  if (check == Result::Success) {
    In_PlayGame(stageIdx);
    co_return;
  }
  eng::LogInfo("MainManager: stage {} may not be played after the level: {}", stageIdx, ResultName(check));
  // Finishes only when the UI no longer blocks, so the refusal's message opens over a map that is
  // already in view.
  co_await StayOnMap();
  if (panelMsg) UiMsg::Create_BringIn(PopupType::Yes, check, *panelMsg, {}, tnMsgParent.get());
}

eng::Routine MainManager::StayOnMap() {
  PlayLobbyMusic(clipBgmMain);
  if (LevelMap::main) LevelMap::main->Play();
  if (UILoading::ins) UILoading::ins->DissMiss();
  co_await eng::WaitWhile{[] { return UiSystem::IsUiBlock(); }};
}

void MainManager::In_Upgrade() {
  if (curState != State::Main) return;
  SetState(State::Upgrade);
  StartRoutine(Run_PrepareUpgradeCo(), "Run_PrepareUpgradeCo");
}

eng::Routine MainManager::Run_PrepareUpgradeCo() {
  eng::ScopeExit lower([this] { SetLoading(false); });
  SetLoading(true);
  SceneLoader::LoadSceneAddtive("Main", "Upgrade");
  co_await eng::EndOfFrame{};
  // Looked up only after the frame's end, and made active only if it has loaded by then; otherwise
  // the active scene stays as it was.
  if (eng::Scene* upgrade = world().scenes().GetSceneByName("Upgrade"); upgrade && upgrade->isLoaded)
    world().scenes().SetActiveScene(upgrade);
  // The lobby is hidden, not unloaded, so Run_MainFromUpgrade can simply show it again.
  if (GameMap::ins) GameMap::ins->Hide();
  if (UiMain::ins) UiMain::ins->DissMiss();
  co_await eng::NextFrame{};
}

void MainManager::Run_MainFromUpgrade() {
  // Everything here happens in one call without a wait, so a plain pair of SetLoading calls does
  // the work of the routines' guard.
  SetLoading(true);
  PlayLobbyMusic(clipBgmMain);
  world().scenes().UnloadScene("Upgrade");
  // Run_PrepareUpgradeCo made the upgrade scene active, so the lobby has to be made active again.
  if (eng::Scene* lobby = world().scenes().GetSceneByName("Main")) world().scenes().SetActiveScene(lobby);
  if (GameMap::ins) GameMap::ins->Show();
  if (UiMain::ins) UiMain::ins->BringIn();
  if (LevelMap::main) LevelMap::main->Play();
  SetLoading(false);
}

void MainManager::In_HeroInventory() {
  if (curState != State::Main) return;
  SetState(State::Inventory);
  if (UnitManager::ins) UnitManager::ins->CalcUnitAbility();
  if (UiMain::ins) UiMain::ins->DissMiss();
  // Closing the bag enters In_Main with Inventory as preState, which brings back the main screen,
  // the lobby music and the map.
  if (UiInventory::ins) UiInventory::ins->BringIn([] {
    if (MainManager::ins) MainManager::ins->In_Main();
  });
  PlayLobbyMusic(clipBgmInventory);
}

void MainManager::OpenInventoryByUiLevelInfo() { StartRoutine(OpenInventoryCo(), "OpenInventoryByUiLevelInfo"); }

eng::Routine MainManager::OpenInventoryCo() {
  {
    eng::ScopeExit lower([this] { SetLoading(false); });
    SetLoading(true);
    if (UiLevelInfo::ins) UiLevelInfo::ins->DissMiss();
    co_await eng::WaitWhile{[] { return UiSystem::IsUiBlock(); }};
  }
  // The state is tested only now, inside the call, so if the lobby left Main during the wait the
  // bag does not open. The guard above has already lowered the flag.
  In_HeroInventory();
}

// Ranking and achievements have no screens yet. Raising the loading flag here, as the
// first edition did, left every touch blocked until the next scene change.
void MainManager::In_Rank() {
  if (curState == State::Main) ShowNotYet();
}

void MainManager::In_Achieve() {
  if (curState == State::Main) ShowNotYet();
}

void MainManager::ShowNotYet() {
  if (!UiToast::ins) return;
  UiToast::ins->Init(Msg::COMING_SOON());
  UiToast::ins->BringIn();
}

void MainManager::ReStartGame() {
  auto kill = [this](auto& ref) {
    // Destroyed at once, not at the end of the frame, so the references are meant to be empty when
    // the reloaded lobby's StartUp tests them and makes new services. An empty reference is
    // skipped.
    if (ref) world().DestroyImmediate(&ref->gameObject());
  };
  kill(GameSystem::ins);
  kill(SuperHolder::ins);
  kill(PBackKeyManager::ins);
  kill(SaveManager::ins);
  kill(UnitManager::ins);
  kill(Timer::ins);
  kill(PSoundManager::ins);
  kill(LiveSystemAssistant::ins);
  // Comes last: the new lobby's start-up must not meet the old services.
  world().scenes().LoadScene("Main", eng::LoadSceneMode::Single);
}

void MainManager::ShowOpenAd() { eng::AppOpenAds::Current().ShowAdIfAvailable(); }

void MainManager::OnAppStateChanged(eng::AppState state) {
  eng::LogInfo("App State is {}", eng::AppStateName(state));
}

}  // namespace game
