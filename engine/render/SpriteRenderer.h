#pragma once

#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"

#include <string>

namespace eng {

// A sprite in the world, by atlas and sprite name; 100 source pixels make one world unit
// unless a size is given.
class SpriteRenderer : public ClonableComponent<SpriteRenderer, Renderer>, public ColorTarget {
 public:
  std::string atlas;
  std::string sprite;
  Color color = Color::White();
  Vector2 size{0, 0};  // world units; 0 takes the source's size
  Vector2 pivot{0.5f, 0.5f};
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillInvert = false;
  bool flipX = false;
  static constexpr float kPixelsPerUnit = 100;

  void Draw(const DrawContext& ctx) override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace eng
