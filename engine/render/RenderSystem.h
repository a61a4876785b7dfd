#pragma once

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextEngine.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

class World;

// Draws a world's cameras onto the virtual screen, keeps sprites and fonts, and saves frames.
class RenderSystem {
 public:
  RenderSystem(int width, int height, std::string assetsRoot, std::string fontRoot = "/usr/share/fonts");

  // Sorting layers in drawing order; "Default" is always there (first unless placed).
  void DefineSortingLayers(const std::vector<std::string>& names);
  int SortingLayerId(const std::string& name);

  // Every camera by depth, every renderer it sees; then the offscreen surface holds the frame.
  void RenderFrame(World& world);
  bool SaveScreenshot(const std::string& path) { return renderer_.SavePng(path); }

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
  std::map<std::string, int> layers_;
  std::set<std::string> unknownLayers_;
  int frames_ = 0;
};

}  // namespace eng
