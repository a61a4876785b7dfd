#pragma once

#include "engine/anim/ObjectClipBinding.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/ui/PRealTimeAnimation.h"

#include <initializer_list>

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
// The same with a box collider its size, so it takes taps.
eng::UISprite* MakeTappableSprite(eng::GameObject& go, const std::string& sprite, int width, int height,
                                  eng::Color color, int depth);
// A centred, wrapping label on the object that shrinks long texts into its box.
eng::UILabel* MakeLabel(eng::GameObject& go, int width, int height, int fontSize, eng::Color color, int depth);
// A child button at the position with its caption; returns the caption.
eng::UILabel* MakeButton(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                         eng::Vector2 position, std::function<void()> onClick);
// A child object at a local position.
eng::GameObject* MakeChild(eng::GameObject& parent, const std::string& name, eng::Vector2 at = {0, 0});
// A child with a sprite of the shared atlas.
eng::UISprite* AddSprite(eng::GameObject& parent, const std::string& name, const std::string& sprite, eng::Vector2 at,
                         int width, int height, int depth, eng::Color color = eng::Color::White());
// A child with a label of MakeLabel's kind.
eng::UILabel* AddLabel(eng::GameObject& parent, const std::string& name, eng::Vector2 at, int width, int height,
                       int fontSize, eng::Color color, int depth);
// An unscaled clip player on the object with the clips, which do not start by themselves.
game::PRealTimeAnimation* AddUnscaledClips(eng::GameObject& go, std::initializer_list<eng::ClipHandle> clips);
// A label with a language's name in that language ("한국어" for "KO").
void MakeLanguageName(eng::GameObject& go, const std::string& lngCode, int width, int height);
// The name of a language in itself; the code when unknown.
std::string Endonym(const std::string& lngCode);

// Lets a clip fade the panel of the popup it belongs to.
class PanelAlphaRelay : public eng::Component, public eng::ClipValueReceiver {
 public:
  bool SetClipValue(const std::string& name, float value) override;
};

}  // namespace content
