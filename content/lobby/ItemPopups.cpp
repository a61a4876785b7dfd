/*
 * Builds four popups under a shared parent: the costume change, the reward box, the five-item
 * result and the single-item result. Each builder makes a popup root with its game component, adds
 * the sprites, labels, clips and buttons, and stores the parts in the component's fields, so the
 * component can drive what was built here. The star and result icon templates must be registered
 * before the result popups load them. Panel depths, not the order of building, decide which popup
 * lies on top, and the UI layer is applied once the whole tree exists.
 */
#include "content/lobby/ItemPopups.h"

#include "content/battle/BattleTemplates.h"
#include "content/lobby/InventoryScreen.h"
#include "content/shop/PopupParts.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/render/Colliders.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "game/audio/ClipBox.h"
#include "game/audio/UiButtonSound.h"
#include "game/lobby/LeafShowItemClass.h"
#include "game/lobby/UiChangeCostume.h"
#include "game/lobby/UiItemResult.h"
#include "game/lobby/UiItemResult5.h"
#include "game/lobby/UiRewardBox.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <cstdio>
#include <memory>
#include <string>

namespace content {
namespace {

using eng::AnimationCurve;
using eng::ClipProperty;

constexpr const char* kResultAudio = "Audio/Result/";
// The box and the costume change open over the level's result popup (120) after a win.
constexpr int kDepthCostume = 124;
// The depths form an order: the five-item result at 110 lies under the level's result popup, and
// the box at 126 covers the costume change at 124. The single result at 130 lies over them all.
constexpr int kDepthRewardBox = 126;
constexpr int kDepthResult5 = 110;
constexpr int kDepthResult = 130;
constexpr float kBoxBounceSeconds = 0.8f;
// The height in popup pixels that a costume model is scaled to.
constexpr float kCostumeLookHeight = 230;

// Takes a bare file name: "MixFail.wav" is loaded from "Audio/Result/MixFail.wav".
eng::AudioClipHandle Sound(eng::World& world, const std::string& file) {
  return eng::Presentation::Of(world).audio().Load(kResultAudio + file);
}

// The single result's entrance: the card pops in from small with a short overshoot.
eng::ClipHandle EffectInClip() {
  auto clip = std::make_shared<eng::AnimationClip>();
  // The clip takes its name from the popup class, so the name that is built and the name the popup
  // knows cannot drift apart.
  clip->name = game::UiItemResult::kShowClip;
  clip->length = 0.35f;
  // The scale passes 1 on the way up, peaks at 1.08, dips to 0.97 and ends at exactly 1, so the
  // card rests at its drawn size. Halfway through the first stretch, at 0.1 seconds, it is 0.84.
  auto scale = AnimationCurve::Linear({{0, 0.6f}, {0.2f, 1.08f}, {0.28f, 0.97f}, {0.35f, 1}});
  clip->Curve("", ClipProperty::ScaleX, scale).Curve("", ClipProperty::ScaleY, scale);
  // Alpha is full at 0.12 seconds, before the peak at 0.2, so the overshoot is seen on an opaque
  // card. It is a custom curve, not a built-in property, and the animated object carries a
  // PanelAlphaRelay for it.
  clip->CustomCurve("", kPanelAlpha, AnimationCurve::Linear({{0, 0}, {0.12f, 1}, {0.35f, 1}}));
  return clip;
}

// At 52 pixels wide, stars set out by the result's grid with its step of 56 keep a gap of 4.
eng::GameObject* BuildClassStar(eng::World& world) {
  eng::GameObject* go = world.CreateObject("Star");
  MakeSprite(*go, "InventoryStar", 52, 52, eng::Color::White(), 6);
  return go;
}

// The icon of one item in the five-item result. Its own sprite is at depth 3, with the slot behind
// it at 2, the class frames over it at 4 and the grade star with its number at 5 and 6.
// ItemGachaResultIcon gets no pointers to these children here, so keep their names.
eng::GameObject* BuildGachaIcon(eng::World& world) {
  eng::GameObject* go = world.CreateObject("Icon");
  MakeTappableSprite(*go, "", 128, 128, eng::Color::White(), 3);
  go->AddComponent<game::UiButtonSound>();
  go->AddComponent<game::ItemGachaResultIcon>();
  AddSprite(*go, "Slot", "InventorySlot", {0, 0}, 140, 140, 2);
  // One frame for each class from 1 to 5, stacked on the same spot and all inactive, so none shows
  // until one is switched on. Class 3 is the child "Class3" with the sprite "ResultClass3".
  for (int c = 1; c <= 5; ++c) {
    std::string name = "Class" + std::to_string(c);
    AddSprite(*go, name.c_str(), "ResultClass" + std::to_string(c), {0, 0}, 148, 148, 4)->gameObject().SetActive(false);
  }
  eng::GameObject* tab = MakeChild(*go, "GradeTab", {-50, 50});
  MakeSprite(*tab, "InventoryStar", 48, 48, eng::Color::White(), 5);
  eng::UILabel* label = AddLabel(*tab, "Label", {0, -1}, 48, 40, 24, style::kTextOnGold, 6);
  label->bold = true;
  return go;
}

// Returns the button's label, not the button, because the popups keep the labels to set their
// texts.
eng::UILabel* Button(eng::GameObject& parent, const char* name, const char* sprite, eng::Vector2 at,
                     std::function<void()> onClick) {
  return MakeButton(parent, name, sprite, at, std::move(onClick));
}

void BuildItemResult(eng::World& world, eng::Transform& popups) {
  auto* popup = PopupRoot<game::UiItemResult>(world, popups, "UiItemResult", kDepthResult);
  eng::GameObject* go = &popup->gameObject();
  eng::GameObject* body = MakeChild(*go, "Body");
  eng::GameObject* ui = MakeChild(*body, "BodyUi");
  // The animation sits on the object that holds the whole card, so the entrance takes every part
  // along. It does not start by itself; the popup gets animUi to play it.
  auto* animation = ui->AddComponent<eng::Animation>();
  animation->playAutomatically = false;
  animation->AddClip(EffectInClip());
  ui->AddComponent<PanelAlphaRelay>();
  popup->animUi = ui->AddComponent<game::PRealTimeAnimation>();
  popup->tnBodyUi = &ui->transform();

  MakeTappableSprite(*MakeChild(*ui, "BG"), style::kSpritePanel, 600, 820, eng::Color::White(), 0);
  eng::GameObject* effect = MakeChild(*ui, "Effect", {0, 160});
  // The success and great pictures lie behind the item slot at depth 2, while the fail picture at
  // 4 covers the icon at 3.
  AddSprite(*effect, "Success", "ResultRays", {0, 0}, 340, 340, 1);
  AddSprite(*effect, "Great", "ResultGreat", {0, 0}, 380, 380, 1);
  AddSprite(*effect, "Fail", "ResultFail", {0, -10}, 320, 320, 4);

  eng::GameObject* top = MakeChild(*ui, "TopDesc", {0, 340});
  popup->tnTopDesc = &top->transform();
  eng::GameObject* stars = MakeChild(*top, "ShowItemClass");
  auto* leaf = stars->AddComponent<game::LeafShowItemClass>();
  eng::GameObject* starGrid = MakeChild(*stars, "Grid");
  leaf->grid = starGrid->AddComponent<eng::UIGrid>();
  leaf->grid->cellWidth = 56;
  leaf->resStar = world.resources().LoadTemplate(kClassStarTemplate);

  AddSprite(*ui, "IconSlot", "InventorySlot", {0, 160}, 236, 236, 2);
  popup->stIcon = AddSprite(*ui, "Icon", "", {0, 164}, 210, 210, 3);
  popup->lbItemName = AddLabel(*ui, "Name", {0, 0}, 540, 60, style::kFontTitle, style::kTextGold, 3);
  popup->lbItemName->bold = true;
  eng::GameObject* upgrade = MakeChild(*ui, "Upgrade", {0, -56});
  popup->tnUpgrade = &upgrade->transform();
  AddLabel(*upgrade, "lbUpgrade", {0, 0}, 520, 40, 28, style::kTextLight, 3);

  eng::GameObject* desc = MakeChild(*ui, "DescCenter", {0, -150});
  popup->tnDescCenter = &desc->transform();
  // The three groups share one place and are all left active here. The popup gets just the
  // DescCenter transform and no label pointers, so keep the group and label names as they are,
  // including the mixed case of "lbAtk" and "LbDef".
  eng::GameObject* weapon = MakeChild(*desc, "Weapon");
  AddLabel(*weapon, "lbAtk", {0, 28}, 520, 44, style::kFontBody, style::kTextLight, 3);
  AddLabel(*weapon, "lbCri", {0, -24}, 520, 44, style::kFontBody, style::kTextLight, 3);
  eng::GameObject* armor = MakeChild(*desc, "Armor");
  AddLabel(*armor, "LbDef", {0, 28}, 520, 44, style::kFontBody, style::kTextLight, 3);
  AddLabel(*armor, "LbDodge", {0, -24}, 520, 44, style::kFontBody, style::kTextLight, 3);
  eng::GameObject* acc = MakeChild(*desc, "Acc");
  AddLabel(*acc, "lbAtk", {0, 0}, 520, 110, style::kFontBody, style::kTextLight, 3);

  // The handlers hold a reference that is tested on each tap, so a tap that arrives when the popup
  // is gone does nothing.
  eng::Ref<game::UiItemResult> self = popup;
  auto ok = [self] {
    if (self) self->OnUiGachaOk();
  };
  auto again = [self] {
    if (self) self->OnUiGachaAgain();
  };
  // Two buttons at -half and half have centres one button width plus one gap apart, which leaves
  // exactly the gap between them.
  const float y = -320, half = style::kButtonWidth / 2.0f + style::kGap / 2.0f;
  // The three button sets overlap around the same height and none is hidden here. The popup gets
  // the parent of each set, so a set can be switched as a whole.
  eng::GameObject* justOk = MakeChild(*ui, "BtnJustOk");
  popup->tnBtnForJustOk = justOk;
  popup->lbOK_Ok = Button(*justOk, "BtnOk", style::kSpriteButtonOk, {0, y}, ok);
  eng::GameObject* gamble = MakeChild(*ui, "BtnGambleUpgrade");
  popup->tnBtnForGambleUpgrade = gamble;
  popup->lbUpgrade_Ok = Button(*gamble, "BtnOk", style::kSpriteButtonOk, {-half, y}, ok);
  popup->lbUpgrade_Retry = Button(*gamble, "BtnRetry", style::kSpriteButtonCancel, {half, y}, again);
  // The after-stage set; no caller opens the result with it, so it answers like OK.
  eng::GameObject* game = MakeChild(*ui, "BtnGame");
  popup->tnBtnForGame = game;
  popup->lbGame_Inventory = Button(*game, "BtnInventory", style::kSpriteButtonOk, {-half, y + 50}, ok);
  popup->lbGame_Smith = Button(*game, "BtnSmith", style::kSpriteButtonOk, {half, y + 50}, ok);
  popup->lbGame_WorldMap = Button(*game, "BtnWorldMap", style::kSpriteButtonCancel, {-half, y - 50}, ok);
  popup->lbGame_NextStage = Button(*game, "BtnNextStage", style::kSpriteButtonOk, {half, y - 50}, ok);

  // Two clip boxes sit on the same object and differ by boxName. The success box holds two clips,
  // the fail box one.
  auto* success = go->AddComponent<game::ClipBox>();
  success->boxName = "gachaSuccess";
  success->clips = {Sound(world, "GachaSuccess1.wav"), Sound(world, "GachaSuccess2.wav")};
  auto* fail = go->AddComponent<game::ClipBox>();
  fail->boxName = "mixFail";
  fail->clips = {Sound(world, "MixFail.wav")};
}

void BuildItemResult5(eng::World& world, eng::Transform& popups) {
  auto* popup = PopupRoot<game::UiItemResult5>(world, popups, "UiItemResult5", kDepthResult5);
  eng::GameObject* body = MakeChild(popup->gameObject(), "Body");
  MakeTappableSprite(*MakeChild(*body, "BG"), style::kSpritePanel, 640, 600, eng::Color::White(), 0);
  eng::GameObject* five = MakeChild(*body, "Item5", {0, 60});
  // Three places on top and two below, the lower ones shifted half a step so they stand between
  // the upper ones. With a step of 190 and class frames 148 wide, 42 pixels stay free. The loop
  // reads one entry per icon, so kIcons must not exceed the five places.
  const eng::Vector2 places[] = {{-190, 110}, {0, 110}, {190, 110}, {-95, -80}, {95, -80}};
  for (int i = 0; i < game::UiItemResult5::kIcons; ++i) {
    char name[8];
    // Names run from "Pos01" to "Pos05", counted from 1 while the places count from 0. Two digits
    // take 6 bytes with the terminator, which fits the buffer of 8.
    std::snprintf(name, sizeof name, "Pos%02d", i + 1);
    MakeChild(*five, name, places[i]);
  }
  popup->resIcon = world.resources().LoadTemplate(kGachaIconTemplate);
  eng::Ref<game::UiItemResult5> self = popup;
  const float half = style::kButtonWidth / 2.0f + style::kGap / 2.0f;
  eng::GameObject* buttons = MakeChild(*body, "Buttons", {0, -210});
  popup->lbOk = Button(*buttons, "BtnOk", style::kSpriteButtonOk, {-half, 0}, [self] {
    if (self) self->OnUiGachaOk();
  });
  popup->lbRetry = Button(*buttons, "BtnRetry", style::kSpriteButtonCancel, {half, 0}, [self] {
    if (self) self->OnUiGachaAgain();
  });
}

// Makes one of the box's two clips, chosen by name: "01" is the bounce, and any other name gives
// the opening swell.
eng::ClipHandle BoxClip(const char* name) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  if (std::string(name) == "01") {
    // Two hops on the spot.
    clip->length = kBoxBounceSeconds;
    // The second hop reaches 36 against the first one's 60, so the bounce dies down. The box is
    // back on the ground at 0.6 seconds and rests until the clip ends at 0.8.
    clip->Curve("", ClipProperty::PositionY,
                AnimationCurve::Linear({{0, 0}, {0.15f, 60}, {0.3f, 0}, {0.45f, 36}, {0.6f, 0}, {kBoxBounceSeconds, 0}}));
    // The squash follows the landings at 0.3 and 0.6 seconds: the height drops to 0.9 within 0.04
    // seconds and then recovers. Moving the hops means moving these keys too.
    auto squash = AnimationCurve::Linear({{0, 1}, {0.3f, 1}, {0.34f, 0.9f}, {0.4f, 1}, {0.6f, 1}, {0.64f, 0.9f},
                                          {0.7f, 1}, {kBoxBounceSeconds, 1}});
    clip->Curve("", ClipProperty::ScaleY, squash);
  } else {
    // The lid bursts: a quick swell.
    clip->length = 0.3f;
    // The swell peaks at 1.18 and ends at 1.1, not at 1, so the last key leaves the box slightly
    // enlarged.
    auto s = AnimationCurve::Linear({{0, 1}, {0.12f, 1.18f}, {0.3f, 1.1f}});
    clip->Curve("", ClipProperty::ScaleX, s).Curve("", ClipProperty::ScaleY, s);
  }
  return clip;
}

// Both clips address the child by the name "Glow", which must match the sprite made in
// BuildRewardBox. Showing grows it from 0.2 to 1.4 in half a second, so the 520 pixel rays end 728
// wide; the other clip holds the scale at 0.
eng::ClipHandle GlowClip(const char* name, bool show) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = show ? 0.5f : 0.01f;
  auto s = show ? AnimationCurve::Linear({{0, 0.2f}, {0.5f, 1.4f}}) : AnimationCurve::Linear({{0, 0}, {0.01f, 0}});
  clip->Curve("Glow", ClipProperty::ScaleX, s).Curve("Glow", ClipProperty::ScaleY, s);
  return clip;
}

