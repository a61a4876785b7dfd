#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextEngine.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

class World;

// Draws a world's cameras onto the virtual screen, keeps sprites and fonts, and saves frames.
// A frame is one sorted draw list; it goes to the window's own renderer when a window is
// attached, else to the offscreen surface, and a screenshot draws the same list offscreen.
class RenderSystem {
 public:
  RenderSystem(int width, int height, std::string assetsRoot, std::string fontRoot = "/usr/share/fonts");

  // Sorting layers in drawing order; "Default" is always there (first unless placed).
  void DefineSortingLayers(const std::vector<std::string>& names);
  int SortingLayerId(const std::string& name);

  // Every camera by depth, every renderer it sees, then the overlays, drawn on the target.
  void RenderFrame(World& world);
  // Draws the last frame's list again on the target.
  void DrawLast();
  // Draws the last frame's list offscreen and writes it as a PNG.
  bool SaveScreenshot(const std::string& path);

  // The window's renderer draws the frames from now on (null: the offscreen surface again).
  // The device must outlive its attachment.
  void AttachWindow(RenderDevice* device) { window_ = device; }
  RenderDevice* window() const { return window_; }

  void Submit(DrawItem item) { list_.Submit(std::move(item)); }
  void SubmitOverlay(DrawItem item) {
    item.cameraDepth = kOverlayDepth;
    list_.Submit(std::move(item));
  }
  // Painters called once a frame after the world's items are in: developer tools drawn over
  // the frame in target pixels with Submit (their items sort after every camera).
  int AddOverlay(std::function<void(RenderSystem&)> paint);
  void RemoveOverlay(int id);
  static constexpr float kOverlayDepth = 1e9f;

  // The last frame's items in drawing order (kept until the next frame).
  const std::vector<DrawItem>& lastFrame() const { return list_.items(); }
  int LastDrawCalls() const;

  OffscreenRenderer& renderer() { return renderer_; }
  SpriteLibrary& sprites() { return sprites_; }
  TextEngine& text() { return text_; }
  int width() const { return renderer_.Width(); }
  int height() const { return renderer_.Height(); }
  int framesRendered() const { return frames_; }

 private:
  OffscreenRenderer renderer_;
  SpriteLibrary sprites_;
  TextEngine text_;
  RenderDevice* window_ = nullptr;
  DrawList list_;
  Color clear_{0, 0, 0, 1};
  std::map<std::string, int> layers_;
  std::set<std::string> unknownLayers_;
  std::map<int, std::function<void(RenderSystem&)>> overlays_;
  int nextOverlay_ = 1;
  int frames_ = 0;
};

}  // namespace eng
