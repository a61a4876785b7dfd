/*
 * Looks a sprite up by atlas and name and submits it as a quad over the widget's corners, in one
 * of three shapes. An empty name or a failed lookup draws nothing.
 */
#include "engine/ui/UISprite.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace eng {

void UISprite::MakePixelPerfect() {
  TextureHandle tex = world().systems().render().sprites().Get(atlas, spriteName);
  // Without a texture the widget keeps its present size.
  if (tex) SetDimensions(tex->Width(), tex->Height());
}

void UISprite::DrawWidget(const DrawContext& ctx, DrawItem item) {
  if (spriteName.empty()) return;
  item.texture = ctx.system.sprites().Get(atlas, spriteName);
  if (!item.texture) return;
  Vector3 w[4];
  WorldCorners(w);
  // The corners keep the order of WorldCorners: bottom-left, bottom-right, top-right, top-left.
  Quad q{ctx.ToPixels(w[0]), ctx.ToPixels(w[1]), ctx.ToPixels(w[2]), ctx.ToPixels(w[3])};
  Color c = color;
  c.a = finalAlpha();
  if (type == SpriteType::Filled)
    AppendFilledQuad(item, q, {c, c}, fillDirection, fillAmount, invert);
  else if (type == SpriteType::Sliced)
    AppendSlicedQuad(item, q, {c, c}, border, float(item.texture->Width()), float(item.texture->Height()),
                     (q.br - q.bl).Magnitude(), (q.tl - q.bl).Magnitude());
  else
    AppendQuad(item, q, {c, c});
  // The item is moved away here, so nothing may use it afterwards.
  ctx.Submit(std::move(item));
}

}  // namespace eng
