#pragma once

#include "engine/core/Component.h"
#include "engine/render/PickShapes.h"

namespace eng {

// Base of the colliders the ray casts see. A collider on a hidden object or a disabled
// collider is not hit.
class Collider : public Component {
 public:
  virtual PickShape Shape() const = 0;
  virtual bool Is2D() const = 0;
};

// A 3D box (what widgets and buttons carry).
class BoxCollider : public ClonableComponent<BoxCollider, Collider> {
 public:
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
  PickShape Shape() const override;
  bool Is2D() const override { return false; }
};

class BoxCollider2D : public ClonableComponent<BoxCollider2D, Collider> {
 public:
  Vector2 offset{0, 0};
  Vector2 size{1, 1};
  PickShape Shape() const override;
  bool Is2D() const override { return true; }
};

class CircleCollider2D : public ClonableComponent<CircleCollider2D, Collider> {
 public:
  Vector2 offset{0, 0};
  float radius = 0.5f;
  PickShape Shape() const override;
  bool Is2D() const override { return true; }
};

}  // namespace eng