void BuildRewardBox(eng::World& world, eng::Transform& popups) {
  auto* popup = PopupRoot<game::UiRewardBox>(world, popups, "UiRewardBox", kDepthRewardBox);
  eng::GameObject* body = MakeChild(popup->gameObject(), "Body", {0, 60});
  popup->tnBody = &body->transform();
  // It is built at scale 0, as in the Idle clip, so the rays are not seen before the animator
  // first runs.
  AddSprite(*body, "Glow", "ResultRays", {0, 0}, 520, 520, 1)->gameObject().transform().SetLocalScale({0, 0, 1});
  auto* animator = body->AddComponent<eng::Animator>();
  animator->AddClip(GlowClip("Idle", false));
  animator->AddClip(GlowClip("Show", true));
  // Idle is the entry state and the one transition leads to Show. There is none back, so the glow
  // stays once it has been shown.
  animator->states().AddState("Idle", "Idle").AddState("Show", "Show").AddTransition("", "Show", "Show", 0);
  animator->states().SetEntryState("Idle");
  popup->animator = animator;
  eng::GameObject* box = MakeChild(*body, "Box");
  MakeSprite(*box, "RewardBox", 300, 275, eng::Color::White(), 3);
  auto* animation = box->AddComponent<eng::Animation>();
  // Both clips wait for the popup, which gets this animation as animBox; the bounce and the
  // opening are separate clips so they can be played one after the other.
  animation->playAutomatically = false;
  animation->AddClip(BoxClip("01"));
  animation->AddClip(BoxClip("02"));
  popup->tnBox = &box->transform();
  popup->animBox = animation;
  popup->clipBoxOpen = Sound(world, "BoxOpen.wav");
}

