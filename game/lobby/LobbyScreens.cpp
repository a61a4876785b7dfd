/*
 * Brings in the upgrade scene behind a loading state and returns to the main scene on the back
 * key.
 */
#include "engine/core/World.h"
#include "game/app/MainManager.h"
#include "game/app/SceneLoader.h"
#include "game/app/UILoading.h"
#include "game/lobby/UpgradeManager.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/UiSystem.h"

namespace game {

eng::Ref<UpgradeManager> UpgradeManager::ins;

void UpgradeManager::Awake() {
  ins = this;
  // The upgrade scene cannot run by itself.
  if (SceneLoader::preScene != "Main") world().scenes().LoadScene("Main", eng::LoadSceneMode::Single);
}

void UpgradeManager::Start() {
  if (PBackKeyManager::ins) PBackKeyManager::ins->AddEvent(BackEvent::Of(this, &UpgradeManager::OnUiBack));
  StartRoutine(In_Center(), "In_Center");
}

eng::Routine UpgradeManager::In_Center() {
  // Lowers the loading state however the routine ends, even if it is dropped while waiting for the
  // UI block to clear.
  eng::ScopeExit lower([this] { SetLoading(false); });
  SetLoading(true);
  co_await eng::NextFrame{};
  if (UILoading::ins) UILoading::ins->DissMiss();
  co_await eng::WaitWhile{[] { return UiSystem::IsUiBlock(); }};
}

void UpgradeManager::OnUiBack() {
  // Takes off the handler that Start added before leaving, so it can't answer another back press.
  if (PBackKeyManager::ins) PBackKeyManager::ins->RevEvent(BackEvent::Of(this, &UpgradeManager::OnUiBack));
  if (MainManager::ins) MainManager::ins->In_Main();
}

}  // namespace game
