#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace game {

// The UI camera, for screens that convert positions through it.
class UiCam : public eng::Component {
 public:
  static eng::Ref<UiCam> ins;

  eng::Ref<eng::Transform> tn;
  eng::Ref<eng::Camera> cam;
  // The camera the widget dispatcher hit-tests through (the same camera, sending events).
  eng::Ref<eng::Camera> uiCamera;

  // Whether a ray from the UI camera through the screen point hits any collider.
  static bool IsThereUI(eng::Vector2 screen);

 protected:
  void Awake() override;
};

// The lobby's UI root: the parent under which the purchase service opens message boxes.
class UiRootMain : public eng::Component {
 public:
  static eng::Ref<UiRootMain> ins;

 protected:
  void Awake() override;
};

}  // namespace game
