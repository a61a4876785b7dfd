#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UISprite.h"

namespace game {

// A full-screen background picture that always covers the screen: on every show and every
// screen resize its box grows past the screen on the sides the picture would leave bare.
class FieldBackground : public eng::Component {
 public:
  // How far the box reaches past the screen on each grown side, in UI pixels.
  static constexpr int kOverreach = 600;

  eng::Ref<eng::UISprite> image;

  void LoadBackground();
  // The box for a screen and a picture of these sizes: wider when the screen is relatively
  // narrower than the picture, else taller.
  static eng::Vector2 BoxFor(eng::Vector2 screen, eng::Vector2 picture);

 protected:
  void Awake() override;
  void OnEnable() override { LoadBackground(); }
  void OnDestroy() override;
};

}  // namespace game
