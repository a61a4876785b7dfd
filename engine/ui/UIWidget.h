#pragma once

#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

namespace eng {

class UIPanel;

// Base of the widgets: a rectangle of width x height virtual pixels around its pivot
// (0..1 on each side), a colour and alpha, and a depth that orders it inside its panel.
class UIWidget : public Renderer, public ColorTarget {
 public:
  int depth = 0;
  int width = 100;
  int height = 100;
  Vector2 pivot{0.5f, 0.5f};
  Color color = Color::White();
  // Keeps a box collider on the object the size of the widget (buttons, blinds).
  bool autoResizeBoxCollider = true;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  void SetDimensions(int w, int h) {
    width = w;
    height = h;
  }
  UIPanel* panel() const;
  int panelDepth() const;
  float finalAlpha() const;
  // The rectangle in local units: x, y of the bottom-left corner, then size.
  Rect localRect() const;
  // Corners in world space: bottom-left, bottom-right, top-right, top-left.
  void WorldCorners(Vector3 out[4]) const;
  void ResizeCollider();

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  void Draw(const DrawContext& ctx) override;

 protected:
  virtual void DrawWidget(const DrawContext& ctx, DrawItem prototype) = 0;
  void Awake() override;
};

}  // namespace eng
