#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

#include <vector>

namespace game {

// The holder of the shown world of the stage map (75 levels a world): a copy of the
// world's template, which carries its own level map, camera and locations.
class GameMap : public eng::Component {
 public:
  static constexpr int kLevelsPerWorld = 75;
  static constexpr int kLastWorld = 6;
  static eng::Ref<GameMap> ins;

  int index = -1;
  std::vector<eng::TemplateRef> worlds;
  eng::Ref<eng::GameObject> currentWorld;

  // The world of a level: the highest w from 6 down to 1 with level > 75 w, else 0.
  static int WorldOfLevel(int level);
  // The world of the player's last open stage.
  static int WorldOfLastStage();

  void Init();
  void Init(int targetIndex);
  void ChangeWorld(int targetIndex);
  void Show();
  void Hide();

 protected:
  void Awake() override { ins = this; }
};

}  // namespace game
