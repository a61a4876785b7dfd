#include "game/lobby/GameMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/lobby/LevelMap.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"

#include <string>

namespace game {

eng::Ref<GameMap> GameMap::ins;
eng::Ref<LevelMap> LevelMap::main;

void LevelMap::Init() {
  if (ready) return;
  UpdateMapParameters();
  ++initCount;
  ready = true;
}

int GameMap::WorldOfLevel(int level) {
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
  eng::GameObject* world = this->world().CreateObject("World" + std::to_string(targetIndex), &transform());
  world->AddComponent<LevelMap>();
  currentWorld = world;
}

void GameMap::ChangeWorld(int targetIndex) {
  if (targetIndex == index) return;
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
