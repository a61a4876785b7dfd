/*
 * Shows one world of the stage map at a time by copying its template under this object. Init picks
 * the world from the player's last stage unless given an index; ChangeWorld swaps the copy and
 * then restarts the level map.
 */
#include "game/lobby/GameMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/lobby/LevelMap.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/ui/Util.h"

namespace game {

eng::Ref<GameMap> GameMap::ins;

int GameMap::WorldOfLevel(int level) {
  // Counting down finds the highest world whose lower bound the level passes: 75 gives 0, 76 gives
  // 1, and levels above 450 all give 6.
  for (int w = kLastWorld; w >= 1; --w)
    if (level > kLevelsPerWorld * w) return w;
  return 0;
}

int GameMap::WorldOfLastStage() {
  int last = UserData::data ? UserData::data->lastStage : 111001;
  return WorldOfLevel(GameSystem::StageIdxToLevel(last));
}

void GameMap::Init() { Init(WorldOfLastStage()); }

void GameMap::Init(int targetIndex) {
  index = targetIndex;
  if (targetIndex < 0 || targetIndex >= int(worlds.size())) {
    eng::LogError("Qel GameMap: no template for world {} ({} worlds)", targetIndex, worlds.size());
    return;
  }
  eng::GameObject* copy = Util::Instantiate(worlds[size_t(targetIndex)], &transform());
  currentWorld = copy;
}

void GameMap::ChangeWorld(int targetIndex) {
  if (targetIndex == index) return;
  // The old copy goes before the new one is made, so two worlds never stand under this object
  // together.
  if (currentWorld) world().DestroyImmediate(currentWorld.get());
  Init(targetIndex);
  if (LevelMap::main) {
    LevelMap::main->Init();
    LevelMap::main->Play();
  }
}

void GameMap::Show() { gameObject().SetActive(true); }
void GameMap::Hide() { gameObject().SetActive(false); }

}  // namespace game
