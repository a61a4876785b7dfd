/*
 * Projects the line's points to pixels and submits them as one polyline item; fewer than two
 * points draw nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Shapes.h"

namespace eng {

void LineRenderer::Draw(const DrawContext& ctx) {
  if (positions.size() < 2) return;
  const Transform& t = transform();
  std::vector<Vec2> px;
  px.reserve(positions.size());
  Vec3 mid;
  for (const Vector3& p : positions) {
    Vec3 w = useWorldSpace ? p : t.TransformPoint(p);
    mid += w / float(positions.size());
    px.push_back(ctx.ToPixels(w));
  }
  // One scale, taken at the average of the points, converts both widths, and the same point places
  // the item for sorting.
  float ppu = ctx.PixelsPerUnit(mid);
  DrawItem item = NewItem(ctx, mid);
  AppendPolyline(item, px, startWidth * ppu, endWidth * ppu, startColor, endColor);
  ctx.Submit(std::move(item));
}

}  // namespace eng
