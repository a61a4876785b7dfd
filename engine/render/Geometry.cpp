#include "engine/render/Geometry.h"

namespace eng {

Vec3 Quat::ToEuler() const {
  float r00 = 1 - 2 * (y * y + z * z), r02 = 2 * (x * z + w * y);
  float r10 = 2 * (x * y + w * z), r11 = 1 - 2 * (x * x + z * z), r12 = 2 * (y * z - w * x);
  float r20 = 2 * (x * z - w * y), r22 = 1 - 2 * (x * x + y * y);
  float sx = std::clamp(-r12, -1.0f, 1.0f);
  float ax = std::asin(sx);
  float ay, az;
  if (std::fabs(sx) < 0.9999f) {
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  } else {
    ay = std::atan2(-r20, r00);
    az = 0;
  }
  return {ax * kRadToDeg, ay * kRadToDeg, az * kRadToDeg};
}

Quat Nlerp(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  float s = d < 0 ? -1.0f : 1.0f;
  return Quat{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
              a.w + (b.w * s - a.w) * t}
      .Normalized();
}

Quat Slerp(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  if (d > 0.9995f) return Nlerp(a, b, t);
  float th = std::acos(std::clamp(d, -1.0f, 1.0f));
  float sa = std::sin((1 - t) * th) / std::sin(th), sb = std::sin(t * th) / std::sin(th);
  return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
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

Vec3 Mat4::TransformPoint(Vec3 p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Vec3 Mat4::TransformHomogeneous(Vec3 p, float* wOut) const {
  Vec3 r = TransformPoint(p);
  float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
  if (wOut) *wOut = w;
  if (std::fabs(w) > 1e-12f) r = r / w;
  return r;
}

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
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  for (int c = 0; c < 4; ++c) {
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

// Both projections look down +z in view space (left-handed, like the scene's cameras),
// mapping z in [near, far] to [-1, 1].
Mat4 Mat4::Ortho(float l, float r, float b, float t, float n, float f) {
  Mat4 m;
  m.At(0, 0) = 2 / (r - l);
  m.At(1, 1) = 2 / (t - b);
  m.At(2, 2) = 2 / (f - n);
  m.At(0, 3) = -(r + l) / (r - l);
  m.At(1, 3) = -(t + b) / (t - b);
  m.At(2, 3) = -(f + n) / (f - n);
  return m;
}

Mat4 Mat4::Perspective(float fovY, float aspect, float n, float f) {
  Mat4 m;
  float k = 1.0f / std::tan(fovY * kDegToRad * 0.5f);
  m.At(0, 0) = k / aspect;
  m.At(1, 1) = k;
  m.At(2, 2) = (f + n) / (f - n);
  m.At(2, 3) = -2 * f * n / (f - n);
  m.At(3, 2) = 1;
  m.At(3, 3) = 0;
  return m;
}

}  // namespace eng
