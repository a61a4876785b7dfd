#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Geometry.h"

#include <cstdint>
#include <vector>

namespace eng {

// A collider's shape in world space, as the picking queries see it.
struct PickShape {
  enum class Kind { Box2D, Circle2D, Box3D };
  Kind kind = Kind::Box2D;
  Mat4 localToWorld;  // the owner's transform
  Vec3 center;        // in local space
  Vec3 size{1, 1, 1}; // boxes, local units
  float radius = 0.5f;  // circles, local units
  int layer = 0;
  int id = -1;  // the caller's index for the collider
};

struct PickHit {
  int id = -1;
  float distance = 0;  // along the ray, world units
  Vec3 point;
};

// Ray and point queries over a list of shapes. 2D shapes lie in the plane of their owner's
// local xy; 3D queries see only 3D shapes and 2D queries only 2D ones.
namespace pick {

// Every 3D box the ray meets within maxDistance, nearest first.
std::vector<PickHit> RaycastAll3D(const std::vector<PickShape>& shapes, const Ray& ray, float maxDistance,
                                  uint32_t layerMask);
// A 2D ray in the xy plane; a zero direction asks which 2D shapes contain the origin.
std::vector<PickHit> RaycastAll2D(const std::vector<PickShape>& shapes, Vec2 origin, Vec2 direction,
                                  float maxDistance, uint32_t layerMask);
// A 3D ray (from a camera) against the 2D shapes, each met in its own plane; nearest first.
std::vector<PickHit> RayIntersectionAll2D(const std::vector<PickShape>& shapes, const Ray& ray, float maxDistance,
                                          uint32_t layerMask);

}  // namespace pick
}  // namespace eng
