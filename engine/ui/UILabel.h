#pragma once

#include "engine/render/TextEngine.h"
#include "engine/ui/UIWidget.h"

#include <string>

namespace eng {

// Text in the widget's box: font size, colour, a top/bottom gradient, overflow modes and
// colour markup ("[ff0000]red[-]").
class UILabel : public ClonableComponent<UILabel, UIWidget> {
 public:
  std::string text;
  int fontSize = 28;
  bool bold = false;
  Overflow overflow = Overflow::ShrinkContent;
  TextAlign alignment = TextAlign::Left;
  std::string language;
  bool supportEncoding = true;
  bool applyGradient = false;
  Color gradientTop = Color::White();
  Color gradientBottom{0.7f, 0.7f, 0.7f, 1};
  int spacingY = 0;

  // Lays the text out now (resizing the box in the resizing modes).
  const TextLayout& Layout();
  // The size the text takes, in virtual pixels.
  Vector2 printedSize();

 protected:
  void DrawWidget(const DrawContext& ctx, DrawItem prototype) override;
};

}  // namespace eng
