#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace eng {

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

namespace {

SDL_Vertex Vert(const Quad& q, Tint tint, float u, float v) {
  Vec2 p = q.At(u, v);
  SDL_Vertex out;
  out.position = {p.x, p.y};
  out.color = ToSdl(Lerp(tint.bottom, tint.top, v));
  out.tex_coord = {q.uv.x + u * q.uv.w, q.uv.y + (1 - v) * q.uv.h};
  return out;
}

// Triangles of a convex polygon given in (u, v) of the quad, as a fan. A four-cornered
// piece starts at its top-left corner: SDL's software renderer then sees an unrotated
// rectangle as a plain copy, several times faster than free triangles.
void AppendFan(DrawItem& item, const Quad& q, Tint tint, const std::vector<Vec2>& uv) {
  if (uv.size() < 3) return;
  size_t first = 0;
  if (uv.size() == 4)
    for (size_t i = 1; i < 4; ++i)
      if (uv[i].x - uv[i].y < uv[first].x - uv[first].y) first = i;
  int base = int(item.vertices.size());
  for (size_t i = 0; i < uv.size(); ++i) {
    const Vec2& p = uv[(first + i) % uv.size()];
    item.vertices.push_back(Vert(q, tint, p.x, p.y));
  }
  for (int i = 1; i + 1 < int(uv.size()); ++i) {
    item.indices.push_back(base);
    item.indices.push_back(base + i);
    item.indices.push_back(base + i + 1);
  }
}

// Point on the unit square's edge in the direction of an angle measured clockwise from up.
Vec2 EdgePoint(float angle) {
  float dx = std::sin(angle), dy = std::cos(angle);
  float s = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * s, 0.5f + dy * s};
}

}  // namespace

void AppendQuad(DrawItem& item, const Quad& q, Tint tint) {
  AppendFan(item, q, tint, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

void AppendFilledQuad(DrawItem& item, const Quad& q, Tint tint, FillMethod method, float amount, bool invert) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (amount >= 1) return AppendQuad(item, q, tint);
  switch (method) {
    case FillMethod::Horizontal:
      if (!invert)
        AppendFan(item, q, tint, {{0, 0}, {amount, 0}, {amount, 1}, {0, 1}});
      else
        AppendFan(item, q, tint, {{1 - amount, 0}, {1, 0}, {1, 1}, {1 - amount, 1}});
      return;
    case FillMethod::Vertical:
      if (!invert)
        AppendFan(item, q, tint, {{0, 0}, {1, 0}, {1, amount}, {0, amount}});
      else
        AppendFan(item, q, tint, {{0, 1 - amount}, {1, 1 - amount}, {1, 1}, {0, 1}});
      return;
    case FillMethod::Radial360: {
      // The sector from 12 o'clock clockwise (counter-clockwise when inverted), cut into
      // pieces at the corners so every piece is convex.
      float end = amount * 2 * kPi;
      float sign = invert ? -1.0f : 1.0f;
      std::vector<float> cuts = {0};
      for (float c : {0.25f * kPi, 0.75f * kPi, 1.25f * kPi, 1.75f * kPi})
        if (c < end) cuts.push_back(c);
      cuts.push_back(end);
      for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        Vec2 a = EdgePoint(sign * cuts[i]), b = EdgePoint(sign * cuts[i + 1]);
        AppendFan(item, q, tint, invert ? std::vector<Vec2>{{0.5f, 0.5f}, a, b} : std::vector<Vec2>{{0.5f, 0.5f}, b, a});
      }
      return;
    }
  }
}

void AppendSlicedQuad(DrawItem& item, const Quad& q, Tint tint, Borders b, float tw, float th, float qw,
                      float qh) {
  if (tw <= 0 || th <= 0 || qw <= 0 || qh <= 0) return AppendQuad(item, q, tint);
  // Corners shrink together when the quad is smaller than the two borders.
  float sx = std::min(1.0f, qw / std::max(1e-3f, b.left + b.right));
  float sy = std::min(1.0f, qh / std::max(1e-3f, b.bottom + b.top));
  const float us[4] = {0, b.left * sx / qw, 1 - b.right * sx / qw, 1};
  const float vs[4] = {0, b.bottom * sy / qh, 1 - b.top * sy / qh, 1};
  const float tu[4] = {0, b.left / tw, 1 - b.right / tw, 1};
  const float tv[4] = {0, b.bottom / th, 1 - b.top / th, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (us[i + 1] <= us[i] || vs[j + 1] <= vs[j]) continue;
      Quad cell{q.At(us[i], vs[j]), q.At(us[i + 1], vs[j]), q.At(us[i + 1], vs[j + 1]), q.At(us[i], vs[j + 1])};
      // uv.y is measured from the texture's top.
      cell.uv = {q.uv.x + tu[i] * q.uv.w, q.uv.y + (1 - tv[j + 1]) * q.uv.h, (tu[i + 1] - tu[i]) * q.uv.w,
                 (tv[j + 1] - tv[j]) * q.uv.h};
      Tint t{Lerp(tint.bottom, tint.top, vs[j]), Lerp(tint.bottom, tint.top, vs[j + 1])};
      AppendQuad(item, cell, t);
    }
}

void AppendPolyline(DrawItem& item, const std::vector<Vec2>& pts, float startWidth, float endWidth, Color startColor,
                    Color endColor) {
  if (pts.size() < 2) return;
  // Cumulative length decides where along the line each point's width and colour fall.
  std::vector<float> along(pts.size(), 0);
  for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + (pts[i] - pts[i - 1]).Magnitude();
  float total = along.back() > 0 ? along.back() : 1;
  int base = int(item.vertices.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    Vec2 dir;
    if (i == 0) dir = pts[1] - pts[0];
    else if (i + 1 == pts.size()) dir = pts[i] - pts[i - 1];
    else {
      Vec2 a = pts[i] - pts[i - 1], b = pts[i + 1] - pts[i];
      float la = a.Magnitude(), lb = b.Magnitude();
      dir = (la > 0 ? a / la : a) + (lb > 0 ? b / lb : b);
    }
    float l = dir.Magnitude();
    Vec2 n = l > 1e-6f ? Vec2{-dir.y / l, dir.x / l} : Vec2{0, 1};
    float t = along[i] / total;
    float half = Lerp(startWidth, endWidth, t) * 0.5f;
    SDL_Color c = ToSdl(Lerp(startColor, endColor, t));
    Vec2 p0 = pts[i] + n * half, p1 = pts[i] - n * half;
    item.vertices.push_back({{p0.x, p0.y}, c, {t, 0}});
    item.vertices.push_back({{p1.x, p1.y}, c, {t, 1}});
  }
  for (int i = 0; i + 1 < int(pts.size()); ++i) {
    int a = base + 2 * i;
    item.indices.insert(item.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
}

}  // namespace eng
