#pragma once

#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace eng {

// A flat mesh: local vertices, triangles by index and a colour per vertex (or one colour).
struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Color> colors;  // empty: every vertex takes the renderer's colour
};

class MeshRenderer : public ClonableComponent<MeshRenderer, Renderer>, public ColorTarget {
 public:
  std::shared_ptr<const Mesh> mesh;
  Color color = Color::White();

  void Draw(const DrawContext& ctx) override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace eng
