/*
 * Lays out the mesh's text, then hands the runs to AppendTextRuns with a function that takes
 * layout pixels through the transform and the draw context.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace eng {

void TextMesh::Draw(const DrawContext& ctx) {
  if (text.empty() || color.a <= 0) return;
  TextRequest req;
  req.text = text;
  req.fontSize = fontSize;
  req.language = language;
  req.bold = bold;
  req.align = alignment;
  const TextLayout& layout = ctx.system.text().Layout(req);
  const Transform& t = transform();
  // Layout y grows downwards, hence oy - y below: with anchor (0.5, 0.5), a 200x40 layout and
  // characterSize 0.01, the top-left corner lands at (-1, 0.2).
  float ox = -anchor.x * layout.width, oy = (1 - anchor.y) * layout.height;
  auto toPixels = [&](float x, float y) {
    return ctx.ToPixels(t.TransformPoint({(ox + x) * characterSize, (oy - y) * characterSize, 0}));
  };
  AppendTextRuns(ctx, NewItem(ctx, t.position()), layout, color, color, color, false, toPixels);
}

}  // namespace eng
