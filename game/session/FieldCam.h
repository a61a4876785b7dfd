#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

// Sizes and places the board camera once per level so the whole board fits the screen,
// whatever its shape, then removes itself.
class FieldCam : public eng::Component {
 public:
  // The reference screen shape, and how many cells fit across and down on it.
  float baseX = 10;
  float baseY = 16;
  float blockSizeRateX = 8.5f;
  float blockSizeRateY = 8.5f;
  // The camera's upward shift, in orthographic sizes at the reference shape.
  float offsetY = 1.85f;
  eng::Ref<eng::Camera> cam;

  // What the fit works out, kept for inspection.
  float screenX = 0, screenY = 0;
  float rateBase = 0, rateScreen = 0;
  float rateW = 0, rateH = 0;
  float calcMaxBlockSizeX = 0, calcMaxBlockSizeY = 0;
  float toShowBlockX = 0, toShowBlockY = 0;
  float toShowBlockRateX = 0, toShowBlockRateY = 0;
  float intervalH_W = 0;
  float finalOthSize = 0;
  float cameraY = 0;

  // Works the fit out for a screen of w x h pixels and a board of the given cells.
  void Calculate(float w, float h, int boardWidth, int boardHeight);

 protected:
  void LateUpdate() override;
};

}  // namespace game
