#pragma once

#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace eng {

// A strip through points, its width and colour running from the first point to the last.
class LineRenderer : public ClonableComponent<LineRenderer, Renderer>, public ColorTarget {
 public:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;  // world units
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int positionCount() const { return int(positions.size()); }
  void SetPositionCount(int n) { positions.resize(size_t(n < 0 ? 0 : n)); }
  void SetPosition(int i, Vector3 p) {
    if (i >= 0 && i < positionCount()) positions[size_t(i)] = p;
  }
  Vector3 GetPosition(int i) const { return i >= 0 && i < positionCount() ? positions[size_t(i)] : Vector3{}; }

  void Draw(const DrawContext& ctx) override;
  Color GetColor() const override { return startColor; }
  void SetColor(Color c) override { startColor = endColor = c; }
};

}  // namespace eng
