/*
 * Keeps one picture in memory and makes an SDL texture from it for each device that asks through
 * On. The textures are cached in uploads_, where an entry counts only while its alive token holds,
 * so every use of the cache tests that token first.
 */
#include "engine/render/Texture.h"

#include "engine/log/Log.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace eng {

Texture::Texture(SDL_Surface* pixels) : pixels_(pixels) {}

Texture::~Texture() {
  // A renderer frees its textures when it is destroyed, so destroying an expired entry's texture
  // here would free it twice.
  for (const Upload& u : uploads_)
    if (!u.alive.expired()) SDL_DestroyTexture(u.texture);
  if (pixels_) SDL_FreeSurface(pixels_);
}

TextureHandle Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!copy) {
    LogError("render: cannot copy a {}x{} picture: {}", surface->w, surface->h, SDL_GetError());
    return nullptr;
  }
  return std::make_shared<Texture>(copy);
}

SDL_Texture* Texture::On(const RenderDevice& device) const {
  for (const Upload& u : uploads_)
    if (u.device == &device && !u.alive.expired()) return u.texture;
  // A device that went away may have left its address to a new one.
  std::erase_if(uploads_, [](const Upload& u) { return u.alive.expired(); });
  // Failures are not cached: the next call tries again.
  if (!pixels_ || !device.Sdl()) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(device.Sdl(), pixels_);
  if (!t) {
    LogError("render: cannot make a {}x{} texture on {}: {}", pixels_->w, pixels_->h, device.Name(),
             SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // The nearest flag is read only at upload, so changing it later leaves existing textures as they
  // were.
  SDL_SetTextureScaleMode(t, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  uploads_.push_back({&device, device.alive_, t});
  return t;
}

size_t Texture::Uploads() const {
  return size_t(std::count_if(uploads_.begin(), uploads_.end(), [](const Upload& u) { return !u.alive.expired(); }));
}

}  // namespace eng
