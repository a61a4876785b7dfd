/*
 * Connects the dispatcher's messages to handlers set from code. UIButton's messages just record
 * the press or run the clicks, and its Update later compares the state with the one last shown and
 * tints the widget on a change. UIEventListener passes its messages straight on.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/render/Colliders.h"
#include "engine/ui/UIWidget.h"

namespace eng {

UIButton* UIButton::AddTo(GameObject& object) {
  if (!object.GetComponent<BoxCollider>()) object.AddComponent<BoxCollider>();
  if (UIWidget* w = object.GetComponent<UIWidget>()) w->ResizeCollider();
  UIButton* b = object.GetComponent<UIButton>();
  return b ? b : object.AddComponent<UIButton>();
}

UIWidget* UIButton::Target() const { return tweenTarget ? tweenTarget.get() : GetComponent<UIWidget>(); }

void UIButton::Awake() {
  RegisterMessage("OnClick", [this] {
    if (isEnabled) onClick.Invoke();
  });
  RegisterMessageOf<bool>("OnPress", [this](bool down) { pressed_ = down && isEnabled; });
}

void UIButton::Update() {
  int state = !isEnabled ? 2 : pressed_ ? 1 : 0;
  // An untouched widget already shows the normal state.
  if (state == state_ || (state == 0 && state_ < 0)) return;
  UIWidget* w = Target();
  // state_ stays as it was, so the tint is tried again next frame.
  if (!w) return;
  // Remember the colour the game gave the widget, tint from it, and give it back after.
  if (state_ <= 0) base_ = w->color;
  Color tint = state == 2 ? disabledColor : state == 1 ? pressedColor : Color::White();
  // Alpha comes from the widget as it is now, so a running fade is not undone.
  w->color = Color{base_.r * tint.r, base_.g * tint.g, base_.b * tint.b, w->color.a};
  state_ = state;
}

// Click handlers and tweenTarget are not copied: the clone tints its own widget and needs its own
// listeners.
std::unique_ptr<Component> UIButton::Clone() const {
  auto b = std::make_unique<UIButton>();
  b->isEnabled = isEnabled;
  b->pressedColor = pressedColor;
  b->disabledColor = disabledColor;
  return b;
}

UIEventListener& UIEventListener::Get(GameObject& object) {
  if (auto* l = object.GetComponent<UIEventListener>()) return *l;
  return *object.AddComponent<UIEventListener>();
}

void UIEventListener::Awake() {
  RegisterMessageOf<bool>("OnPress", [this](bool down) {
    if (onPress) onPress(down);
  });
  RegisterMessage("OnClick", [this] {
    if (onClick) onClick();
  });
  RegisterMessageOf<Vector2>("OnDrag", [this](Vector2 d) {
    if (onDrag) onDrag(d);
  });
}

}  // namespace eng
