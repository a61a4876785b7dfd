#include "engine/core/World.h"
#include "game/app/MainManager.h"
#include "game/app/SceneLoader.h"
#include "game/app/UILoading.h"
#include "game/lobby/UiLevelInfo.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiResource.h"
#include "game/lobby/UpgradeManager.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/ui/PBackKeyManager.h"
#include "game/ui/UiSystem.h"

namespace game {

eng::Ref<UiResource> UiResource::ins;
eng::Ref<UiMain> UiMain::ins;
eng::Ref<UiLevelInfo> UiLevelInfo::ins;
eng::Ref<UpgradeManager> UpgradeManager::ins;

void UiMain::OnUiUpgrade() {
  if (MainManager::ins) MainManager::ins->In_Upgrade();
}
void UiMain::OnUi_OpenHeroInventory() {
  if (MainManager::ins) MainManager::ins->In_HeroInventory();
}
void UiMain::OnUiRanking() {
  if (MainManager::ins) MainManager::ins->In_Rank();
}
void UiMain::OnUiAchieve() {
  if (MainManager::ins) MainManager::ins->In_Achieve();
}

void UiLevelInfo::OnBtnPlay() {
  GameSetting::SetLevel(level);
  int stage = GameSetting::selectedStageIdxA();
  Result check = GameSystem::ins ? GameSystem::ins->CheckToPlay(stage) : Result::Fail;
  if (check == Result::Success) {
    if (MainManager::ins) MainManager::ins->In_PlayGame(stage);
    return;
  }
  if (onRefused) onRefused(check);
}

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
  eng::ScopeExit lower([this] { SetLoading(false); });
  SetLoading(true);
  co_await eng::NextFrame{};
  if (UILoading::ins) UILoading::ins->DissMiss();
  co_await eng::WaitWhile{[] { return UiSystem::IsUiBlock(); }};
}

void UpgradeManager::OnUiBack() {
  if (PBackKeyManager::ins) PBackKeyManager::ins->RevEvent(BackEvent::Of(this, &UpgradeManager::OnUiBack));
  if (MainManager::ins) MainManager::ins->In_Main();
}

}  // namespace game
