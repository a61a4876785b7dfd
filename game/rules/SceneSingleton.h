#pragma once

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <utility>

namespace game {

// Makes the object `name` with the service component in the current world, once;
// the handle reads empty again when the object is gone.
template <class T, class... Args>
T* CreateSceneSingleton(eng::Ref<T>& ins, const char* name, bool keepAcrossLoads, Args&&... args) {
  if (ins) return ins.get();
  eng::World* world = eng::World::Current();
  if (!world) {
    eng::LogError("{}.Create: no world is running", name);
    return nullptr;
  }
  eng::GameObject* go = world->CreateObject(name);
  if (keepAcrossLoads) world->DontDestroyOnLoad(go);
  ins = go->AddComponent<T>(std::forward<Args>(args)...);
  return ins.get();
}

}  // namespace game
