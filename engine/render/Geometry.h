#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

// Short names and the few extra operations the renderer, picking, tweens and clips need
// on top of the engine's value types.
namespace eng {

using Vec2 = Vector2;
using Vec3 = Vector3;
using Quat = Quaternion;

inline constexpr float Dot(Vec3 a, Vec3 b) { return Vector3::Dot(a, b); }
inline constexpr Vec3 Cross(Vec3 a, Vec3 b) { return Vector3::Cross(a, b); }
// Unclamped blends: tweens overshoot with back and elastic easing.
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline constexpr Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Length(Vec2 v) { return v.Magnitude(); }
inline float Length(Vec3 v) { return v.Magnitude(); }

// 0xRRGGBB.
inline constexpr Color ColorHex(unsigned rgb, float a = 1) {
  return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, a};
}
inline constexpr Color Rgba(float r, float g, float b, float a = 1) { return {r, g, b, a}; }

Quat Normalize(Quat q);
// Normalised linear blend along the shorter arc.
Quat Nlerp(Quat a, Quat b, float t);
// Lets generic code (tweens, clips) blend rotations with the same call as other values.
inline Quat Lerp(Quat a, Quat b, float t) { return Nlerp(a, b, t); }

// Column-major 4x4 matrix: m[col * 4 + row].
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float& At(int row, int col) { return m[col * 4 + row]; }
  float At(int row, int col) const { return m[col * 4 + row]; }
  Mat4 operator*(const Mat4& o) const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 TransformVector(Vec3 v) const;
  Mat4 Inverse() const;

  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

}  // namespace eng
