#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The scrolling map of one world. A placeholder for now: it counts what the lobby asks
// of it, so the scene flow can be driven and checked before the map is built.
class LevelMap : public eng::Component {
 public:
  static eng::Ref<LevelMap> main;

  bool ready = false;
  int initCount = 0;
  int playCount = 0;
  int parameterUpdates = 0;

  // One-time set-up.
  void Init();
  void UpdateMapParameters() { ++parameterUpdates; }
  // Shows the map at the last open stage.
  void Play() { ++playCount; }

 protected:
  void Awake() override { main = this; }
};

}  // namespace game
