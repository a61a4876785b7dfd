#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Signal.h"

namespace eng {

class UIWidget;

// Runs its click handlers when the dispatcher clicks its object (it needs a collider);
// tints its widget while pressed or disabled.
class UIButton : public Component {
 public:
  Signal<> onClick;
  bool isEnabled = true;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  // The widget tinted; the object's own widget when empty.
  Ref<UIWidget> tweenTarget;

  // Adds a button and a box collider sized to the object's widget.
  static UIButton* AddTo(GameObject& object);

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  UIWidget* Target() const;
  bool pressed_ = false;
  int state_ = -1;  // -1 untouched, 0 normal, 1 pressed, 2 disabled
  Color base_ = Color::White();
};

// Handlers for the dispatcher's events on one object, set from code.
class UIEventListener : public Component {
 public:
  std::function<void(bool)> onPress;
  std::function<void()> onClick;
  std::function<void(Vector2)> onDrag;

  static UIEventListener& Get(GameObject& object);

 protected:
  void Awake() override;
};

}  // namespace eng
