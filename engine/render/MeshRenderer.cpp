/*
 * Moves a mesh's vertices through the transform to pixels and submits them with its triangle
 * indices as one untextured item.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Shapes.h"

namespace eng {

void MeshRenderer::Draw(const DrawContext& ctx) {
  if (!mesh || mesh->vertices.empty() || mesh->triangles.size() < 3) return;
  const Transform& t = transform();
  DrawItem item = NewItem(ctx, t.position());
  item.vertices.reserve(mesh->vertices.size());
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    Vec2 p = ctx.ToPixels(t.TransformPoint(mesh->vertices[i]));
    // Vertex colours are tinted by the renderer's colour; vertices past the end of the colour
    // array take that colour alone.
    Color c = i < mesh->colors.size() ? mesh->colors[i] * color : color;
    item.vertices.push_back({{p.x, p.y}, ToSdl(c), {0, 0}});
  }
  for (int idx : mesh->triangles)
    if (idx >= 0 && size_t(idx) < mesh->vertices.size()) item.indices.push_back(idx);
  // Integer division cuts a trailing partial triangle: 8 indices become 6.
  item.indices.resize(item.indices.size() / 3 * 3);
  ctx.Submit(std::move(item));
}

}  // namespace eng
