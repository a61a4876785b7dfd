#include "engine/render/RenderDevice.h"

#include "engine/render/Texture.h"

namespace eng {
namespace {

Uint8 Byte(float v) { return Uint8(v * 255 + 0.5f); }

}  // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer, bool owned) : renderer_(renderer), owned_(owned) {
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

RenderDevice::~RenderDevice() {
  alive_.reset();  // first, so no picture frees a texture the renderer frees below
  if (owned_ && renderer_) SDL_DestroyRenderer(renderer_);
}

std::string RenderDevice::Name() const {
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "no renderer";
  return info.name;
}

void RenderDevice::Flush(SDL_Texture* texture) {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()),
                     indices_.empty() ? nullptr : indices_.data(), int(indices_.size()));
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

void RenderDevice::Draw(const std::vector<DrawItem>& items, Color clear) {
  drawCalls_ = 0;
  if (!renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (letterbox) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } else {
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    SDL_RenderClear(renderer_);
  }
  bool clipped = false;
  SDL_Rect clipRect{0, 0, 0, 0};
  SDL_Texture* batchTexture = nullptr;
  for (const DrawItem& it : items) {
    if (it.vertices.empty()) continue;
    SDL_Texture* tex = it.texture ? it.texture->On(*this) : nullptr;
    if (it.texture && !tex) continue;
    bool sameClip = it.clip == clipped && (!clipped || SDL_RectEquals(&it.clipRect, &clipRect));
    if (!batch || !sameClip || tex != batchTexture) Flush(batchTexture);
    batchTexture = tex;
    if (!sameClip) {
      SDL_RenderSetClipRect(renderer_, it.clip ? &it.clipRect : nullptr);
      clipped = it.clip;
      clipRect = it.clipRect;
    }
    int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), it.vertices.begin(), it.vertices.end());
    if (it.indices.empty()) {
      // A plain triangle list joins a batch through indices of its own.
      if (batch)
        for (int i = 0; i < int(it.vertices.size()) / 3 * 3; ++i) indices_.push_back(base + i);
    } else {
      for (int i : it.indices) indices_.push_back(base + i);
    }
    if (!batch) Flush(tex);
  }
  Flush(batchTexture);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace eng
