#include "engine/render/RenderDevice.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace eng {
namespace {

Uint8 Byte(float v) { return Uint8(v * 255 + 0.5f); }

// How far ahead a call looks for items to take; bounds the cost on long lists.
constexpr size_t kBatchLookahead = 48;

// The screen area an item's vertices span; a pixel it covers has its centre inside.
struct Box {
  float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  // Touching counts: a pixel centre on the shared edge could belong to either.
  bool Overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

bool SameClip(const DrawItem& a, const DrawItem& b) {
  return a.clip == b.clip && (!a.clip || SDL_RectEquals(&a.clipRect, &b.clipRect));
}

Box BoxOf(const std::vector<SDL_Vertex>& vertices) {
  Box b{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x, vertices[0].position.y};
  for (const SDL_Vertex& v : vertices) {
    b.x0 = std::min(b.x0, v.position.x);
    b.y0 = std::min(b.y0, v.position.y);
    b.x1 = std::max(b.x1, v.position.x);
    b.y1 = std::max(b.y1, v.position.y);
  }
  return b;
}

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

bool RenderDevice::HasBars() const {
  int w = 0, h = 0, lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (lw <= 0 || lh <= 0 || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return true;
  // The picture fills the output exactly when the shapes agree; a clear is then the whole fill.
  return int64_t(w) * lh != int64_t(h) * lw;
}

void RenderDevice::Draw(const std::vector<DrawItem>& items, Color clear) {
  drawCalls_ = 0;
  if (!renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (letterbox && HasBars()) {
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
  const DrawItem* clipOf = nullptr;  // the item whose clip is set; none: unclipped
  auto setClip = [&](const DrawItem& it) {
    if (clipOf ? SameClip(*clipOf, it) : !it.clip) return;
    SDL_RenderSetClipRect(renderer_, it.clip ? &it.clipRect : nullptr);
    clipOf = &it;
  };
  auto append = [&](const DrawItem& it) {
    int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), it.vertices.begin(), it.vertices.end());
    if (it.indices.empty()) {
      // A plain triangle list joins a batch through indices of its own.
      if (batch)
        for (int i = 0; i < int(it.vertices.size()) / 3 * 3; ++i) indices_.push_back(base + i);
    } else {
      for (int i : it.indices) indices_.push_back(base + i);
    }
  };
  // Each item's texture on this renderer; an item whose texture failed draws nothing.
  std::vector<SDL_Texture*> textures(items.size(), nullptr);
  std::vector<char> done(items.size(), 0);
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& it = items[i];
    if (it.vertices.empty()) done[i] = 1;
    else if (it.texture && !(textures[i] = it.texture->On(*this))) done[i] = 1;
  }
  // A call takes, besides its first item, later items of the same texture and clip that no
  // item left out in between overlaps on screen: pixels nothing else covers look the same in
  // any order, so the picture is the one the sorted order gives. Unbatched, each item is a call.
  const size_t lookahead = batch ? kBatchLookahead : 0;
  std::vector<Box> boxes(lookahead > 0 ? items.size() : 0);
  for (size_t i = 0; i < boxes.size(); ++i)
    if (!done[i]) boxes[i] = BoxOf(items[i].vertices);
  std::vector<size_t> passed;
  for (size_t i = 0; i < items.size(); ++i) {
    if (done[i]) continue;
    setClip(items[i]);
    append(items[i]);
    done[i] = 1;
    passed.clear();
    for (size_t j = i + 1; j < items.size() && j <= i + lookahead; ++j) {
      if (done[j]) continue;
      bool free = textures[j] == textures[i] && SameClip(items[j], items[i]);
      for (size_t k = 0; free && k < passed.size(); ++k) free = !boxes[j].Overlaps(boxes[passed[k]]);
      if (!free) {
        passed.push_back(j);
        continue;
      }
      append(items[j]);
      done[j] = 1;
    }
    Flush(textures[i]);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace eng
