#pragma once

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace eng {

enum class CameraClear { SolidColor, Nothing };

// A camera on a game object: orthographic (by size) or perspective (by field of view),
// seeing the layers in its culling mask. Cameras draw in rising depth onto the virtual
// screen; positions convert between world, viewport and screen through it.
class Camera : public ClonableComponent<Camera> {
 public:
  bool orthographic = true;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  uint32_t cullingMask = 0xffffffffu;
  Rect rect{0, 0, 1, 1};
  CameraClear clearFlags = CameraClear::SolidColor;
  Color backgroundColor{0.11f, 0.12f, 0.16f, 1};
  // The widget dispatcher hit-tests through cameras that send events (the UI camera).
  bool sendsEvents = false;

  // The first enabled camera tagged "MainCamera", else the first enabled camera.
  static Camera* main();
  // Every enabled camera on an active object, in rising depth.
  static std::vector<Camera*> AllCameras(const World& world);

  CameraView View() const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreen(world); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorld(screen); }
  Vector3 WorldToViewportPoint(Vector3 world) const { return View().WorldToViewport(world); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const { return View().ViewportToWorld(viewport); }
  Vector3 ViewportToScreenPoint(Vector3 viewport) const { return View().ViewportToScreen(viewport); }
  Vector3 ScreenToViewportPoint(Vector3 screen) const { return View().ScreenToViewport(screen); }
  Ray ScreenPointToRay(Vector2 screen) const { return View().ScreenPointToRay(screen); }
  Ray ViewportPointToRay(Vector2 viewport) const { return View().ViewportPointToRay(viewport); }
  float aspect() const { return View().Aspect(); }
  float pixelWidth() const { return View().PixelWidth(); }
  float pixelHeight() const { return View().PixelHeight(); }
};

// The size of the screen the game draws on: the fixed virtual resolution.
struct Screen {
  static constexpr int width = 720;
  static constexpr int height = 1280;
};

}  // namespace eng
