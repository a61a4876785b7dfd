/*
 * Fits the board camera to the screen in one go. LateUpdate waits for the session to be playing,
 * applies what Calculate worked out and destroys the component, so later screen changes are not
 * followed.
 */
#include "game/session/FieldCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/FieldAssistant.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>

namespace game {

void FieldCam::Calculate(float w, float h, int boardWidth, int boardHeight) {
  screenX = w;
  screenY = h;
  rateBase = baseX / baseY;
  rateScreen = w / h;
  rateW = rateScreen / rateBase;
  intervalH_W = h / w;
  // Held at 1 on screens wider than the reference shape, so the row allowance never drops below
  // blockSizeRateY.
  rateH = std::max(1.0f, intervalH_W / (baseY / baseX));
  calcMaxBlockSizeX = rateW * blockSizeRateX;
  calcMaxBlockSizeY = blockSizeRateY * rateH;
  toShowBlockX = float(boardWidth);
  toShowBlockY = float(boardHeight);
  toShowBlockRateX = toShowBlockX / calcMaxBlockSizeX;
  toShowBlockRateY = toShowBlockY / calcMaxBlockSizeY;
  // A tie goes to the height.
  finalOthSize = 5 * (toShowBlockRateX > toShowBlockRateY ? toShowBlockRateX : toShowBlockRateY);
  cameraY = offsetY * finalOthSize / (5 * rateH);
}

void FieldCam::LateUpdate() {
  if (!SessionAssistant::main || !SessionAssistant::main->isPlaying) return;
  const int width = FieldAssistant::width(), height = FieldAssistant::height();
  if (cam && width > 0 && height > 0) {
    Calculate(cam->pixelWidth(), cam->pixelHeight(), width, height);
    cam->orthographicSize = finalOthSize;
    cam->transform().SetPosition({0, cameraY, -10});
  }
  world().Destroy(this);
}

}  // namespace game
