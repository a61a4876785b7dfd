#include "engine/ui/UIScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

namespace eng {

void UIScrollView::Awake() {
  RegisterMessageOf<Vector2>("OnDrag", [this](Vector2 d) { Drag(d); });
  RegisterMessageOf<bool>("OnPress", [this](bool down) { dragging_ = down; });
}

void UIScrollView::Drag(Vector2 delta) {
  if (movement == Movement::Horizontal) delta.y = 0;
  if (movement == Movement::Vertical) delta.x = 0;
  offset_ += delta;
  float dt = world().time().unscaledDeltaTime;
  if (dt > 0) velocity_ = delta / dt;
  dragging_ = true;
  Apply();
}

void UIScrollView::ResetPosition() {
  offset_ = {0, 0};
  velocity_ = {0, 0};
  Apply();
}

void UIScrollView::Apply() {
  UIPanel* panel = GetComponent<UIPanel>();
  // Bounds: the content may move by as much as it is larger than the view.
  if (panel && (contentSize.x > 0 || contentSize.y > 0)) {
    float mx = std::max(0.0f, contentSize.x - panel->clipSize.x);
    float my = std::max(0.0f, contentSize.y - panel->clipSize.y);
    offset_.x = std::clamp(offset_.x, -mx, 0.0f);
    offset_.y = std::clamp(offset_.y, 0.0f, my);
  }
  // The content moves; the clip region stays over the same part of the screen.
  if (!originKnown_) {
    origin_ = transform().localPosition();
    originKnown_ = true;
  }
  transform().SetLocalPosition({origin_.x + offset_.x, origin_.y + offset_.y, origin_.z});
  if (panel) panel->clipOffset = {-offset_.x, -offset_.y};
}

void UIScrollView::Update() {
  if (dragging_) {
    dragging_ = false;  // held again by the next drag or press
    return;
  }
  float dt = world().time().unscaledDeltaTime;
  if (velocity_.Magnitude() < 1) return;
  offset_ += velocity_ * dt;
  velocity_ = velocity_ * std::exp(-momentumDamping * dt);
  Apply();
}

}  // namespace eng
