/*
 * Turns pointer presses and drags into a value from 0 to 1, shows it as the foreground's fill and
 * reports changes. Both messages lead through FromPointer to SetValue, which does the clamping and
 * snapping for callers in code too.
 */
#include "engine/ui/UISlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <cmath>

namespace eng {

void UISlider::SetValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  // With 5 steps there are 4 intervals: 0.6 * 4 = 2.4 rounds to 2, giving 0.5.
  if (numberOfSteps > 1) v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
  if (foreground) {
    foreground->type = SpriteType::Filled;
    foreground->fillDirection = FillMethod::Horizontal;
    foreground->fillAmount = v;
  }
  // Checked after the sprite is updated, so setting the starting value 1 still prepares the fill,
  // though no listener is called.
  if (v == value_) return;
  value_ = v;
  onChange.Invoke(v);
}

void UISlider::Awake() {
  RegisterMessageOf<bool>("OnPress", [this](bool down) {
    if (down) FromPointer();
  });
  RegisterMessageOf<Vector2>("OnDrag", [this](Vector2) { FromPointer(); });
}

void UISlider::FromPointer() {
  UIWidget* w = foreground ? static_cast<UIWidget*>(foreground.get()) : GetComponent<UIWidget>();
  if (!w) return;
  const Input& in = world().input();
  Vector2 screen = in.touchCount() > 0 ? in.GetTouch(0).position : in.mousePosition();
  for (Camera* cam : Camera::AllCameras(world())) {
    if (!cam->sendsEvents || !cam->View().SeesLayer(gameObject().layer())) continue;
    Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    Vector3 local = w->transform().InverseTransformPoint(world);
    Rect r = w->localRect();
    // For a box from -50 to 50, local x = 25 gives 0.75; places beyond the ends are clamped in
    // SetValue.
    if (r.w > 0) SetValue((local.x - r.x) / r.w);
    return;
  }
}

}  // namespace eng
