#pragma once

#include "engine/anim/ObjectClipBinding.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <functional>
#include <string>

// Small builders for the widgets of the shared look (content/ui/Style.h).
namespace content {

inline constexpr int kUiLayer = eng::UIRoot::kUiLayer;
// The clip value that fades a popup's whole panel.
inline constexpr const char* kPanelAlpha = "panelAlpha";

// A sprite of the shared atlas on the object.
eng::UISprite* MakeSprite(eng::GameObject& go, const std::string& sprite, int width, int height, eng::Color color,
                          int depth);
// A centred, wrapping label on the object that shrinks long texts into its box.
eng::UILabel* MakeLabel(eng::GameObject& go, int width, int height, int fontSize, eng::Color color, int depth);
// A child button at the position with its caption; returns the caption.
eng::UILabel* MakeButton(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                         eng::Vector2 position, std::function<void()> onClick);
// A label showing a language's own name (its row 0), filled each time it shows, since the
// tables load after the scene is built.
void MakeLanguageName(eng::GameObject& go, const std::string& lngCode, int width, int height);

// Lets a clip fade the panel of the popup it belongs to.
class PanelAlphaRelay : public eng::Component, public eng::ClipValueReceiver {
 public:
  bool SetClipValue(const std::string& name, float value) override;
};

// Fills its label with a language's own name when shown.
class LanguageName : public eng::Component {
 public:
  std::string lng;
  eng::Ref<eng::UILabel> label;

 protected:
  void OnEnable() override;
};

}  // namespace content
