#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

namespace eng {

class RenderDevice;
class Texture;
using TextureHandle = std::shared_ptr<Texture>;

// A picture kept in memory. Every renderer that draws it gets a texture of its own, made the
// first time it draws the picture and dropped with the picture or with that renderer.
class Texture {
 public:
  // Takes an ARGB8888 surface.
  explicit Texture(SDL_Surface* pixels);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A copy of any surface (the surface stays the caller's); null when it cannot be read.
  static TextureHandle FromSurface(SDL_Surface* surface);

  int Width() const { return pixels_ ? pixels_->w : 0; }
  int Height() const { return pixels_ ? pixels_->h : 0; }
  const SDL_Surface* Pixels() const { return pixels_; }
  bool placeholder = false;  // drawn for a sprite that has no source
  bool nearest = false;      // sampled without smoothing

  // This picture's texture on a device, made now when it has none yet (null on failure).
  SDL_Texture* On(const RenderDevice& device) const;
  // Devices that hold a texture of this picture now.
  size_t Uploads() const;

 private:
  struct Upload {
    const RenderDevice* device;
    std::weak_ptr<const int> alive;  // expires with the device, whose renderer frees the texture
    SDL_Texture* texture;
  };
  SDL_Surface* pixels_;
  mutable std::vector<Upload> uploads_;
};

}  // namespace eng
