/*
 * Builds a frame as one draw list and sends it to the attached window or the offscreen surface.
 * RenderFrame passes a DrawContext for each camera to the renderers it sees; they start items with
 * NewItem, which fills the sort keys, and hand them back through Submit. Overlays add theirs last,
 * then the list is sorted and drawn. The list and clear colour stay until the next frame, so
 * DrawLast and SaveScreenshot can repeat the picture.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

namespace eng {

RenderSystem::RenderSystem(int width, int height, std::string assetsRoot, std::string fontRoot)
    : renderer_(width, height), sprites_(std::move(assetsRoot)), text_(std::move(fontRoot)) {
  // SortingLayerId falls back to this entry, so it must exist before layers are defined.
  layers_["Default"] = 0;
}

void RenderSystem::DefineSortingLayers(const std::vector<std::string>& names) {
  layers_.clear();
  int i = 0;
  bool hasDefault = false;
  for (auto& n : names) {
    // The position in the list is the drawing order; a repeated name keeps its last position.
    // Back, Front gives 0 and 1, and the missing Default then gets -1, below both.
    layers_[n] = i++;
    hasDefault = hasDefault || n == "Default";
  }
  if (!hasDefault) layers_["Default"] = -1;
}

int RenderSystem::SortingLayerId(const std::string& name) {
  if (auto it = layers_.find(name); it != layers_.end()) return it->second;
  // The insert succeeds once per name, so a renderer asking each frame logs a single warning.
  if (unknownLayers_.insert(name).second) LogWarn("render: unknown sorting layer '{}' draws as Default", name);
  return layers_["Default"];
}

Vec2 DrawContext::ToPixels(Vec3 world) const {
  Vec3 s = view.WorldToScreen(world);
  // Screen y runs up and target pixels run down: at a target height of 600, y 150 becomes 450.
  return {s.x, view.targetHeight - s.y};
}

float DrawContext::Distance(Vec3 world) const { return view.WorldToViewport(world).z; }

float DrawContext::PixelsPerUnit(Vec3 world) const {
  // Steps one unit along the camera's own right axis, so the measured length isn't shortened by
  // the camera's rotation.
  Vec3 right = view.rotation * Vec3{1, 0, 0};
  Vec2 a = ToPixels(world), b = ToPixels(world + right);
  return (b - a).Magnitude();
}

void DrawContext::Submit(DrawItem item) const { system.Submit(std::move(item)); }

DrawItem Renderer::NewItem(const DrawContext& ctx, Vec3 at) const {
  DrawItem item;
  // This is the camera's place in the drawing order, not its distance; the distance goes in depth.
  item.cameraDepth = ctx.cameraOrder;
  item.sortingLayer = ctx.system.SortingLayerId(sortingLayerName);
  item.order = sortingOrder;
  item.renderQueue = RenderQueue();
  item.depth = ctx.Distance(at);
  return item;
}

int RenderSystem::AddOverlay(std::function<void(RenderSystem&)> paint) {
  overlays_[nextOverlay_] = std::move(paint);
  // Ids count up and are not reused, so an old id can't remove a newer painter.
  return nextOverlay_++;
}

void RenderSystem::RemoveOverlay(int id) { overlays_.erase(id); }

int RenderSystem::LastDrawCalls() const {
  return window_ ? window_->LastDrawCalls() : renderer_.LastDrawCalls();
}

void RenderSystem::DrawLast() {
  if (window_)
    window_->Draw(list_.items(), clear_);
  else
    renderer_.Draw(list_.items(), clear_);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  // With a window attached the frames bypass the offscreen surface, so the list is drawn there
  // before saving.
  if (window_) renderer_.Draw(list_.items(), clear_);
  return renderer_.SavePng(path);
}

void RenderSystem::RenderFrame(World& world) {
  list_.Clear();
  std::vector<Camera*> cameras = Camera::AllCameras(world);
  std::vector<Renderer*> renderers = world.FindObjectsOfType<Renderer>();
  Color clear{0, 0, 0, 1};
  // The first camera's colour clears the whole target, which is why the loop below adds background
  // quads just for later cameras.
  if (!cameras.empty() && cameras.front()->clearFlags == CameraClear::SolidColor)
    clear = cameras.front()->backgroundColor;
  float order = 0;
  for (Camera* cam : cameras) {
    CameraView view = cam->View();
    DrawContext ctx{*this, *cam, view, order};
    if (cam != cameras.front() && cam->clearFlags == CameraClear::SolidColor) {
      // A later camera that clears covers its viewport before its own items.
      DrawItem bg;
      bg.cameraDepth = order;
      bg.sortingLayer = -1000000;
      float x0 = view.viewport.x * view.targetWidth, x1 = (view.viewport.x + view.viewport.w) * view.targetWidth;
      // Viewport y is measured from the bottom: y 0 and height 0.5 on a 600 pixel target give rows
      // 300 to 600, the lower half.
      float y0 = (1 - view.viewport.y - view.viewport.h) * view.targetHeight,
            y1 = (1 - view.viewport.y) * view.targetHeight;
      AppendQuad(bg, Quad{{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}, {cam->backgroundColor, cam->backgroundColor});
      list_.Submit(std::move(bg));
    }
    for (Renderer* r : renderers) {
      if (!r->enabled() || !view.SeesLayer(r->gameObject().layer())) continue;
      world.Guarded(r, "Draw", [&] { r->Draw(ctx); });
    }
    order += 1;
  }
  // A painter may add or remove painters; walk a copy.
  auto overlays = overlays_;
  // The map walks ids upwards, so painters run in the order they were added.
  for (auto& [id, paint] : overlays) paint(*this);
  list_.Sort();
  clear_ = clear;
  DrawLast();
  text_.EndFrame();
  ++frames_;
}

}  // namespace eng
