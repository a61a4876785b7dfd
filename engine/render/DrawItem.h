#pragma once

#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// One thing to draw: triangles in target pixels (y down), textured or flat, with the keys
// it is sorted by. Items draw in rising camera depth, sorting layer and order in layer,
// then from far to near, then in submission order.
struct DrawItem {
  float cameraDepth = 0;
  int sortingLayer = 0;
  int order = 0;
  float depth = 0;  // distance from the camera
  uint64_t sequence = 0;  // set by the renderer
  TextureHandle texture;  // null: vertex colours only
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;  // empty: vertices are a plain triangle list
  bool clip = false;
  SDL_Rect clipRect{0, 0, 0, 0};
};

bool DrawsBefore(const DrawItem& a, const DrawItem& b);

}  // namespace eng
