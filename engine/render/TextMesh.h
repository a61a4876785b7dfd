#pragma once

#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextEngine.h"

#include <string>

namespace eng {

// Text standing in the world (level numbers on map buttons, floating values).
class TextMesh : public ClonableComponent<TextMesh, Renderer>, public ColorTarget {
 public:
  std::string text;
  int fontSize = 32;       // pixels of the shaped text
  float characterSize = 0.01f;  // world units per text pixel
  Color color = Color::White();
  Vector2 anchor{0.5f, 0.5f};  // which point of the text sits at the object
  TextAlign alignment = TextAlign::Center;
  std::string language;
  bool bold = false;

  void Draw(const DrawContext& ctx) override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

// Draws a laid-out text's runs into the box whose corners are given by a function of
// (x, y) in layout pixels; shared by text meshes and labels.
template <typename ToPixels>
void AppendTextRuns(const DrawContext& ctx, DrawItem prototype, const TextLayout& layout, Color color, Color top,
                    Color bottom, bool gradient, ToPixels&& toPixels);

}  // namespace eng

#include "engine/render/Shapes.h"

namespace eng {
template <typename ToPixels>
void AppendTextRuns(const DrawContext& ctx, DrawItem prototype, const TextLayout& layout, Color color, Color top,
                    Color bottom, bool gradient, ToPixels&& toPixels) {
  float h = layout.height > 0 ? layout.height : 1;
  for (const TextRun& run : layout.runs) {
    DrawItem item = prototype;
    item.texture = run.texture;
    Color base = color;
    if (run.hasColor) base = Color{run.color.r, run.color.g, run.color.b, run.color.a * color.a};
    Tint tint{base, base};
    if (gradient) {
      // The gradient spans the whole text box, top to bottom.
      tint.top = base * Lerp(top, bottom, run.y / h);
      tint.bottom = base * Lerp(top, bottom, (run.y + run.h) / h);
    }
    Quad q{toPixels(run.x, run.y + run.h), toPixels(run.x + run.w, run.y + run.h), toPixels(run.x + run.w, run.y),
           toPixels(run.x, run.y)};
    AppendQuad(item, q, tint);
    ctx.Submit(std::move(item));
  }
}
}  // namespace eng
