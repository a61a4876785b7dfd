/*
 * Polls each frame until the lobby is at rest, then opens one level through MainManager and
 * destroys its own object. Before opening, the level number must be found both in the stage table
 * and in Level::all.
 */
#include "game/app/LevelShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/app/MainManager.h"
#include "game/data/ItemStage.h"
#include "game/player/UserData.h"
#include "game/session/Level.h"
#include "game/ui/UiSystem.h"

namespace game {

LevelShortcut* LevelShortcut::Create(eng::World& world, int level) {
  eng::GameObject* go = world.CreateObject("LevelShortcut");
  world.DontDestroyOnLoad(go);
  auto* shortcut = go->AddComponent<LevelShortcut>();
  shortcut->level = level;
  return shortcut;
}

void LevelShortcut::Update() {
  if (started) return;
  bool up = MainManager::ins && MainManager::ins->curState == MainManager::State::Main && UserData::data &&
            UiSystem::loading == 0 && UiSystem::uiAnimationA == 0;
  if (!up) return;
  // Set before the checks, because a bad level leaves this object alive and would otherwise be
  // reported again on each later frame.
  started = true;
  const ItemStage* row = ItemStage::GetByLevel(level);
  auto profile = Level::all.find(level);
  if (!row || profile == Level::all.end() || !profile->second) {
    // Stage indices start from an offset, so subtracting CodeOfLevel(0) turns the last index into
    // a level count; without stages it prints 0.
    eng::LogError("--level {}: there is no such level (the stage table has {} levels)", level,
                  ItemStage::lastStageIndx() > 0 ? ItemStage::lastStageIndx() - ItemStage::CodeOfLevel(0) : 0);
    world().app().Quit(kBadLevelExit);
    return;
  }
  eng::LogInfo("--level {}: opening stage {}", level, row->istageindex);
  if (openOnRecord) UserData::data->lastStage = row->istageindex;
  MainManager::ins->In_PlayGame(row->istageindex);
  world().Destroy(&gameObject());
}

}  // namespace game
