/*
 * Makes the basic pieces the screens are built from: sprites, labels, buttons and positioned
 * children, all in the shared style. The Make functions for sprites and labels put a component on
 * an object the caller already has, while the Add functions first create a child through
 * MakeChild. Results are returned so that callers can override the defaults afterwards.
 * PanelAlphaRelay is the link between an animation clip and the alpha of a panel above it.
 */
#include "content/ui/Widgets.h"

#include "content/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Colliders.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "game/audio/UiButtonSound.h"
#include "game/ui/UiText.h"

#include <map>

namespace content {

eng::UISprite* MakeSprite(eng::GameObject& go, const std::string& sprite, int width, int height, eng::Color color,
                          int depth) {
  auto* s = go.AddComponent<eng::UISprite>();
  // The shared atlas is the default; a caller with art elsewhere replaces it on the returned
  // sprite.
  s->atlas = style::kAtlas;
  s->spriteName = sprite;
  s->SetDimensions(width, height);
  s->color = color;
  s->depth = depth;
  return s;
}

eng::UISprite* MakeTappableSprite(eng::GameObject& go, const std::string& sprite, int width, int height,
                                  eng::Color color, int depth) {
  eng::UISprite* s = MakeSprite(go, sprite, width, height, color, depth);
  go.AddComponent<eng::BoxCollider>();
  // Comes after both the dimensions and the collider are set, since it fits the one to the other.
  // A later change of size needs another call.
  s->ResizeCollider();
  return s;
}

// Adds no PanelAlphaRelay, so an object whose clips carry a kPanelAlpha curve, as those of PopClip
// do, needs one added separately.
game::PRealTimeAnimation* AddUnscaledClips(eng::GameObject& go, std::initializer_list<eng::ClipHandle> clips) {
  auto* animation = go.AddComponent<eng::Animation>();
  animation->playAutomatically = false;
  for (const auto& c : clips) animation->AddClip(c);
  return go.AddComponent<game::PRealTimeAnimation>();
}

eng::UILabel* MakeLabel(eng::GameObject& go, int width, int height, int fontSize, eng::Color color, int depth) {
  auto* l = go.AddComponent<eng::UILabel>();
  l->SetDimensions(width, height);
  l->fontSize = fontSize;
  l->color = color;
  l->depth = depth;
  // Long text shrinks to fit the box, so fontSize is the largest size and not a fixed one. This
  // leaves room for translations of different lengths.
  l->overflow = eng::Overflow::ShrinkContent;
  l->alignment = eng::TextAlign::Center;
  l->spacingY = style::kLineSpacing;
  return l;
}

// Returns the caption and not the button, because the caption is left without text for the caller
// to fill. Sprite and caption use depths 4 and 5, above the box (0) and text (2) of the popups
// they stand on.
eng::UILabel* MakeButton(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                         eng::Vector2 position, std::function<void()> onClick) {
  eng::World& world = parent.world();
  eng::GameObject* go = world.CreateObject(name, &parent.transform());
  go->transform().SetLocalPosition({position.x, position.y, 0});
  MakeSprite(*go, sprite, style::kButtonWidth, style::kButtonHeight, eng::Color::White(), 4);
  eng::UIButton* button = eng::UIButton::AddTo(*go);
  button->onClick.AddListener(std::move(onClick));
  go->AddComponent<game::UiButtonSound>();
  eng::GameObject* caption = world.CreateObject("Label", &go->transform());
  caption->transform().SetLocalPosition({0, 4, 0});
  // The caption box is 200 x 62 inside a button of 230 x 92, a margin of 15 on each side before
  // the small lift of 4.
  eng::UILabel* label = MakeLabel(*caption, style::kButtonWidth - 30, style::kButtonHeight - 30, style::kFontButton,
                                  style::kTextOnButton, 5);
  label->bold = true;
  return label;
}

eng::GameObject* MakeChild(eng::GameObject& parent, const std::string& name, eng::Vector2 at) {
  eng::GameObject* go = parent.world().CreateObject(name, &parent.transform());
  go->transform().SetLocalPosition({at.x, at.y, 0});
  return go;
}

eng::UISprite* AddSprite(eng::GameObject& parent, const std::string& name, const std::string& sprite, eng::Vector2 at,
                         int width, int height, int depth, eng::Color color) {
  return MakeSprite(*MakeChild(parent, name, at), sprite, width, height, color, depth);
}

eng::UILabel* AddLabel(eng::GameObject& parent, const std::string& name, eng::Vector2 at, int width, int height,
                       int fontSize, eng::Color color, int depth) {
  return MakeLabel(*MakeChild(parent, name, at), width, height, fontSize, color, depth);
}

std::string Endonym(const std::string& lngCode) {
  static const std::map<std::string, std::string> names = {
      {"KO", "한국어"},   {"EN", "English"},          {"JA", "日本語"},
      {"CS", "简体中文"}, {"CT", "繁體中文"},         {"DE", "Deutsch"},
      {"IT", "Italiano"}, {"ES", "Español"},          {"FR", "Français"},
      {"ID", "Bahasa Indonesia"}, {"PT-BR", "Português (BR)"}, {"VI", "Tiếng Việt"},
      {"TR", "Türkçe"},   {"TH", "ไทย"},              {"HI", "हिन्दी"},
      {"RU", "Русский"}};
  auto it = names.find(lngCode);
  // An unlisted code comes back unchanged, so its button shows the code and not a blank. The match
  // is exact: "PT-BR" is found, "pt-br" is not.
  return it == names.end() ? lngCode : it->second;
}

void MakeLanguageName(eng::GameObject& go, const std::string& lngCode, int width, int height) {
  eng::UILabel* label = MakeLabel(go, width, height, style::kFontButton, style::kTextLight, 5);
  // The code goes along with the text because each name is written in its own language, whichever
  // one the game is using.
  game::SetLabelText(*label, Endonym(lngCode), lngCode);
}

// Returns false for other names, so they are not taken as handled. For kPanelAlpha it returns true
// even when no panel is found, and the value is then dropped. The panel is looked up on each call,
// so none is cached.
bool PanelAlphaRelay::SetClipValue(const std::string& name, float value) {
  if (name != kPanelAlpha) return false;
  if (auto* panel = gameObject().GetComponentInParent<eng::UIPanel>()) panel->alpha = value;
  return true;
}

}  // namespace content
