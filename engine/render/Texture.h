#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace eng {

// A texture owned by the offscreen renderer that made it.
class Texture {
 public:
  Texture(SDL_Texture* texture, int width, int height) : texture_(texture, &SDL_DestroyTexture), w_(width), h_(height) {}
  SDL_Texture* Get() const { return texture_.get(); }
  int Width() const { return w_; }
  int Height() const { return h_; }
  bool placeholder = false;  // drawn for a sprite that has no source

 private:
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_;
  int w_, h_;
};

using TextureHandle = std::shared_ptr<Texture>;

}  // namespace eng
