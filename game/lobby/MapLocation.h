#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LevelMap;

// One piece of the map's strip: its art, two joints where its neighbours attach, and a
// slot per level under its child "Buttons". A location that shows spawns its neighbours;
// one that is well off the screen removes itself.
class MapLocation : public eng::Component {
 public:
  eng::Ref<eng::Transform> nextLocationConnector;
  eng::Ref<eng::Transform> previousLocationConnector;
  int number = 0;
  eng::Ref<MapLocation> nextLocation;
  eng::Ref<MapLocation> previousLocation;
  eng::Ref<LevelMap> map;

  int GetLevelCount() const;
  void CreateButtons();
  void OnPositionChanged();
  void ApplyBackground();

  // A link counts only while its location lives and is not on its way out.
  static bool Alive(const eng::Ref<MapLocation>& link);

 protected:
  void Start() override;
};

}  // namespace game
