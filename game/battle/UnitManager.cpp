#include "game/battle/UnitManager.h"

#include "game/data/ItemStage.h"
#include "game/player/UserData.h"
#include "game/rules/SceneSingleton.h"

namespace game {

int BattleUnit::actionCount = 0;
eng::Ref<UnitManager> UnitManager::ins;

UnitManager* UnitManager::Create() { return CreateSceneSingleton(ins, "UnitManager", false); }

void UnitManager::SetBoss(int level) {
  lastLoadLevel = level;
  enemies_ = ItemStage::GetBossList(level);
}

void UnitManager::InitA() { fightingCharIdx = UserData::data ? UserData::data->leaderHero : 1; }

}  // namespace game
