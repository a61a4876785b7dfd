#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace eng {
class Animation;
}  // namespace eng

namespace game {

// Sets the speed and starting point of its object's default clip, so copies of one template
// do not move in step; with realTimeScale the clip also runs through a pause.
class AnimationSpeed : public eng::Component {
 public:
  float speed = 1;
  float offset = 0;  // a share of the clip's length
  bool realTimeScale = false;
  eng::Ref<eng::Animation> anim;
  std::string state;  // the default clip's name

  // Applies speed and offset to the default clip; safe to call again once they change.
  void Apply();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
