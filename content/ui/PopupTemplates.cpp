/*
 * Holds the builders of the shared popups and the clips that move them. RegisterPopupTemplates
 * gives each builder to the world's resources under a path, and BuildPopupLayer later instantiates
 * three of those paths under a UI root, so registration has to come first. Message, toast and
 * language popups share one skeleton: MakePopupRoot makes the panel and the popup component, and
 * AttachAnimatedBody hangs the animated object below. Their clips write a custom alpha value,
 * which PanelAlphaRelay carries from the animated object up to the root's panel. The flash uses an
 * Animator with states instead.
 */
#include "content/ui/PopupTemplates.h"

#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/render/Colliders.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/audio/UiButtonSound.h"
#include "game/data/Languages.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/SuperHolder.h"
#include "game/ui/UiBlind.h"
#include "game/ui/UiLanguage.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiStater.h"
#include "game/ui/UiToast.h"
#include "game/ui/Util.h"

#include <memory>

namespace content {
namespace {

using eng::AnimationCurve;
using eng::ClipProperty;

// The toast slides down from above the screen and back up.
eng::ClipHandle SlideClip(const char* name, bool in) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = style::kToastSlideSeconds;
  // Out is 640 + 100 = 740, so the toast's lower edge (690) is 50 above the screen's edge at 640.
  // "In" runs from 740 to the resting 470 while alpha goes from 0 to 1; "out" runs the same way
  // back.
  float out = style::kScreenHeight / 2.0f + style::kToastHeight;
  float rest = style::kToastTop;
  auto y = in ? AnimationCurve::EaseInOut(0, out, style::kToastSlideSeconds, rest)
              : AnimationCurve::EaseInOut(0, rest, style::kToastSlideSeconds, out);
  // The empty path means the object that plays the clip; FlashClip names a child instead.
  clip->Curve("", ClipProperty::PositionY, y);
  clip->CustomCurve("", kPanelAlpha, in ? AnimationCurve::Linear({{0, 0}, {style::kToastSlideSeconds, 1}})
                                        : AnimationCurve::Linear({{0, 1}, {style::kToastSlideSeconds, 0}}));
  return clip;
}

// A popup's root: its panel at the depth and the popup component on it.
template <class T>
T* MakePopupRoot(eng::World& world, const char* name, int depth) {
  // Made without a parent, since whoever instantiates the template chooses one, as BuildPopupLayer
  // does.
  eng::GameObject* go = world.CreateObject(name);
  auto* panel = go->AddComponent<eng::UIPanel>();
  panel->depth = depth;
  T* popup = go->AddComponent<T>();
  popup->myPanel = panel;
  return popup;
}

// "Body/Animation" under a popup's root: the body kept out of sight until its clip starts,
// and the object whose clips play in unscaled time. Returns the animated object.
template <class T>
eng::GameObject* AttachAnimatedBody(eng::World& world, T& popup, std::initializer_list<eng::ClipHandle> clips) {
  // Two levels keep two movers apart: the popup gets Body as tnBody, while the clips write
  // position or scale on the Animation object inside it. With a single object, each would
  // overwrite the other.
  eng::GameObject* body = world.CreateObject("Body", &popup.transform());
  eng::GameObject* animated = world.CreateObject("Animation", &body->transform());
  auto* animation = animated->AddComponent<eng::Animation>();
  // The clips are there to be started by name, so none may play by itself when the object wakes.
  animation->playAutomatically = false;
  for (const eng::ClipHandle& c : clips) animation->AddClip(c);
  // Without the relay the clips would still move the body, but their kPanelAlpha curve would not
  // reach the panel and nothing would fade.
  animated->AddComponent<PanelAlphaRelay>();
  popup.tnBody = &body->transform();
  popup.anim = animated->AddComponent<game::PRealTimeAnimation>();
  return animated;
}

// Unlike the popups from MakePopupRoot, the blind gets no panel depth here. Its sprite is
// tappable, so it catches taps across its whole area.
eng::GameObject* BuildBlind(eng::World& world) {
  eng::GameObject* go = world.CreateObject("UiBlind");
  auto* panel = go->AddComponent<eng::UIPanel>();
  // Larger than the screen, so no window shape shows an edge.
  MakeTappableSprite(*go, style::kSpriteWhite, style::kScreenWidth * 2, style::kScreenHeight * 2, style::kBlind, 0);
  auto* sound = go->AddComponent<game::UiButtonSound>();
  auto* blind = go->AddComponent<game::UiBlind>();
  blind->myPanel = panel;
  blind->uiBtnSnd = sound;
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

eng::GameObject* BuildMsg(eng::World& world) {
  auto* msg = MakePopupRoot<game::UiMsg>(world, "UiMsg", style::kDepthPopup);
  eng::GameObject* go = &msg->gameObject();
  eng::GameObject* animated =
      AttachAnimatedBody(world, *msg, {PopClip("ShowPopup", true), PopClip("HidePopup", false)});
  eng::GameObject* bg = world.CreateObject("BG", &animated->transform());
  // Taps on the box do not reach the blind.
  MakeTappableSprite(*bg, style::kSpritePanel, style::kMsgWidth, style::kMsgHeight, eng::Color::White(), 0);

  // The layout is worked out from the box's edges. With a height of 400, buttonY is -200 + 40 + 46
  // = -114, and the text runs from 160 down to -114 + 46 + 24 = -44. That gives a label 204 high,
  // centred at 58.
  float buttonY = -style::kMsgHeight / 2.0f + style::kPadding + style::kButtonHeight / 2.0f;
  float textTop = style::kMsgHeight / 2.0f - style::kPadding;
  float textBottom = buttonY + style::kButtonHeight / 2.0f + style::kGap;
  eng::GameObject* text = world.CreateObject("Msg", &bg->transform());
  text->transform().SetLocalPosition({0, (textTop + textBottom) / 2, 0});
  msg->lbMsg = MakeLabel(*text, style::kMsgWidth - 2 * style::kPadding, int(textTop - textBottom), style::kFontBody,
                         style::kTextLight, 2);
  msg->lbMsg->alignment = eng::TextAlign::Center;

  eng::Ref<game::UiMsg> self = msg;
  auto yes = [self]() {
    if (self) self->OnUiYes();
  };
  auto no = [self]() {
    if (self) self->OnUiNo();
  };
  // Two button groups are built over the same row: one centred OK, and an OK and Cancel pair. Both
  // groups sit at the box's origin, so buttonY holds in either, and both OK buttons share the yes
  // handler.
  eng::GameObject* groupYes = world.CreateObject("BtnYes", &bg->transform());
  msg->lbJust_OK = MakeButton(*groupYes, "BtnOk", style::kSpriteButtonOk, {0, buttonY}, yes);
  eng::GameObject* groupYesNo = world.CreateObject("BtnYesNo", &bg->transform());
  // Half a button plus half the gap, 115 + 12 = 127, so the pair covers -242 to -12 and 12 to 242.
  float half = style::kButtonWidth / 2.0f + style::kGap / 2.0f;
  msg->lbOkCancel_Ok = MakeButton(*groupYesNo, "BtnOk", style::kSpriteButtonOk, {-half, buttonY}, yes);
  msg->lbOkCancel_Cancel = MakeButton(*groupYesNo, "BtnCancel", style::kSpriteButtonCancel, {half, buttonY}, no);
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

// Fills the holder with shared assets. The two prefab fields are set through member pointers, and
// a path with no registered template leaves its field as it was. Both pairs must have the same
// type for the braced list to compile, so a field of another type needs its own statement.
eng::GameObject* BuildSuperHolder(eng::World& world) {
  eng::GameObject* go = world.CreateObject("SuperHolder");
  auto* holder = go->AddComponent<game::SuperHolder>();
  holder->clipBtnClick = eng::Presentation::Of(world).audio().Load(kClickSound);
  holder->atlasWeapon = "Atlas/Weapon";
  holder->atlasAcc = "Atlas/Acc";
  // The map registers its level button before the holder is made.
  for (auto [path, field] : {std::pair{"Map/LevelButton", &game::SuperHolder::levelButton},
                              std::pair{"UI/LabelAnim", &game::SuperHolder::resLabelAnim}})
    if (world.resources().HasTemplate(path)) holder->*field = world.resources().LoadTemplate(path);
  return go;
}

eng::GameObject* BuildToast(eng::World& world) {
  auto* toast = MakePopupRoot<game::UiToast>(world, "UiToast", style::kDepthToast);
  eng::GameObject* go = &toast->gameObject();
  eng::GameObject* animated =
      AttachAnimatedBody(world, *toast, {SlideClip("BringIn", true), SlideClip("DissMiss", false)});
  // The same height at which "BringIn" ends and "DissMiss" starts, because the clips write the
  // local position outright and not an offset.
  animated->transform().SetLocalPosition({0, style::kToastTop, 0});
  eng::GameObject* bg = world.CreateObject("BG", &animated->transform());
  MakeSprite(*bg, style::kSpriteToast, style::kToastWidth, style::kToastHeight, eng::Color::White(), 0);
  eng::GameObject* text = world.CreateObject("Msg", &bg->transform());
  text->transform().SetLocalPosition({0, 3, 0});
  toast->lbMsg = MakeLabel(*text, style::kToastWidth - 2 * style::kPadding, style::kToastHeight - 24, style::kFontToast,
                           style::kTextLight, 1);
  toast->lbMsg->alignment = eng::TextAlign::Center;
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

// On rises to 0.95 in 0.15 seconds and off falls from 0.95 in 0.6, so off picks up at the level
// where on ends. The path "Screen" must match the name of the child that BuildFlash makes.
eng::ClipHandle FlashClip(const char* name, bool on) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = on ? 0.15f : 0.6f;
  clip->Curve("Screen", ClipProperty::Alpha,
              on ? AnimationCurve::Linear({{0, 0}, {0.15f, 0.95f}}) : AnimationCurve::Linear({{0, 0.95f}, {0.6f, 0}}));
  return clip;
}

eng::GameObject* BuildFlash(eng::World& world) {
  auto* flash = MakePopupRoot<game::UiFlash>(world, "UiFlash", style::kDepthFlash);
  eng::GameObject* go = &flash->gameObject();
  eng::GameObject* screen = world.CreateObject("Screen", &go->transform());
  eng::Color clear = style::kFlash;
  // Starts fully transparent, so the oversized sprite shows only once a clip writes its alpha.
  clear.a = 0;
  MakeSprite(*screen, style::kSpriteWhite, style::kScreenWidth * 2, style::kScreenHeight * 2, clear, 0);
  auto* animator = go->AddComponent<eng::Animator>();
  animator->AddClip(FlashClip("FlashIdle", false));
  animator->AddClip(FlashClip("FlashOn", true));
  animator->AddClip(FlashClip("FlashOff", false));
  // Each state names its clip by the string given to FlashClip above, so a renamed clip must be
  // renamed here too.
  animator->states().AddState("Idle", "FlashIdle").AddState("On", "FlashOn").AddState("Off", "FlashOff");
  animator->states().AddTransition("", "On", "On", 0).AddTransition("", "Off", "Off", 0);
  animator->states().SetEntryState("Idle");
  flash->ani = animator;
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

eng::GameObject* BuildLanguage(eng::World& world) {
  auto* popup = MakePopupRoot<game::UiLanguage>(world, "UiLanguage", style::kDepthLanguage);
  eng::GameObject* go = &popup->gameObject();
  eng::GameObject* animated =
      AttachAnimatedBody(world, *popup, {PopClip("ShowPopup", true), PopClip("HidePopup", false)});
  eng::GameObject* bg = world.CreateObject("BG", &animated->transform());
  MakeTappableSprite(*bg, style::kSpriteLanguagePanel, style::kLanguageWidth, style::kLanguageHeight,
                     eng::Color::White(), 0);

  eng::GameObject* title = world.CreateObject("Title", &bg->transform());
  // Top is 500 - 40 = 460, which puts the title at 430 and the first row of buttons at 460 - 110 -
  // 40 = 310.
  float top = style::kLanguageHeight / 2.0f - style::kPadding;
  title->transform().SetLocalPosition({0, top - 30, 0});
  auto* leafLng = title->AddComponent<game::LeafLng>();
  leafLng->lbLng = MakeLabel(*title, style::kLanguageWidth - 2 * style::kPadding, 60, style::kFontTitle,
                             style::kTextGold, 2);
  leafLng->lbLng->alignment = eng::TextAlign::Center;

  // Two columns of eight, each button labelled in its own language.
  float columnX = style::kLanguageButtonWidth / 2.0f + style::kGap / 2.0f;
  float rowStep = style::kLanguageButtonHeight + 22;
  float firstRow = top - 110 - style::kLanguageButtonHeight / 2.0f;
  // Codes fill the grid left to right, then down. Index 5 is odd, so it goes to the right column
  // (x 147) in row 5 / 2 = 2, at 310 - 2 * 102 = 106. The eighth row is centred at -404; a ninth
  // would be at -506, past the panel's lower edge at -500.
  for (size_t i = 0; i < game::kLanguageCodes.size(); ++i) {
    std::string code = game::kLanguageCodes[i];
    eng::GameObject* cell = world.CreateObject("Lng_" + code, &bg->transform());
    float x = (i % 2 == 0) ? -columnX : columnX;
    float y = firstRow - float(i / 2) * rowStep;
    cell->transform().SetLocalPosition({x, y, 0});
    auto* sprite = MakeTappableSprite(*cell, game::LeafLngSelected::BgOff, style::kLanguageButtonWidth,
                                      style::kLanguageButtonHeight, eng::Color::White(), 3);
    cell->AddComponent<game::UiButtonSound>();
    // The cell has no UIButton: it gets a collider, the sound and this leaf, which holds the
    // language code and the background sprite. The sprite starts as BgOff, the unselected look.
    auto* leaf = cell->AddComponent<game::LeafLngSelected>();
    leaf->lng = code;
    leaf->stBg = sprite;
    eng::GameObject* name = world.CreateObject("Name", &cell->transform());
    name->transform().SetLocalPosition({0, 3, 0});
    MakeLanguageName(*name, code, style::kLanguageButtonWidth - 30, style::kLanguageButtonHeight - 20);
    popup->leafLngSelecteds.emplace_back(leaf);
  }
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

}  // namespace

eng::ClipHandle PopClip(const char* name, bool show) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  if (show) {
    clip->length = style::kShowSeconds;
    // The middle keys are fixed times while the last one is kShowSeconds, so that constant has to
    // stay above 0.24 for the keys to remain in order. X and Y share the curve, which keeps the
    // body's proportions.
    auto scale = AnimationCurve::Linear({{0, 0.72f}, {0.18f, 1.05f}, {0.24f, 0.98f}, {style::kShowSeconds, 1}});
    clip->Curve("", ClipProperty::ScaleX, scale).Curve("", ClipProperty::ScaleY, scale);
    // Fully opaque at 0.14 seconds, before the scale peaks at 0.18, so the overshoot is seen at
    // full strength.
    clip->CustomCurve("", kPanelAlpha, AnimationCurve::Linear({{0, 0}, {0.14f, 1}, {style::kShowSeconds, 1}}));
  } else {
    clip->length = style::kHideSeconds;
    auto scale = AnimationCurve::Linear({{0, 1}, {0.07f, 1.04f}, {style::kHideSeconds, 0.7f}});
    clip->Curve("", ClipProperty::ScaleX, scale).Curve("", ClipProperty::ScaleY, scale);
    // Stays opaque for the first 0.1 seconds, while the body swells to 1.04 and begins to shrink,
    // then fades. kHideSeconds therefore has to stay above 0.1.
    clip->CustomCurve("", kPanelAlpha, AnimationCurve::Linear({{0, 1}, {0.1f, 1}, {style::kHideSeconds, 0}}));
  }
  return clip;
}

void RegisterPopupTemplates(eng::World& world) {
  eng::Resources& r = world.resources();
  r.RegisterTemplate(game::UiBlind::kTemplate, BuildBlind);
  r.RegisterTemplate(game::UiMsg::kTemplate, BuildMsg);
  r.RegisterTemplate(game::SuperHolder::kTemplate, BuildSuperHolder);
  // These three paths are repeated as literals in BuildPopupLayer and must be changed in both
  // places.
  r.RegisterTemplate("UI/UiToast", BuildToast);
  r.RegisterTemplate("UI/UiFlash", BuildFlash);
  r.RegisterTemplate("UI/UiLanguage", BuildLanguage);
}

// Needs RegisterPopupTemplates to have run. The blind and the message box are not placed here;
// they are only registered as templates.
void BuildPopupLayer(eng::World& world, eng::Transform& uiRoot) {
  eng::GameObject* layer = world.CreateObject("Popups", &uiRoot);
  layer->SetLayer(kUiLayer);
  for (const char* path : {"UI/UiLanguage", "UI/UiToast", "UI/UiFlash"})
    world.resources().Instantiate(path, &layer->transform());
  // Last, so every popup under it is built when it wakes.
  layer->AddComponent<game::UiStater>();
}

}  // namespace content
