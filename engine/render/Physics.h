#pragma once

#include "engine/core/Object.h"
#include "engine/render/CameraView.h"
#include "engine/render/Colliders.h"

#include <limits>
#include <vector>

namespace eng {

class World;
class GameObject;

struct RaycastHit {
  Ref<Collider> collider;
  float distance = 0;
  Vector3 point;
  GameObject* gameObject() const;
  explicit operator bool() const { return bool(collider); }
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr uint32_t kAllLayers = 0xffffffffu;

// Ray casts against the 3D colliders of the current world.
namespace Physics {
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
std::vector<RaycastHit> RaycastAll(World& world, const Ray& ray, float maxDistance, uint32_t layerMask);
}  // namespace Physics

// Ray casts against the 2D colliders of the current world.
namespace Physics2D {
// A zero direction finds the collider under the origin.
RaycastHit Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity, uint32_t layerMask = kAllLayers);
std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                   uint32_t layerMask = kAllLayers);
// A camera ray against the 2D colliders, each in its own plane.
RaycastHit GetRayIntersection(const Ray& ray, float distance = kInfinity, uint32_t layerMask = kAllLayers);
std::vector<RaycastHit> GetRayIntersectionAll(const Ray& ray, float distance = kInfinity,
                                              uint32_t layerMask = kAllLayers);
std::vector<RaycastHit> GetRayIntersectionAll(World& world, const Ray& ray, float distance, uint32_t layerMask);
}  // namespace Physics2D

// The world's enabled colliders, gathered in one walk to be cast against many times (the UI's
// hit test casts once for each camera); the casts above each gather one for their ray. Each
// cast answers as the function of that name. Holds raw pointers: cast within the frame it was
// made, before anything is destroyed.
class ColliderSet {
 public:
  enum class Kinds { Both, Only3D, Only2D };
  explicit ColliderSet(World& world, Kinds kinds = Kinds::Both);
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const;
  std::vector<RaycastHit> RaycastAll2D(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) const;
  std::vector<RaycastHit> GetRayIntersectionAll(const Ray& ray, float distance, uint32_t layerMask) const;

 private:
  struct Kind {
    std::vector<PickShape> shapes;
    std::vector<Collider*> owners;
  };
  static std::vector<RaycastHit> ToHits(const Kind& k, const std::vector<PickHit>& hits);

  Kind threeD_, twoD_;
};

}  // namespace eng
