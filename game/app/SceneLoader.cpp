/*
 * Tracks the current and previous scene names in two static strings and starts additive loads in
 * the current world. ChangedScene shifts the names along, while the two loads take both from the
 * caller.
 */
#include "game/app/SceneLoader.h"

#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/app/MainManager.h"

namespace game {

std::string SceneLoader::preScene;
std::string SceneLoader::curScene;

namespace {
const eng::StaticReset kReset(&SceneLoader::Reset);
}  // namespace

void SceneLoader::ChangedScene(const std::string& next) {
  // The old name must be copied before the next line overwrites it.
  preScene = curScene;
  curScene = next;
}

void SceneLoader::Reset() {
  preScene.clear();
  curScene.clear();
}

eng::AsyncOperation SceneLoader::LoadSceneAddtiveAsync(const std::string& from, const std::string& to) {
  // The names are recorded before the world is looked up, so they stay changed even when no world
  // exists and nothing loads.
  preScene = from;
  curScene = to;
  if (MainManager::ins) MainManager::ins->ShowOpenAd();
  eng::World* world = eng::World::Current();
  if (!world) {
    eng::LogError("SceneLoader: no world to load \"{}\" into", to);
    return {};
  }
  return world->scenes().LoadSceneAsync(to, eng::LoadSceneMode::Additive);
}

eng::Scene* SceneLoader::LoadSceneAddtive(const std::string& from, const std::string& to) {
  preScene = from;
  curScene = to;
  eng::World* world = eng::World::Current();
  if (!world) {
    eng::LogError("SceneLoader: no world to load \"{}\" into", to);
    return nullptr;
  }
  return world->scenes().LoadScene(to, eng::LoadSceneMode::Additive);
}

}  // namespace game
