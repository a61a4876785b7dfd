/*
 * Builds the ladybird hint as a panel that slides between a place under the screen's edge and its
 * resting height. Two clips move the animated child and fade it along the way, and UiLadyBird
 * keeps the player, the texts and the cancel button's collider. The panel's root stays still, so
 * what moves is everything below "Animation".
 */
#include "content/level/LadybirdPanel.h"

#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "game/board/UiLadyBird.h"

#include <memory>

namespace content {
namespace {

using eng::AnimationCurve;
using eng::ClipProperty;

constexpr int kWidth = 660;
constexpr int kHeight = 250;
// Low on the screen, under a 9 x 9 board and over the screen's foot.
constexpr float kRestY = -style::kScreenHeight / 2.0f + kHeight / 2.0f + 40;
constexpr float kSlide = 0.25f;

// "Tinker" slides the panel up from under the screen's edge; "Tinker_back" takes it down.
eng::ClipHandle SlideClip(const char* name, bool in) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = kSlide;
  // The hidden position puts the panel's centre half its height below the screen's lower edge, so
  // its top just touches that edge. At rest its foot is 40 above the same edge.
  const float out = -style::kScreenHeight / 2.0f - kHeight / 2.0f;
  clip->Curve("", ClipProperty::PositionY,
              in ? AnimationCurve::EaseInOut(0, out, kSlide, kRestY) : AnimationCurve::EaseInOut(0, kRestY, kSlide, out));
  clip->CustomCurve("", kPanelAlpha, in ? AnimationCurve::Linear({{0, 0}, {kSlide, 1}})
                                        : AnimationCurve::Linear({{0, 1}, {kSlide, 0}}));
  return clip;
}

}  // namespace

void BuildLadybirdPanel(eng::GameObject& uiRoot) {
  eng::GameObject* go = MakeChild(uiRoot, "UiLadyBird");
  auto* panel = go->AddComponent<eng::UIPanel>();
  // Ten below the common popup depth, so a popup at that depth lies over the hint.
  panel->depth = style::kDepthPopup - 10;
  auto* ui = go->AddComponent<game::UiLadyBird>();
  ui->myPanel = panel;

  eng::GameObject* animated = MakeChild(*go, "Animation", {0, kRestY});
  auto* animation = animated->AddComponent<eng::Animation>();
  animation->playAutomatically = false;
  animation->AddClip(SlideClip("Tinker", true));
  animation->AddClip(SlideClip("Tinker_back", false));
  animated->AddComponent<PanelAlphaRelay>();
  ui->anim = animated->AddComponent<game::PRealTimeAnimation>();

  // The panel itself takes taps, so a tap on it never picks the cell under it.
  eng::GameObject* bg = MakeChild(*animated, "BG");
  MakeTappableSprite(*bg, "LadybirdPanel", kWidth, kHeight, eng::Color::White(), 0);
  AddSprite(*bg, "Icon", "IconLadybird", {-kWidth / 2.0f + 84, 40}, 112, 112, 1);
  ui->lbDesc = AddLabel(*bg, "Desc", {60, 44}, kWidth - 200, 120, style::kFontBody, style::kTextLight, 2);
  ui->lbDesc->alignment = eng::TextAlign::Center;

  eng::Ref<game::UiLadyBird> self = ui;
  ui->lbCancel = MakeButton(*bg, "BtnCancel", style::kSpriteButtonCancel,
                                     {0, -kHeight / 2.0f + style::kButtonHeight / 2.0f + 16}, [self] {
                                       if (self) self->OnBtnCancel();
                                     });
  // The search uses the name given to MakeButton above, and the two must stay equal. If nothing is
  // found, colBtn is left unset.
  if (eng::Transform* button = bg->transform().Find("BtnCancel"))
    ui->colBtn = button->gameObject().GetComponent<eng::Collider>();
}

}  // namespace content
