/*
 * Takes the level scene from set-up to exit. Start leads through In_Init to the Run_InitCo
 * routine, which brings the services up in a fixed order, notes each step in setupSteps and ends
 * by starting the board. A pause freezes time through timeHandler and opens the pause popup, whose
 * answer comes back to OnPause_Selected and either resumes play or leaves the level. The way out
 * leaves an order in MainManager's inMainAfter, which the lobby reads once it is back in its main
 * state.
 */
#include "game/app/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/app/MainManager.h"
#include "game/app/SceneLoader.h"
#include "game/app/UILoading.h"
#include "game/audio/AudioAssistant.h"
#include "game/audio/PSoundManager.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/UnitManager.h"
#include "game/board/ContentAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Utils.h"
#include "game/data/Timer.h"
#include "game/lobby/UiResource.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/shop/QuorbStoreAssistant.h"
#include "game/session/GameField.h"
#include "game/session/Level.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiMissionDesc.h"
#include "game/session/UiPause.h"
#include "game/ui/Particles.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiSystem.h"

namespace game {

eng::Ref<GameManager> GameManager::ins;

void GameManager::Awake() {
  ins = this;
  timeHandler = TimeHandler::Get(gameObject());
  // Every try of a level rolls the same, whatever the lobby drew before.
  world().SeedGameplayForLevel(GameSetting::selectedLevel());
  SceneLoader::ChangedScene("Game");
}

void GameManager::OnDestroy() {
  Manager::OnDestroy();
  // Clears the reference only while it still points here, so an instance that took it over in its
  // own Awake keeps it.
  if (ins == this) ins.Reset();
}

void GameManager::In_Init() {
  SetState(State::Init);
  // Opened without the lobby: the lobby comes first, and its start-up with it.
  if (SceneLoader::preScene.empty()) {
    eng::LogInfo("GameManager: the level scene was opened without the lobby; loading \"Main\"");
    world().scenes().LoadScene("Main", eng::LoadSceneMode::Single);
    // Run_InitCo has not started at this point, so setupSteps stays empty and curState stays at
    // Init.
    return;
  }
  StartRoutine(Run_InitCo(), "Run_InitCo");
}

eng::Routine GameManager::Run_InitCo() {
  // The guard is a local of the routine, so the flag is lowered at the normal end and also when
  // the routine is destroyed during one of its waits.
  eng::ScopeExit lower([this] { SetLoading(false); });
  // A name is added even where a service's reference was empty and its call was skipped, so the
  // list shows how far the set-up got, not that each call ran.
  auto step = [this](const char* name) { setupSteps.emplace_back(name); };

  SetLoading(true);
  if (eng::Scene* game = world().scenes().GetSceneByName("Game")) world().scenes().SetActiveScene(game);
  Utils::waitingStatus = "Making World";
  step("Making World");
  // Suspends the routine, so frames go on between the new status text and the work that follows.
  co_await eng::WaitSeconds{0.1f};

  Timer::Create();
  step("Timer.Create");
  if (UiPause::ins) UiPause::ins->newStage = true;
  step("UiPause.newStage");
  PSoundManager::Create(0.6f, 1.0f);
  step("PSoundManager.Create");
  ScoreToDamage::Create();
  step("ScoreToDamage.Create");
  ParticleManager::Create();
  step("ParticleManager.Create");
  Utils::waitingStatus = "Making Heroes";
  step("Making Heroes");
  co_await eng::WaitSeconds{0.1f};

  if (UnitManager::ins) {
    UnitManager::ins->InitA();
    UnitManager::ins->CreateUnit();
    UnitManager::ins->BackupCurrentCostume();
  }
  step("UnitManager.InitA");
  step("UnitManager.CreateUnit");
  step("UnitManager.BackupCurrentCostume");
  if (AudioAssistant::main) AudioAssistant::main->Init();
  step("AudioAssistant.Init");
  if (QuorbStoreAssistant::main) QuorbStoreAssistant::main->Init();
  step("QuorbStoreAssistant.Init");
  if (ContentAssistant::main) ContentAssistant::main->Init();
  step("ContentAssistant.Init");
  // Stays registered until RevBackKeyA, which the lobby calls on its return. Both build the event
  // from the same object and method, so the removal names the one added here.
  if (PBackKeyManager::ins) PBackKeyManager::ins->AddEvent(BackEvent::Of(this, &GameManager::OnBack));
  step("BackKey");
  // Turns the chosen stage index into a level number and sets the level before the board starts in
  // the last step.
  Level::SetLevelA(GameSystem::StageIdxToLevel(GameSetting::pSelectStageIdx));
  step("Level.SetLevelA");
  if (FieldAssistant::main) FieldAssistant::main->StartLevelA();
  step("FieldAssistant.StartLevelA");
}

void GameManager::OnBack() {
  if (UiPause::ins && UiPause::ins->isShown()) return;
  if (timeHandler) timeHandler->set_pause(true);
  if (UiResource::ins) UiResource::ins->BringIn();
  // Returns at once with time frozen; the answer arrives later in OnPause_Selected, which decides
  // when time runs again.
  if (UiPause::ins) UiPause::ins->BringInA([this](Result r) { OnPause_Selected(r); });
}

void GameManager::ClosePause() {
  if (UiPause::ins) UiPause::ins->DissMiss();
  if (UiResource::ins) UiResource::ins->DissMiss();
}

void GameManager::OnPause_Selected(Result answer) {
  switch (answer) {
    case Result::TryAgain: {
      // Without the rules service the check counts as Fail, which is neither NoHeart nor Success
      // and so ends in the second refusal below. On a refusal neither ClosePause nor LeaveLevel is
      // reached.
      Result check = GameSystem::ins ? GameSystem::ins->CheckToPlay(GameSetting::pSelectStageIdx) : Result::Fail;
      eng::UIPanel* panel = UiResource::ins ? UiResource::ins->myPanel.get() : nullptr;
      eng::Transform* parent = UiResource::ins ? UiResource::ins->transform().parent() : nullptr;
      if (check == Result::NoHeart) {
        // The shop follows the message whatever its answer; the level stays paused.
        if (panel)
          UiMsg::Create_BringIn(PopupType::Yes, Result::NoHeart, *panel, [](Result) {
            if (GameSystem::ins) GameSystem::ins->PopUp_OpenShop();
          }, parent);
        return;
      }
      if (check != Result::Success) {
        if (panel) UiMsg::Create_BringIn(PopupType::Yes, check, *panel, {}, parent);
        return;
      }
      // Time stays frozen until the level scene is gone and its pause with it.
      ClosePause();
      LeaveLevel(Result::TryAgain);
      return;
    }
    case Result::GoToWorld:
    case Result::GoToUpgrade:
      // Time runs again before these two exits, while TryAgain keeps it frozen.
      if (timeHandler) timeHandler->set_pause(false);
      ClosePause();
      LeaveLevel(answer);
      return;
    default:
      ClosePause();
      // Time is not restarted here, since the popups just dismissed may still block the screen.
      StartRoutine(ResumeAfterPopups(), "GameManager.ResumeAfterPopups");
      return;
  }
}

eng::Routine GameManager::ResumeAfterPopups() {
  while (UiSystem::IsUiBlock()) co_await eng::EndOfFrame{};
  if (timeHandler) timeHandler->set_pause(false);
}

void GameManager::OnApplicationPause(bool paused) {
  // Only the return to the foreground matters; going to the background changes nothing here.
  if (paused) return;
  // Time already frozen means a pause or a popup holds the level: no second pause.
  if (world().time().timeScale == 0) return;
  // With no session in play, or with the mission description open, the app comes back without a
  // pause.
  if (!SessionAssistant::main || !SessionAssistant::main->isPlaying) return;
  if (UiMissionDesc::ins && UiMissionDesc::ins->isOpen()) return;
  OnBack();
}

void GameManager::RevBackKeyA() {
  if (PBackKeyManager::ins) PBackKeyManager::ins->RevEvent(BackEvent::Of(this, &GameManager::OnBack));
}

void GameManager::LeaveLevel(Result order) {
  if (MainManager::ins) MainManager::ins->inMainAfter = order;
  // The session's own quit once it runs; the director's for a scene without one.
  if (SessionAssistant::main) SessionAssistant::main->Quit();
  else Quit(order);
}

void GameManager::Quit(Result order) {
  if (quitting_) return;
  // Never cleared again, so a second call is dropped whatever its order, and a single QuitRoutine
  // runs for this object.
  quitting_ = true;
  StartRoutine(QuitRoutine(order), "QuitRoutine");
}

eng::Routine GameManager::QuitRoutine(Result order) {
  {
    // The guard's block ends before In_Main is called, so this routine's loading flag is down by
    // the time the lobby's return raises its own.
    eng::ScopeExit lower([this] { SetLoading(false); });
    SetLoading(true);
    if (MainManager::ins) MainManager::ins->inMainAfter = order;
    if (GameField::ins) GameField::ins->In_HideA();
    if (UILoading::ins) UILoading::ins->BringIn();
    Utils::waitingStatus = "Cleaning";
    co_await eng::WaitWhile{[] { return UiSystem::IsUiBlock(); }};
  }
  if (MainManager::ins) {
    // Written again after the wait, because a LeaveLevel call in the meantime may have changed it;
    // the order this routine was started with counts.
    MainManager::ins->inMainAfter = order;
    MainManager::ins->In_Main();
  }
}

}  // namespace game
