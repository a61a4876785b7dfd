#pragma once

#include "engine/render/Shapes.h"
#include "engine/ui/UIWidget.h"

#include <string>

namespace eng {

enum class SpriteType { Simple, Sliced, Filled };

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
  Borders border;  // sliced sprites: the source pixels at each side that do not stretch

  // Sizes the widget to the sprite's source.
  void MakePixelPerfect();

 protected:
  void DrawWidget(const DrawContext& ctx, DrawItem prototype) override;
};

}  // namespace eng
