#pragma once

#include "engine/core/Component.h"
#include "game/session/LevelProfile.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Transform;
class World;
}  // namespace eng

namespace game {

// One level's layout on an object of the lobby scene. When it wakes it registers its
// profile under its position among its siblings plus 1 and removes its object.
class Level : public eng::Component {
 public:
  // Level number -> profile; the first profile registered under a number keeps it.
  static std::map<int, std::shared_ptr<LevelProfile>> all;

  // Null for a layout that failed to load: the object keeps its place, the number stays free.
  std::shared_ptr<LevelProfile> profile;

  // Makes LevelProfile::main the level and opens its stage info; ignored while a page
  // animates or when the level is unknown.
  static void LoadLevel(int level);
  // Makes LevelProfile::main the level; false (logged) for an unregistered number.
  static bool SetLevelA(int level);

  // Reads every layout under <assets>/levels into one "Level" child per number (1 up to
  // the highest file) under parent, in order. A missing or broken file keeps its place
  // with no profile. Returns one message per fault, naming file, key and cell.
  static std::vector<std::string> BuildLevelObjects(eng::World& world, eng::Transform& parent);
  static void ResetAll();

 protected:
  void Awake() override;
};

}  // namespace game
