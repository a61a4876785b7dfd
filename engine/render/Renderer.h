#pragma once

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace eng {

class Camera;
class RenderSystem;

// What a renderer needs while one camera draws.
struct DrawContext {
  RenderSystem& system;
  const Camera& camera;
  const CameraView& view;
  float cameraOrder = 0;

  // World position to target pixels (y down).
  Vec2 ToPixels(Vec3 world) const;
  // Distance in front of the camera, for sorting far to near.
  float Distance(Vec3 world) const;
  // Pixels per world unit at a point (for widths given in world units).
  float PixelsPerUnit(Vec3 world) const;
  void Submit(DrawItem item) const;
};

// Base of everything that draws: sprites, text meshes, lines, particles, meshes, widgets.
// Items of a camera sort by the first material's render queue, then sorting layer, then
// order in layer, then distance.
class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // Shared materials; the first decides the render queue (none: the default queue).
  std::vector<MaterialHandle> materials;

  Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
  int RenderQueue() const {
    Material* m = material();
    return m ? m->renderQueue : kDefaultRenderQueue;
  }

  virtual void Draw(const DrawContext& ctx) = 0;

 protected:
  // An item with this renderer's sort keys filled in.
  DrawItem NewItem(const DrawContext& ctx, Vec3 at) const;
};

}  // namespace eng
