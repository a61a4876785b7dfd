/*
 * Answers ray queries against a world's enabled colliders. A query gathers them into a
 * ColliderSet, which turns each into a PickShape, casts against the 3D or the 2D list through the
 * pick functions and maps the hits' ids back to colliders. The free functions build a set for one
 * ray and drop it afterwards. Those without a world argument use the current world and report no
 * hits when there is none.
 */
#include "engine/render/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {
namespace {

Mat4 WorldMatrix(const Transform& t) { return Mat4::TRS(t.position(), t.rotation(), t.lossyScale()); }

World* Current() { return World::Current(); }

// Fills what the shapes have in common. The id keeps its default of -1 until ColliderSet numbers
// the shape, so a shape fresh from Shape() can't be mapped back to its collider.
PickShape BaseShape(const Component& c, PickShape::Kind kind, Vector3 center) {
  PickShape s;
  s.kind = kind;
  s.localToWorld = WorldMatrix(c.transform());
  s.center = center;
  s.layer = c.gameObject().layer();
  return s;
}

}  // namespace

PickShape BoxCollider::Shape() const {
  PickShape s = BaseShape(*this, PickShape::Kind::Box3D, center);
  s.size = size;
  return s;
}

PickShape BoxCollider2D::Shape() const {
  // A zero z in the centre keeps the shape in the owner's local xy plane, which is where the 2D
  // queries look for it.
  PickShape s = BaseShape(*this, PickShape::Kind::Box2D, {offset.x, offset.y, 0});
  s.size = {size.x, size.y, 0};
  return s;
}

PickShape CircleCollider2D::Shape() const {
  PickShape s = BaseShape(*this, PickShape::Kind::Circle2D, {offset.x, offset.y, 0});
  s.radius = radius;
  return s;
}

// A default RaycastHit, which the single casts return on a miss, has no collider and so gives null
// here.
GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

namespace Physics {

std::vector<RaycastHit> RaycastAll(World& world, const Ray& ray, float maxDistance, uint32_t layerMask) {
  // The set is a temporary that ends with this statement; the hits hold their own references to
  // the colliders, not pointers into the set.
  return ColliderSet(world, ColliderSet::Kinds::Only3D).RaycastAll(ray, maxDistance, layerMask);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
  World* w = Current();
  return w ? RaycastAll(*w, ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
  auto all = RaycastAll(ray, maxDistance, layerMask);
  // On a miss the caller's hit is left as it was, so read it only after a true result.
  if (all.empty()) return false;
  // The pick functions sort by distance, so the front is the nearest hit.
  hit = all.front();
  return true;
}

}  // namespace Physics

namespace Physics2D {

std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  World* w = Current();
  if (!w) return {};
  return ColliderSet(*w, ColliderSet::Kinds::Only2D).RaycastAll2D(origin, direction, distance, layerMask);
}

RaycastHit Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  auto all = RaycastAll(origin, direction, distance, layerMask);
  // A miss is an empty hit, which tests as false. With a zero direction the hits tie at distance
  // 0, and the front is the one gathered first.
  return all.empty() ? RaycastHit{} : all.front();
}

std::vector<RaycastHit> GetRayIntersectionAll(World& world, const Ray& ray, float distance, uint32_t layerMask) {
  return ColliderSet(world, ColliderSet::Kinds::Only2D).GetRayIntersectionAll(ray, distance, layerMask);
}

std::vector<RaycastHit> GetRayIntersectionAll(const Ray& ray, float distance, uint32_t layerMask) {
  World* w = Current();
  return w ? GetRayIntersectionAll(*w, ray, distance, layerMask) : std::vector<RaycastHit>{};
}

RaycastHit GetRayIntersection(const Ray& ray, float distance, uint32_t layerMask) {
  auto all = GetRayIntersectionAll(ray, distance, layerMask);
  return all.empty() ? RaycastHit{} : all.front();
}

}  // namespace Physics2D

ColliderSet::ColliderSet(World& world, Kinds kinds) {
  for (Collider* c : world.FindObjectsOfType<Collider>()) {
    if (!c->enabled()) continue;
    const bool twoD = c->Is2D();
    // Skips the dimension the caller did not ask for; Both matches neither test and keeps the two.
    if (twoD ? kinds == Kinds::Only3D : kinds == Kinds::Only2D) continue;
    Kind& k = twoD ? twoD_ : threeD_;
    PickShape s = c->Shape();
    // The id is the collider's index in its own list, taken before the push, so shapes and owners
    // must grow together. The third 2D collider gets id 2 however many 3D ones came before it.
    s.id = int(k.owners.size());
    k.shapes.push_back(s);
    k.owners.push_back(c);
  }
}

// Here k must be the same Kind whose shapes were cast, since an id indexes that list alone. The
// order of the hits is kept.
std::vector<RaycastHit> ColliderSet::ToHits(const Kind& k, const std::vector<PickHit>& hits) {
  std::vector<RaycastHit> out;
  for (auto& h : hits) out.push_back({Ref<Collider>(k.owners[size_t(h.id)]), h.distance, h.point});
  return out;
}

std::vector<RaycastHit> ColliderSet::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  return ToHits(threeD_, pick::RaycastAll3D(threeD_.shapes, ray, maxDistance, layerMask));
}

std::vector<RaycastHit> ColliderSet::RaycastAll2D(Vector2 origin, Vector2 direction, float distance,
                                                  uint32_t layerMask) const {
  return ToHits(twoD_, pick::RaycastAll2D(twoD_.shapes, origin, direction, distance, layerMask));
}

std::vector<RaycastHit> ColliderSet::GetRayIntersectionAll(const Ray& ray, float distance, uint32_t layerMask) const {
  return ToHits(twoD_, pick::RayIntersectionAll2D(twoD_.shapes, ray, distance, layerMask));
}

}  // namespace eng
