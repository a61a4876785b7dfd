#pragma once

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"

namespace eng {

// The engine's canvas widgets are the same toolkit under the names the game uses for them.
class CanvasText : public ClonableComponent<CanvasText, UILabel> {};
class CanvasImage : public ClonableComponent<CanvasImage, UISprite> {};
class CanvasSlider : public UISlider {};

// A canvas button: click handlers, and "interactable" instead of enabled.
class CanvasButton : public UIButton {
 public:
  bool interactable() const { return isEnabled; }
  void SetInteractable(bool on) { isEnabled = on; }
};

}  // namespace eng
