#include "engine/render/OffscreenRenderer.h"

#include "engine/log/Log.h"

#include <SDL_image.h>

#include <algorithm>

namespace eng {

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.sequence < b.sequence;
}

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    LogError("render: cannot make a {}x{} surface: {}", width, height, SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    LogError("render: no software renderer: {}", SDL_GetError());
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

OffscreenRenderer::~OffscreenRenderer() {
  items_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

TextureHandle OffscreenRenderer::MakeTexture(SDL_Surface* surface) {
  if (!renderer_ || !surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!t) {
    LogError("render: cannot make a texture: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return std::make_shared<Texture>(t, surface->w, surface->h);
}

void OffscreenRenderer::Submit(DrawItem item) {
  if (item.vertices.empty()) return;
  item.sequence = sequence_++;
  items_.push_back(std::move(item));
}

void OffscreenRenderer::Render(Color clear) {
  drawCalls_ = 0;
  if (!renderer_) {
    items_.clear();
    return;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Uint8(clear.r * 255 + 0.5f), Uint8(clear.g * 255 + 0.5f),
                         Uint8(clear.b * 255 + 0.5f), Uint8(clear.a * 255 + 0.5f));
  SDL_RenderClear(renderer_);
  std::stable_sort(items_.begin(), items_.end(), DrawsBefore);
  bool clipped = false;
  for (const DrawItem& it : items_) {
    if (it.clip) {
      SDL_RenderSetClipRect(renderer_, &it.clipRect);
      clipped = true;
    } else if (clipped) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipped = false;
    }
    SDL_RenderGeometry(renderer_, it.texture ? it.texture->Get() : nullptr, it.vertices.data(),
                       int(it.vertices.size()), it.indices.empty() ? nullptr : it.indices.data(),
                       int(it.indices.size()));
    ++drawCalls_;
  }
  SDL_RenderFlush(renderer_);
  items_.clear();
  sequence_ = 0;
}

OffscreenRenderer::Pixel OffscreenRenderer::ReadPixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  SDL_LockSurface(surface_);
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
