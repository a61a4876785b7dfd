/*
 * Supplies the rotation blending and 4x4 matrix arithmetic behind transforms and projection.
 * Matrices act on column vectors, so in a product the right-hand matrix applies first. TRS builds
 * a matrix from a pose, the two Transform methods apply it and Inverse undoes it.
 */
#include "engine/render/Geometry.h"

namespace eng {

Quat Normalize(Quat q) {
  float l = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return l > 1e-12f ? Quat{q.x / l, q.y / l, q.z / l, q.w / l} : Quat{};
}

Quat Nlerp(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negative are the same rotation. A negative dot product means b is the
  // farther of the two forms, so its sign is flipped to blend along the shorter arc.
  float s = d < 0 ? -1.0f : 1.0f;
  return Normalize(Quat{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
                        a.w + (b.w * s - a.w) * t});
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += At(row, k) * o.At(k, c);
      r.At(row, c) = s;
    }
  return r;
}

// Includes the translation column but ignores the bottom row, so there is no perspective divide.
Vec3 Mat4::TransformPoint(Vec3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves the translation out: directions and offsets turn and scale but do not move.
Vec3 Mat4::TransformVector(Vec3 v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z, At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Mat4 Mat4::Inverse() const {
  // Gauss-Jordan elimination with partial pivoting; a singular matrix gives identity.
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      a[r][c] = At(r, c);
      // The right half starts as identity; the row steps that reduce the left half to identity
      // turn it into the inverse.
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  for (int c = 0; c < 4; ++c) {
    // Taking the largest remaining entry of the column as pivot keeps the division below away from
    // tiny values and limits rounding error.
    int piv = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
    if (std::fabs(a[piv][c]) < 1e-20) return Mat4{};
    if (piv != c)
      for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[piv][k]);
    double inv = 1.0 / a[c][c];
    for (int k = 0; k < 8; ++k) a[c][k] *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      double f = a[r][c];
      if (f == 0.0) continue;
      for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
    }
  }
  Mat4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.At(r, c) = float(a[r][c + 4]);
  return out;
}

// Scales first, then rotates, then translates. The quaternion must have unit length, as nothing
// here normalises it. With scale (2, 1, 1), a quarter turn about z and translation (5, 0, 0), the
// point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and then (5, 2, 0).
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
  Mat4 r;
  float x = q.x, y = q.y, z = q.z, w = q.w;
  float m00 = 1 - 2 * (y * y + z * z), m01 = 2 * (x * y - w * z), m02 = 2 * (x * z + w * y);
  float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z), m12 = 2 * (y * z - w * x);
  float m20 = 2 * (x * z - w * y), m21 = 2 * (y * z + w * x), m22 = 1 - 2 * (x * x + y * y);
  r.At(0, 0) = m00 * s.x; r.At(0, 1) = m01 * s.y; r.At(0, 2) = m02 * s.z; r.At(0, 3) = t.x;
  r.At(1, 0) = m10 * s.x; r.At(1, 1) = m11 * s.y; r.At(1, 2) = m12 * s.z; r.At(1, 3) = t.y;
  r.At(2, 0) = m20 * s.x; r.At(2, 1) = m21 * s.y; r.At(2, 2) = m22 * s.z; r.At(2, 3) = t.z;
  return r;
}

}  // namespace eng
