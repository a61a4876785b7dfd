#pragma once

#include "engine/render/Geometry.h"

#include <cstdint>

namespace eng {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A camera's projection and pose, and the conversions between world, viewport and screen.
// The camera looks along its local +z with +y up. Screen space is in pixels of the target
// with the origin at the bottom-left; viewport space is 0..1 across the camera's viewport
// rectangle; the z of both is the distance in front of the camera, in world units.
struct CameraView {
  bool orthographic = true;
  float orthographicSize = 5;  // half the view's height in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  Rect viewport{0, 0, 1, 1};  // normalised rectangle of the target
  float targetWidth = 720;     // pixels
  float targetHeight = 1280;
  Vec3 position;
  Quat rotation;
  uint32_t cullingMask = 0xffffffffu;  // one bit per object layer
  float depth = 0;                     // cameras draw in rising depth

  float PixelWidth() const { return viewport.w * targetWidth; }
  float PixelHeight() const { return viewport.h * targetHeight; }
  float Aspect() const;
  Vec3 Forward() const { return rotation * Vec3{0, 0, 1}; }
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }


  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewportPoint) const;
  Vec3 ViewportToScreen(Vec3 viewportPoint) const;
  Vec3 ScreenToViewport(Vec3 screenPoint) const;
  Vec3 WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
  Vec3 ScreenToWorld(Vec3 screenPoint) const { return ViewportToWorld(ScreenToViewport(screenPoint)); }
  Ray ViewportPointToRay(Vec2 viewportPoint) const;
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  // Whether a screen point lies inside this camera's viewport rectangle.
  bool ContainsScreenPoint(Vec2 screenPoint) const;
};

}  // namespace eng
