/*
 * Builds the shared asset holder from its template on demand and hands out copies of the level
 * button it carries. Create returns the holder already in the static ref while that is set, so
 * repeated calls add no second one.
 */
#include "game/ui/SuperHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/ui/Util.h"

namespace game {

eng::Ref<SuperHolder> SuperHolder::ins;

SuperHolder* SuperHolder::Create() {
  if (ins) return ins.get();
  eng::World& world = *eng::World::Current();
  eng::GameObject* go = world.resources().Instantiate(kTemplate);
  SuperHolder* holder = go ? go->GetComponent<SuperHolder>() : nullptr;
  if (!holder) {
    eng::LogError("Qel SuperHolder: the template \"{}\" has no SuperHolder", kTemplate);
    // A copy without the component would otherwise stay in the scene.
    if (go) world.DestroyImmediate(go);
    return nullptr;
  }
  ins = holder;
  return holder;
}

eng::GameObject* SuperHolder::GetLevelButton(eng::Transform* parent) const {
  if (!levelButton) {
    eng::LogError("Qel SuperHolder: no level button template");
    return nullptr;
  }
  return Util::Instantiate(levelButton, parent);
}

}  // namespace game
