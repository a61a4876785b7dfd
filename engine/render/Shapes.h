#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/Geometry.h"

#include <vector>

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A quad on the target (pixels, y down) given by its four corners, with the part of the
// texture it shows. Points inside are found by bilinear blend, so fills follow any
// rotation or perspective of the quad.
struct Quad {
  Vec2 bl, br, tr, tl;
  Rect uv{0, 0, 1, 1};  // uv.y is the top of the texture region
  Vec2 At(float u, float v) const { return Lerp(Lerp(bl, br, u), Lerp(tl, tr, u), v); }
};

// Colour of the bottom and top edge (labels' gradients, sprites' tint when equal).
struct Tint {
  Color bottom = Color::White();
  Color top = Color::White();
};

SDL_Color ToSdl(Color c);

void AppendQuad(DrawItem& item, const Quad& q, Tint tint);
// The part of the quad a fill amount (0..1) shows. Horizontal fills from the left (or
// right when inverted), vertical from the bottom (or top), radial clockwise from the top.
void AppendFilledQuad(DrawItem& item, const Quad& q, Tint tint, FillMethod method, float amount, bool invert = false);
// Nine pieces: the corners keep their size, the edges and the middle stretch. Borders are
// left, bottom, right, top in texture pixels; the quad's size in target pixels keeps the
// corners unscaled.
struct Borders {
  float left = 0, bottom = 0, right = 0, top = 0;
};
void AppendSlicedQuad(DrawItem& item, const Quad& q, Tint tint, Borders border, float textureWidth,
                      float textureHeight, float quadWidth, float quadHeight);
// A strip along the points with a width (pixels) and colour running from the first point to the last.
void AppendPolyline(DrawItem& item, const std::vector<Vec2>& points, float startWidth, float endWidth,
                    Color startColor, Color endColor);

}  // namespace eng
