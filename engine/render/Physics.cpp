#include "engine/render/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {
namespace {

Mat4 WorldMatrix(const Transform& t) { return Mat4::TRS(t.position(), t.rotation(), t.lossyScale()); }

using Gathered = ColliderSet::Kind;

void Add(Gathered& g, Collider& c) {
  PickShape s = c.Shape();
  s.id = int(g.owners.size());
  g.shapes.push_back(s);
  g.owners.push_back(&c);
}

Gathered Gather(World& world, bool twoD) {
  Gathered g;
  for (Collider* c : world.FindObjectsOfType<Collider>())
    if (c->enabled() && c->Is2D() == twoD) Add(g, *c);
  return g;
}

std::vector<RaycastHit> ToHits(const Gathered& g, const std::vector<PickHit>& hits) {
  std::vector<RaycastHit> out;
  for (auto& h : hits) out.push_back({Ref<Collider>(g.owners[size_t(h.id)]), h.distance, h.point});
  return out;
}

World* Current() { return World::Current(); }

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
  PickShape s = BaseShape(*this, PickShape::Kind::Box2D, {offset.x, offset.y, 0});
  s.size = {size.x, size.y, 0};
  return s;
}

PickShape CircleCollider2D::Shape() const {
  PickShape s = BaseShape(*this, PickShape::Kind::Circle2D, {offset.x, offset.y, 0});
  s.radius = radius;
  return s;
}

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

namespace Physics {

std::vector<RaycastHit> RaycastAll(World& world, const Ray& ray, float maxDistance, uint32_t layerMask) {
  Gathered g = Gather(world, false);
  return ToHits(g, pick::RaycastAll3D(g.shapes, ray, maxDistance, layerMask));
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
  World* w = Current();
  return w ? RaycastAll(*w, ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
  auto all = RaycastAll(ray, maxDistance, layerMask);
  if (all.empty()) return false;
  hit = all.front();
  return true;
}

}  // namespace Physics

namespace Physics2D {

std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  World* w = Current();
  if (!w) return {};
  Gathered g = Gather(*w, true);
  return ToHits(g, pick::RaycastAll2D(g.shapes, origin, direction, distance, layerMask));
}

RaycastHit Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
  auto all = RaycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit{} : all.front();
}

std::vector<RaycastHit> GetRayIntersectionAll(World& world, const Ray& ray, float distance, uint32_t layerMask) {
  Gathered g = Gather(world, true);
  return ToHits(g, pick::RayIntersectionAll2D(g.shapes, ray, distance, layerMask));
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

ColliderSet::ColliderSet(World& world) {
  for (Collider* c : world.FindObjectsOfType<Collider>())
    if (c->enabled()) Add(c->Is2D() ? twoD_ : threeD_, *c);
}

std::vector<RaycastHit> ColliderSet::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  return ToHits(threeD_, pick::RaycastAll3D(threeD_.shapes, ray, maxDistance, layerMask));
}

std::vector<RaycastHit> ColliderSet::GetRayIntersectionAll(const Ray& ray, float distance, uint32_t layerMask) const {
  return ToHits(twoD_, pick::RayIntersectionAll2D(twoD_.shapes, ray, distance, layerMask));
}

}  // namespace eng
