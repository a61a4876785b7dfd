#include "game/battle/AutoCore.h"

#include "game/app/GameManager.h"
#include "game/battle/BattleHooks.h"
#include "game/lobby/UiResource.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/session/SessionAssistant.h"

namespace game {

eng::Ref<AutoCore> AutoCore::ins;

bool BattleHooks::IsAutoPlaying() const { return AutoCore::ins && AutoCore::ins->isPlaying(); }

void AutoCore::ToggleAuto() {
  if (isPlaying_) {
    if (routine_.IsRunning()) StopRoutine(routine_);
    isPlaying_ = false;
  } else if (!UserData::data || UserData::data->cash() <= 0) {
    // No diamond: the pause and the shop, auto play stays off.
    if (GameManager::ins) GameManager::ins->OnBack();
    if (GameSystem::ins) GameSystem::ins->PopUp_OpenShop();
  } else {
    // Paid now; the record keeps it with the next save.
    UserData::data->cash(UserData::data->cash() - 1);
    if (UiResource::ins) UiResource::ins->ChangedDiamond();
    isPlaying_ = true;
    if (SessionAssistant::main) routine_ = StartRoutine(SessionAssistant::main->AutoRoutineA(), "AutoRoutineA");
  }
  Changed();
}

void AutoCore::Stop() {
  isPlaying_ = false;
  if (routine_.IsRunning()) StopRoutine(routine_);
  Changed();
}

}  // namespace game
