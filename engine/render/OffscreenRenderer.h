#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Draws sorted draw items into a memory surface with SDL's software renderer, so a frame has
// the same pixels on every machine. Headless runs draw here and save it as a PNG.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool Ok() const { return device_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  SDL_Renderer* Sdl() const { return device_ ? device_->Sdl() : nullptr; }
  RenderDevice* device() const { return device_.get(); }
  SDL_Surface* Surface() const { return surface_; }

  void Submit(DrawItem item) { list_.Submit(std::move(item)); }
  size_t Pending() const { return list_.size(); }
  // Clears to the colour, draws every submitted item in order, and forgets them.
  void Render(Color clear);
  // Clears and draws a list sorted elsewhere.
  void Draw(const std::vector<DrawItem>& items, Color clear);

  // Straight RGBA of a pixel, (0, 0) at the top-left.
  struct Pixel {
    uint8_t r, g, b, a;
  };
  Pixel ReadPixel(int x, int y) const;
  // Writes the surface as a PNG; false (and a logged error) when it cannot.
  bool SavePng(const std::string& path) const;
  // Draw calls issued by the last drawing.
  int LastDrawCalls() const { return device_ ? device_->LastDrawCalls() : 0; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
  DrawList list_;
};

}  // namespace eng
