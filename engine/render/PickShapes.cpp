/*
 * Tests rays against collider shapes by moving the ray into each shape's local space with the
 * inverse of its matrix, so that rotated and scaled shapes become plain boxes and circles. The
 * local direction is not normalised again: a parameter t then marks the same point on the local
 * and the world ray, and distances of different shapes can be compared. Each query filters by kind
 * and layer, collects the hits and sorts them nearest first.
 */
#include "engine/render/PickShapes.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace eng::pick {
namespace {

// The range test comes before the shift, because shifting a 32-bit value by a negative count or by
// 32 and more is undefined. A layer outside 0 to 31 matches no mask.
bool InMask(const PickShape& s, uint32_t mask) { return s.layer >= 0 && s.layer < 32 && ((mask >> s.layer) & 1u); }

// Slab test in local space; returns the entry parameter (or 0 when starting inside).
std::optional<float> RayBox(Vec3 o, Vec3 d, Vec3 mn, Vec3 mx, int dims) {
  // Starting at 0 rejects a box behind the origin: its exit t1 is negative, so t0 > t1.
  float t0 = 0, t1 = std::numeric_limits<float>::max();
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  const float lo[3] = {mn.x, mn.y, mn.z}, hi[3] = {mx.x, mx.y, mx.z};
  for (int i = 0; i < dims; ++i) {
    // A ray parallel to this slab can't be divided by its direction; it is either between the two
    // faces all along or misses. A zero direction takes this branch on each axis, which makes the
    // test a plain containment check that returns 0.
    if (std::fabs(ds[i]) < 1e-12f) {
      if (os[i] < lo[i] || os[i] > hi[i]) return std::nullopt;
      continue;
    }
    // From -3 with direction 1, a slab from -0.5 to 0.5 gives a = 2.5 and b = 3.5. A negative
    // direction meets the far face first, hence the swap.
    float a = (lo[i] - os[i]) / ds[i], b = (hi[i] - os[i]) / ds[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return std::nullopt;
  }
  return t0;
}

// Solves a*t*t + 2*b*t + cc = 0 for the circle's edge; b is half the usual coefficient, so the
// discriminant needs no 4. From (-3, 0) along (1, 0) to radius 0.5 at the origin: b = -3, cc =
// 8.75, disc = 0.25, t = 2.5.
std::optional<float> RayCircle(Vec2 o, Vec2 d, Vec2 c, float r) {
  Vec2 m = o - c;
  float b = m.x * d.x + m.y * d.y, cc = m.x * m.x + m.y * m.y - r * r;
  if (cc <= 0) return 0.0f;  // starts inside
  float a = d.x * d.x + d.y * d.y;
  if (a < 1e-12f) return std::nullopt;
  float disc = b * b - a * cc;
  if (disc < 0) return std::nullopt;
  float t = (-b - std::sqrt(disc)) / a;
  // The origin is outside here, so both roots have the same sign, and a negative one means the
  // circle is behind.
  if (t < 0) return std::nullopt;
  return t;
}

// The ray's parameter where a 2D shape is met, with the ray already in the shape's local space.
std::optional<float> Local2D(const PickShape& s, Vec3 o, Vec3 d) {
  if (s.kind == PickShape::Kind::Circle2D) return RayCircle({o.x, o.y}, {d.x, d.y}, {s.center.x, s.center.y}, s.radius);
  Vec3 h = s.size * 0.5f;
  return RayBox(o, d, s.center - h, s.center + h, 2);
}

void SortByDistance(std::vector<PickHit>& hits) {
  // The stable sort keeps shapes at equal distance in the order of the list.
  std::stable_sort(hits.begin(), hits.end(), [](const PickHit& a, const PickHit& b) { return a.distance < b.distance; });
}

}  // namespace

std::vector<PickHit> RaycastAll3D(const std::vector<PickShape>& shapes, const Ray& ray, float maxDistance,
                                  uint32_t layerMask) {
  std::vector<PickHit> hits;
  for (const auto& s : shapes) {
    if (s.kind != PickShape::Kind::Box3D || !InMask(s, layerMask)) continue;
    Mat4 inv = s.localToWorld.Inverse();
    Vec3 o = inv.TransformPoint(ray.origin), d = inv.TransformVector(ray.direction);
    Vec3 h = s.size * 0.5f;
    auto t = RayBox(o, d, s.center - h, s.center + h, 3);
    if (!t || *t > maxDistance) continue;
    hits.push_back({s.id, *t, ray.GetPoint(*t)});
  }
  SortByDistance(hits);
  return hits;
}

std::vector<PickHit> RaycastAll2D(const std::vector<PickShape>& shapes, Vec2 origin, Vec2 direction,
                                  float maxDistance, uint32_t layerMask) {
  std::vector<PickHit> hits;
  float len = direction.Magnitude();
  Vec3 o{origin.x, origin.y, 0};
  // Unit length makes t a world distance; a near-zero direction becomes exactly zero and asks for
  // containment.
  Vec3 d = len > 1e-12f ? Vec3{direction.x / len, direction.y / len, 0} : Vec3{};
  for (const auto& s : shapes) {
    if (s.kind == PickShape::Kind::Box3D || !InMask(s, layerMask)) continue;
    Mat4 inv = s.localToWorld.Inverse();
    // 2D queries ignore depth: put the origin in the shape's own plane.
    Vec3 wo{o.x, o.y, s.localToWorld.TransformPoint(s.center).z};
    Vec3 lo = inv.TransformPoint(wo), ld = inv.TransformVector(d);
    lo.z = 0;
    ld.z = 0;
    auto t = Local2D(s, lo, ld);
    if (!t) continue;
    if (len <= 1e-12f && *t > 0) continue;
    if (*t > maxDistance) continue;
    hits.push_back({s.id, *t, Vec3{origin.x + d.x * *t, origin.y + d.y * *t, 0}});
  }
  SortByDistance(hits);
  return hits;
}

std::vector<PickHit> RayIntersectionAll2D(const std::vector<PickShape>& shapes, const Ray& ray, float maxDistance,
                                          uint32_t layerMask) {
  std::vector<PickHit> hits;
  for (const auto& s : shapes) {
    if (s.kind == PickShape::Kind::Box3D || !InMask(s, layerMask)) continue;
    Mat4 inv = s.localToWorld.Inverse();
    Vec3 o = inv.TransformPoint(ray.origin), d = inv.TransformVector(ray.direction);
    // A ray parallel to the shape's plane has no single crossing point, and the division below
    // would blow up.
    if (std::fabs(d.z) < 1e-12f) continue;
    float t = (s.center.z - o.z) / d.z;  // where the ray crosses the shape's plane
    if (t < 0 || t > maxDistance) continue;
    Vec3 p = o + d * t;
    // With a zero direction Local2D only tells whether the crossing point lies in the shape,
    // giving 0 or nothing.
    auto inside = Local2D(s, {p.x, p.y, 0}, {});
    if (!inside || *inside > 0) continue;
    hits.push_back({s.id, t, ray.GetPoint(t)});
  }
  SortByDistance(hits);
  return hits;
}

}  // namespace eng::pick