void BuildChangeCostume(eng::World& world, eng::Transform& popups) {
  auto* popup = PopupRoot<game::UiChangeCostume>(world, popups, "UiChangeCostume", kDepthCostume);
  eng::GameObject* body = MakeChild(popup->gameObject(), "Body");
  MakeTappableSprite(*MakeChild(*body, "BG"), style::kSpritePanel, 640, 440, eng::Color::White(), 0);
  // The looks are battle models in world units standing on their feet: the marks scale
  // them to the popup's pixels.
  const float lookScale = kCostumeLookHeight / kHeroHeight;
  // The marks stand where the feet go. A model kHeroHeight units tall becomes 230 pixels, so from
  // -90 it reaches up to 140, inside the panel's upper edge at 220.
  popup->tnHeroOri = &MakeChild(*body, "HeroOri", {-170, -90})->transform();
  popup->tnHeroNext = &MakeChild(*body, "HeroNext", {170, -90})->transform();
  popup->tnHeroOri->SetLocalScale({lookScale, lookScale, 1});
  popup->tnHeroNext->SetLocalScale({lookScale, lookScale, 1});
  eng::GameObject* mark = MakeChild(*body, "Result", {0, 30});
  MakeSprite(*mark, "CostumeArrow", 120, 96, eng::Color::White(), 4);
  mark->SetActive(false);
  popup->goResult = mark;
  // The clip has no curves and so moves nothing; what it carries is its name and its length of 0.8
  // seconds.
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "Result";
  clip->length = 0.8f;
  popup->clipResult = clip;
  eng::Ref<game::UiChangeCostume> self = popup;
  popup->lbSkip = Button(*body, "BtnSkip", style::kSpriteButtonOk, {0, -150}, [self] {
    if (self) self->OnBtnSkip();
  });
  // Seven voices, loaded in order so that the index in the list equals the number in the file
  // name: index 4 is "Voice4.wav".
  for (int i = 0; i <= 6; ++i) popup->audioClips.push_back(Sound(world, "Voice" + std::to_string(i) + ".wav"));
}

}  // namespace

void RegisterItemPopupTemplates(eng::World& world) {
  world.resources().RegisterTemplate(kClassStarTemplate, BuildClassStar);
  world.resources().RegisterTemplate(kGachaIconTemplate, BuildGachaIcon);
}

void BuildItemPopups(eng::World& world, eng::Transform& popups) {
  // The two templates are registered together, so one check covers both. It has to come first,
  // since the result builders load them while they build.
  if (!world.resources().HasTemplate(kClassStarTemplate)) RegisterItemPopupTemplates(world);
  BuildChangeCostume(world, popups);
  BuildRewardBox(world, popups);
  BuildItemResult5(world, popups);
  BuildItemResult(world, popups);
  // Runs last because it has to reach the objects the four builders have just made; a popup added
  // after this line would keep its own layer.
  game::Util::ChangeLayer(popups.gameObject(), kUiLayer);
}

}  // namespace content
