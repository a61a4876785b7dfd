#pragma once

#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// The queue of an item whose renderer has no material: with the see-through things.
inline constexpr int kDefaultRenderQueue = 3000;

// One thing to draw: triangles in target pixels (y down), textured or flat, with the keys
// it is sorted by. Items draw in rising camera depth, render queue, sorting layer and order
// in layer, then from far to near, then in submission order.
struct DrawItem {
  float cameraDepth = 0;
  int renderQueue = kDefaultRenderQueue;
  int sortingLayer = 0;
  int order = 0;
  float depth = 0;  // distance from the camera
  uint64_t sequence = 0;  // set by the list
  TextureHandle texture;  // null: vertex colours only
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;  // empty: vertices are a plain triangle list
  bool clip = false;
  SDL_Rect clipRect{0, 0, 0, 0};
};

bool DrawsBefore(const DrawItem& a, const DrawItem& b);

// A frame's items, numbered as they come and sorted into drawing order.
class DrawList {
 public:
  void Submit(DrawItem item);
  void Sort();
  void Clear();
  const std::vector<DrawItem>& items() const { return items_; }
  size_t size() const { return items_.size(); }

 private:
  std::vector<DrawItem> items_;
  uint64_t sequence_ = 0;
};

}  // namespace eng
