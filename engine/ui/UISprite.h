#pragma once

#include "engine/render/Shapes.h"
#include "engine/ui/UIWidget.h"

#include <string>

namespace eng {

enum class SpriteType { Simple, Filled };

// A sprite by atlas and name stretched over the widget's box; a filled sprite shows only
// its fill amount.
class UISprite : public ClonableComponent<UISprite, UIWidget> {
 public:
  std::string atlas;
  std::string spriteName;
  SpriteType type = SpriteType::Simple;
  FillMethod fillDirection = FillMethod::Radial360;
  float fillAmount = 1;
  bool invert = false;

  // Sizes the widget to the sprite's source.
  void MakePixelPerfect();

 protected:
  void DrawWidget(const DrawContext& ctx, DrawItem prototype) override;
};

}  // namespace eng
