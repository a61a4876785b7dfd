#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Drags its content inside the clipping panel on its object; drags on any child reach it.
// After release the content keeps moving and slows down, and is held inside its bounds.
class UIScrollView : public Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  Movement movement = Movement::Vertical;
  float momentumDamping = 9;  // per second
  // Size of the scrolled content (virtual pixels); 0 means no limit.
  Vector2 contentSize{0, 0};

  void Drag(Vector2 delta);
  void ResetPosition();
  Vector2 offset() const { return offset_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply();
  Vector2 offset_{0, 0};
  Vector2 velocity_{0, 0};
  Vector3 origin_{};
  bool dragging_ = false;
  bool originKnown_ = false;
};

}  // namespace eng
