/*
 * Gathers a label's fields into one text request, has the render system lay it out, and draws the
 * resulting runs in the widget's box. Measuring and drawing share the same layout call, which in
 * the resizing modes also writes width and height, so either one can change the box.
 */
#include "engine/ui/UILabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"

namespace eng {

const TextLayout& UILabel::Layout() {
  TextRequest req;
  req.text = text;
  req.fontSize = fontSize;
  req.bold = bold;
  req.language = language;
  req.markup = supportEncoding;
  req.overflow = overflow;
  req.align = alignment;
  req.lineSpacing = float(spacingY);
  // A side that the layout decides goes out as 0 instead of its current size, so one result does
  // not feed into the next.
  req.width = overflow == Overflow::ResizeFreely ? 0 : float(width);
  req.height = overflow == Overflow::ResizeFreely || overflow == Overflow::ResizeHeight ? 0 : float(height);
  const TextLayout& layout = world().systems().render().text().Layout(req);
  if (overflow == Overflow::ResizeFreely) {
    // Rounded up so the whole-number box is never smaller than the text: 100.2 gives 101.
    width = int(std::ceil(layout.width));
    height = int(std::ceil(layout.height));
  } else if (overflow == Overflow::ResizeHeight) {
    height = int(std::ceil(layout.height));
  }
  return layout;
}

Vector2 UILabel::printedSize() {
  const TextLayout& l = Layout();
  return {l.contentWidth, l.contentHeight};
}

void UILabel::DrawWidget(const DrawContext& ctx, DrawItem prototype) {
  if (text.empty()) return;
  const TextLayout& layout = Layout();
  // Read only after Layout(), which may just have changed the box. With r.y = -50, r.h = 100 and
  // content 40 high, top becomes 50 - 30 = 20; content taller than the box starts at its top edge.
  Rect r = localRect();
  // Centre the text block vertically in its box, as labels do.
  float top = r.y + r.h - std::max(0.0f, (r.h - layout.contentHeight) * 0.5f);
  float left = r.x;
  const Transform& t = transform();
  // Layout y counts down from the top while local y goes up, hence top - y.
  auto toPixels = [&](float x, float y) { return ctx.ToPixels(t.TransformPoint({left + x, top - y, 0})); };
  Color c = color;
  c.a = finalAlpha();
  TextLayout shifted = layout;
  shifted.height = layout.contentHeight;
  AppendTextRuns(ctx, std::move(prototype), shifted, c, gradientTop, gradientBottom, applyGradient, toPixels);
}

}  // namespace eng
