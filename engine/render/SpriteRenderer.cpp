/*
 * Draws one sprite as a textured quad: it sizes the quad around the pivot in local space, takes
 * the corners through the transform to target pixels and submits the part the fill shows.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace eng {

void SpriteRenderer::Draw(const DrawContext& ctx) {
  if (sprite.empty() || color.a <= 0) return;
  TextureHandle tex = ctx.system.sprites().Get(atlas, sprite);
  if (!tex) return;
  Vector2 s = size;
  // One missing dimension replaces both: a 200x50 texture becomes 2 by 0.5 units.
  if (s.x <= 0 || s.y <= 0) s = {float(tex->Width()) / kPixelsPerUnit, float(tex->Height()) / kPixelsPerUnit};
  const Transform& t = transform();
  float x0 = -pivot.x * s.x, x1 = x0 + s.x, y0 = -pivot.y * s.y, y1 = y0 + s.y;
  // Only the corner positions swap, not the texture region, so the image mirrors inside the same
  // rectangle.
  if (flipX) std::swap(x0, x1);
  Quad q{ctx.ToPixels(t.TransformPoint({x0, y0, 0})), ctx.ToPixels(t.TransformPoint({x1, y0, 0})),
         ctx.ToPixels(t.TransformPoint({x1, y1, 0})), ctx.ToPixels(t.TransformPoint({x0, y1, 0}))};
  DrawItem item = NewItem(ctx, t.position());
  item.texture = tex;
  AppendFilledQuad(item, q, {color, color}, fillMethod, fillAmount, fillInvert);
  ctx.Submit(std::move(item));
}

}  // namespace eng
