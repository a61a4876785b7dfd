#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace eng {

// One SDL renderer drawing sorted draw items: the offscreen software renderer of headless
// runs and screenshots, or a window's own renderer. Textures are made on it as it first
// draws them and freed with it.
class RenderDevice {
 public:
  // An owned renderer is destroyed with the device; a borrowed one stays its owner's.
  RenderDevice(SDL_Renderer* renderer, bool owned);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* Sdl() const { return renderer_; }
  std::string Name() const;

  // The whole target black, then the picture area (the logical size) in the clear colour:
  // a window shows bars around the picture. Off, the target is cleared to the colour.
  bool letterbox = false;
  // Joins neighbouring items that share a texture and clip into one call (a window's GPU
  // renderer pays per call; the software renderer draws the same pixels either way).
  bool batch = false;

  // Clears and draws the items in the order given.
  void Draw(const std::vector<DrawItem>& items, Color clear);
  int LastDrawCalls() const { return drawCalls_; }

 private:
  friend class Texture;
  void Flush(SDL_Texture* texture);
  // Whether the letterbox leaves bars beside the picture, which a plain clear would paint.
  bool HasBars() const;

  SDL_Renderer* renderer_;
  bool owned_;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
  int drawCalls_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng
