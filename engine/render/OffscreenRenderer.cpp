/*
 * Draws frames into a memory surface that can be read back or saved. Items gather in a list
 * through Submit, and Render sorts, draws and empties it, while Draw takes a list already in
 * order. If the surface or the renderer cannot be made, the device stays null, Ok() is false and
 * drawing does nothing.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/log/Log.h"

#include <SDL_image.h>

namespace eng {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    LogError("render: cannot make a {}x{} surface: {}", width, height, SDL_GetError());
    return;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
  if (!r) {
    LogError("render: no software renderer: {}", SDL_GetError());
    return;
  }
  device_ = std::make_unique<RenderDevice>(r, true);
}

OffscreenRenderer::~OffscreenRenderer() {
  list_.Clear();
  // The device draws into the surface, so it has to go before the surface is freed.
  device_.reset();
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render(Color clear) {
  list_.Sort();
  Draw(list_.items(), clear);
  list_.Clear();
}

void OffscreenRenderer::Draw(const std::vector<DrawItem>& items, Color clear) {
  if (!device_) return;
  device_->Draw(items, clear);
  // SDL may queue its render commands; flushing carries them out, so the surface holds the
  // finished frame before a pixel is read or a PNG saved.
  SDL_RenderFlush(device_->Sdl());
}

OffscreenRenderer::Pixel OffscreenRenderer::ReadPixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  SDL_LockSurface(surface_);
  // Rows are pitch bytes apart, which can be more than four times the width.
  auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  uint32_t v;
  SDL_memcpy(&v, row + x * 4, 4);
  SDL_UnlockSurface(surface_);
  Pixel p;
  SDL_GetRGBA(v, surface_->format, &p.r, &p.g, &p.b, &p.a);
  return p;
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    LogError("render: cannot write {}: {}", path, IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
