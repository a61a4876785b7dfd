#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

// The level's board camera, for the code that turns board positions into screen positions.
class GameCamera : public eng::Component {
 public:
  static eng::Ref<GameCamera> main;

  eng::Ref<eng::Camera> cam;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
