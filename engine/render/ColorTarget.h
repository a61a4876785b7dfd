#pragma once

#include "engine/core/Math.h"

namespace eng {

// A component with a colour that clips can animate (sprites, widgets, text, lines).
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace eng
