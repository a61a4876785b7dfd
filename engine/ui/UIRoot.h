#pragma once

#include "engine/core/Component.h"

#include <string>

namespace eng {

class Camera;
class GameObject;
class World;

// The top of a widget tree: one virtual pixel is one unit under it, and its camera shows
// the fixed 720 x 1280 screen with the root's origin at the centre.
class UIRoot : public ClonableComponent<UIRoot> {
 public:
  static constexpr int kUiLayer = 5;
  int manualWidth = 720;
  int manualHeight = 1280;

  // A root object with a panel, and a child "Camera" that draws and sends events for
  // the UI layer at the given camera depth.
  static UIRoot* Create(World& world, const std::string& name = "UI Root", float cameraDepth = 10);
  Camera* camera() const;
};

}  // namespace eng
