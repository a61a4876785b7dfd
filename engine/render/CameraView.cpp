/*
 * Converts points and rays between world, viewport and screen for one camera. World and screen
 * never convert directly: both directions pass through viewport space, which carries the view
 * depth in z so that a point can be taken back. Rays start on the near plane, found by the same
 * viewport conversion.
 */
#include "engine/render/CameraView.h"

namespace eng {

float CameraView::Aspect() const {
  float h = PixelHeight();
  return h > 0 ? PixelWidth() / h : 1.0f;
}

Vec3 CameraView::WorldToViewport(Vec3 world) const {
  Vec3 v = rotation.Inverse() * (world - position);
  float a = Aspect();
  float hx, hy;
  if (orthographic) {
    hy = orthographicSize;
    hx = hy * a;
  } else {
    float t = std::tan(fieldOfView * kDegToRad * 0.5f);
    // Perspective divides by this depth, so a point in the camera's own plane gets a tiny one
    // instead of zero. Behind the camera it stays negative, which mirrors x and y.
    float z = std::fabs(v.z) > 1e-12f ? v.z : 1e-12f;
    hy = t * z;
    hx = hy * a;
  }
  return {v.x / hx * 0.5f + 0.5f, v.y / hy * 0.5f + 0.5f, v.z};
}

Vec3 CameraView::ViewportToWorld(Vec3 p) const {
  float a = Aspect();
  float nx = p.x * 2 - 1, ny = p.y * 2 - 1;
  Vec3 v;
  if (orthographic) {
    v = {nx * orthographicSize * a, ny * orthographicSize, p.z};
  } else {
    float t = std::tan(fieldOfView * kDegToRad * 0.5f);
    // With a 90 degree field, aspect 1 and p = (1, 0.5, 10), nx is 1, ny is 0 and t is 1, giving
    // (10, 0, 10) in camera space.
    v = {nx * t * a * p.z, ny * t * p.z, p.z};
  }
  return position + rotation * v;
}

Vec3 CameraView::ViewportToScreen(Vec3 p) const {
  return {(viewport.x + p.x * viewport.w) * targetWidth, (viewport.y + p.y * viewport.h) * targetHeight, p.z};
}

Vec3 CameraView::ScreenToViewport(Vec3 s) const {
  float w = PixelWidth(), h = PixelHeight();
  return {w > 0 ? (s.x - viewport.x * targetWidth) / w : 0, h > 0 ? (s.y - viewport.y * targetHeight) / h : 0, s.z};
}

Ray CameraView::ViewportPointToRay(Vec2 p) const {
  Vec3 nearPoint = ViewportToWorld({p.x, p.y, nearClip});
  if (orthographic) return {nearPoint, Forward()};
  return {nearPoint, (nearPoint - position).Normalized()};
}

Ray CameraView::ScreenPointToRay(Vec2 s) const {
  Vec3 v = ScreenToViewport({s.x, s.y, 0});
  return ViewportPointToRay({v.x, v.y});
}

bool CameraView::ContainsScreenPoint(Vec2 s) const {
  Vec3 v = ScreenToViewport({s.x, s.y, 0});
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace eng
