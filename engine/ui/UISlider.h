#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Signal.h"

namespace eng {

class UISprite;

// A value from 0 to 1 shown by a filled foreground sprite; a press or drag on the slider's
// collider sets the value from the pointer's place along it.
class UISlider : public Component {
 public:
  Ref<UISprite> foreground;
  Signal<float> onChange;
  int numberOfSteps = 0;  // 0 or 1: continuous

  float value() const { return value_; }
  void SetValue(float v);

 protected:
  void Awake() override;

 private:
  void FromPointer();
  float value_ = 1;
};

}  // namespace eng
