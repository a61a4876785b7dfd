#pragma once

#include "engine/core/Component.h"

namespace eng {
class World;
}

namespace game {

// Opens one level straight from start-up, as a tap on its stage and Play would, once the
// lobby is up and at rest: the command line's --level, for testing. It lives across scene
// loads until it has done so; an unknown level ends the run with exit code 2.
class LevelShortcut : public eng::Component {
 public:
  static constexpr int kBadLevelExit = 2;
  int level = 0;
  bool started = false;
  // The record opens the level first: a bot's record of its own, which is never saved.
  bool openOnRecord = false;

  static LevelShortcut* Create(eng::World& world, int level);

 protected:
  void Update() override;
};

}  // namespace game
