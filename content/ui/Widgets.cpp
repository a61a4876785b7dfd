#include "content/ui/Widgets.h"

#include "content/ui/Style.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Colliders.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "game/audio/UiButtonSound.h"
#include "game/data/ItemDic.h"
#include "game/ui/UiText.h"

namespace content {

eng::UISprite* MakeSprite(eng::GameObject& go, const std::string& sprite, int width, int height, eng::Color color,
                          int depth) {
  auto* s = go.AddComponent<eng::UISprite>();
  s->atlas = style::kAtlas;
  s->spriteName = sprite;
  s->SetDimensions(width, height);
  s->color = color;
  s->depth = depth;
  return s;
}

eng::UILabel* MakeLabel(eng::GameObject& go, int width, int height, int fontSize, eng::Color color, int depth) {
  auto* l = go.AddComponent<eng::UILabel>();
  l->SetDimensions(width, height);
  l->fontSize = fontSize;
  l->color = color;
  l->depth = depth;
  l->overflow = eng::Overflow::ShrinkContent;
  l->alignment = eng::TextAlign::Center;
  l->spacingY = style::kLineSpacing;
  return l;
}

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
  eng::UILabel* label =
      MakeLabel(*caption, style::kButtonWidth - 30, style::kButtonHeight - 30, style::kFontButton, style::kTextOnButton, 5);
  label->bold = true;
  return label;
}

void MakeLanguageName(eng::GameObject& go, const std::string& lngCode, int width, int height) {
  auto* name = go.AddComponent<LanguageName>();
  name->lng = lngCode;
  name->label = MakeLabel(go, width, height, style::kFontButton, style::kTextLight, 5);
}

bool PanelAlphaRelay::SetClipValue(const std::string& name, float value) {
  if (name != kPanelAlpha) return false;
  if (auto* panel = gameObject().GetComponentInParent<eng::UIPanel>()) panel->alpha = value;
  return true;
}

void LanguageName::OnEnable() {
  if (!label || !game::ItemDic::initComplete()) return;
  auto texts = game::ItemDic::dicLng().Find(lng);
  if (texts && !texts->empty()) game::SetLabelText(*label, texts->front(), lng);
}

}  // namespace content
