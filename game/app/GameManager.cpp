#include "game/app/GameManager.h"

#include "engine/core/World.h"
#include "game/app/MainManager.h"
#include "game/app/SceneLoader.h"
#include "game/app/UILoading.h"
#include "game/board/Utils.h"
#include "game/rules/GameSetting.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/UiSystem.h"

namespace game {

eng::Ref<GameManager> GameManager::ins;

void GameManager::Awake() {
  ins = this;
  // Every try of a level rolls the same, whatever the lobby drew before.
  world().SeedGameplayForLevel(GameSetting::selectedLevel());
  SceneLoader::ChangedScene("Game");
}

void GameManager::In_Init() {
  // Opened without the lobby: the lobby comes first.
  if (SceneLoader::preScene.empty()) {
    world().scenes().LoadScene("Main", eng::LoadSceneMode::Single);
    return;
  }
  StartRoutine(Run_InitCo(), "Run_InitCo");
}

eng::Routine GameManager::Run_InitCo() {
  eng::ScopeExit lower([this] { SetLoading(false); });
  SetLoading(true);
  if (eng::Scene* game = world().scenes().GetSceneByName("Game")) world().scenes().SetActiveScene(game);
  Utils::waitingStatus = "Making World";
  co_await eng::WaitSeconds{0.1f};
  Utils::waitingStatus = "Making Heroes";
  co_await eng::WaitSeconds{0.1f};
  if (PBackKeyManager::ins) PBackKeyManager::ins->AddEvent(BackEvent::Of(this, &GameManager::OnBack));
  if (UILoading::ins) UILoading::ins->DissMiss();
}

void GameManager::OnBack() { Quit(Result::GoToWorld); }

void GameManager::RevBackKeyA() {
  if (PBackKeyManager::ins) PBackKeyManager::ins->RevEvent(BackEvent::Of(this, &GameManager::OnBack));
}

void GameManager::Quit(Result order) {
  if (quitting_) return;
  quitting_ = true;
  StartRoutine(QuitRoutine(order), "QuitRoutine");
}

eng::Routine GameManager::QuitRoutine(Result order) {
  {
    eng::ScopeExit lower([this] { SetLoading(false); });
    SetLoading(true);
    if (UILoading::ins) UILoading::ins->BringIn();
    Utils::waitingStatus = "Cleaning";
    co_await eng::WaitWhile{[] { return UiSystem::IsUiBlock(); }};
  }
  if (MainManager::ins) {
    MainManager::ins->inMainAfter = order;
    MainManager::ins->In_Main();
  }
}

}  // namespace game
