#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Draws sorted draw items into a memory surface with SDL's software renderer, so a frame has
// the same pixels on every machine. The window host shows this surface; the headless host
// saves it as a PNG.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  SDL_Renderer* Sdl() const { return renderer_; }
  SDL_Surface* Surface() const { return surface_; }

  // Copies an RGBA surface into a texture of this renderer (the surface stays the caller's).
  TextureHandle MakeTexture(SDL_Surface* surface);

  void Submit(DrawItem item);
  size_t Pending() const { return items_.size(); }
  // Clears to the colour, draws every submitted item in order, and forgets them.
  void Render(Color clear);

  // Straight RGBA of a pixel, (0, 0) at the top-left.
  struct Pixel {
    uint8_t r, g, b, a;
  };
  Pixel ReadPixel(int x, int y) const;
  // Writes the surface as a PNG; false (and a logged error) when it cannot.
  bool SavePng(const std::string& path) const;
  // Draw calls issued by the last Render.
  int LastDrawCalls() const { return drawCalls_; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<DrawItem> items_;
  uint64_t sequence_ = 0;
  int drawCalls_ = 0;
};

}  // namespace eng
