/*
 * Loads sprite textures by atlas and name and keeps one handle per pair, so repeated requests
 * share it. Get answers from the cache first, then asks Find for a source on disk and falls back
 * to Placeholder. Register writes into the same cache, so a texture put there is found ahead of a
 * file. White and Placeholder are built on first use and held outside that cache.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/log/Log.h"

#include <SDL_image.h>

#include <filesystem>

namespace eng {

SpriteLibrary::SpriteLibrary(std::string root) : root_(std::move(root)) {}

std::string SpriteLibrary::Find(const std::string& atlas, const std::string& name) const {
  namespace fs = std::filesystem;
  fs::path dir = atlas.empty() ? fs::path(root_) : fs::path(root_) / atlas;
  // The order of extensions is the priority: with both a.svg and a.png in the folder, the .svg is
  // taken.
  for (const char* ext : {".svg", ".png"}) {
    fs::path p = dir / (name + ext);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

// A cached placeholder counts as absent, so an earlier Get for a missing sprite does not turn the
// answer to true.
bool SpriteLibrary::Has(const std::string& atlas, const std::string& name) {
  return cache_.count(atlas + "/" + name) ? !cache_[atlas + "/" + name]->placeholder : !Find(atlas, name).empty();
}

void SpriteLibrary::Register(const std::string& atlas, const std::string& name, TextureHandle texture) {
  cache_[atlas + "/" + name] = std::move(texture);
}

TextureHandle SpriteLibrary::Get(const std::string& atlas, const std::string& name) {
  std::string key = atlas + "/" + name;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::string path = Find(atlas, name);
  TextureHandle tex;
  if (!path.empty()) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
      LogError("sprite: cannot read {}: {}", path, IMG_GetError());
    } else {
      tex = Texture::FromSurface(s);
      SDL_FreeSurface(s);
    }
  } else if (reported_.insert(key).second) {
    LogWarn("sprite: no source for '{}' in atlas '{}' (looked in {}); drawing a placeholder", name, atlas, root_);
  }
  // The placeholder is cached under the key as well, so a missing or unreadable source is not
  // tried again on disk until Clear.
  if (!tex) tex = Placeholder();
  cache_[key] = tex;
  return tex;
}

TextureHandle SpriteLibrary::White() {
  if (white_) return white_;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  white_ = Texture::FromSurface(s);
  SDL_FreeSurface(s);
  return white_;
}

TextureHandle SpriteLibrary::Placeholder() {
  if (placeholder_) return placeholder_;
  constexpr int n = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_LockSurface(s);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      bool cross = x == y || x == n - 1 - y;
      bool check = ((x / 8) + (y / 8)) % 2 == 0;
      Uint32 c = cross ? SDL_MapRGBA(s->format, 255, 255, 255, 255)
                       : check ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
      // pitch is in bytes, so it is divided by 4 to step in 32-bit pixels.
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = c;
    }
  SDL_UnlockSurface(s);
  placeholder_ = Texture::FromSurface(s);
  SDL_FreeSurface(s);
  if (placeholder_) {
    placeholder_->nearest = true;
    placeholder_->placeholder = true;
  }
  return placeholder_;
}

// Keeps reported_, so a name already warned about stays quiet after a reload.
void SpriteLibrary::Clear() {
  cache_.clear();
}

}  // namespace eng
