/*
 * Finds a world's cameras and copies one camera's settings and pose into a CameraView, the plain
 * value that does the projection arithmetic. The conversion helpers in the header call View() anew
 * each time, so they follow the transform as it stands at that moment.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

namespace eng {

std::vector<Camera*> Camera::AllCameras(const World& world) {
  std::vector<Camera*> out;
  for (Camera* c : world.FindObjectsOfType<Camera>())
    if (c->enabled()) out.push_back(c);
  // Stable, so cameras of equal depth keep the order the world returned them in.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::main() {
  World* w = World::Current();
  if (!w) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : w->FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    // Kept as the fallback while the search goes on, since a tagged camera may come later.
    if (!first) first = c;
  }
  return first;
}

CameraView Camera::View() const {
  CameraView v;
  v.orthographic = orthographic;
  v.orthographicSize = orthographicSize;
  v.fieldOfView = fieldOfView;
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  v.viewport = rect;
  v.targetWidth = float(Screen::width);
  v.targetHeight = float(Screen::height);
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.cullingMask = cullingMask;
  v.depth = depth;
  return v;
}

}  // namespace eng
