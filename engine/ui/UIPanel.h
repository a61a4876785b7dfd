#pragma once

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"

namespace eng {

// Orders all widgets under it by its depth (a higher panel draws, and is hit, above a
// lower one); its alpha fades them all. A clipping panel shows only its clip region.
class UIPanel : public ClonableComponent<UIPanel> {
 public:
  int depth = 0;
  float alpha = 1;
  bool clipping = false;
  Vector2 clipCenter{0, 0};  // local units of the panel
  Vector2 clipSize{0, 0};
  Vector2 clipOffset{0, 0};  // moved by scroll views

  // This panel's alpha times every panel above it.
  float finalAlpha() const;
  // The nearest panel above this one.
  UIPanel* parentPanel() const;
};

}  // namespace eng
