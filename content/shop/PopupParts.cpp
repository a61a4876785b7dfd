/*
 * Supplies pieces that popup builders share: a body with show and hide clips, click wiring that
 * includes a sound, and captions that are looked up again when shown.
 */
#include "content/shop/PopupParts.h"

#include "content/ui/PopupTemplates.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/ui/UIButton.h"
#include "game/audio/UiButtonSound.h"
#include "game/data/Msg.h"
#include "game/ui/UiText.h"

namespace content {

eng::GameObject* AnimatedBody(eng::GameObject& popup, eng::Ref<eng::Transform>& tnBody,
                              eng::Ref<game::PRealTimeAnimation>& anim) {
  eng::GameObject* body = MakeChild(popup, "Body");
  eng::GameObject* animated = MakeChild(*body, "Animation");
  auto* animation = animated->AddComponent<eng::Animation>();
  // Neither clip may start by itself, since showing and hiding are separate actions.
  animation->playAutomatically = false;
  animation->AddClip(PopClip("ShowPopup", true));
  animation->AddClip(PopClip("HidePopup", false));
  animated->AddComponent<PanelAlphaRelay>();
  // The caller gets the outer body, while the clips act on the child, so moving one does not
  // disturb the other.
  tnBody = &body->transform();
  anim = animated->AddComponent<game::PRealTimeAnimation>();
  return animated;
}

void Clickable(eng::GameObject& go, std::function<void()> onClick) {
  eng::UIButton::AddTo(go)->onClick.AddListener(std::move(onClick));
  go.AddComponent<game::UiButtonSound>();
}

// Looking texts up here instead of at build time picks up a language changed while hidden.
void ShownCaptions::OnEnable() {
  for (auto& [label, textId] : captions_)
    if (label) game::SetLabelText(*label, game::Msg::Get(textId));
}

}  // namespace content
