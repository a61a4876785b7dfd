/*
 * Builds the upgrade scene out of engine objects and hands the game's components the pieces they
 * drive. BuildUpgradeScene registers missing templates, creates the director, builds the forge for
 * it, then hangs three screens under one UI root. The builders only wire things up: labels, clips,
 * anchors and templates go into component fields, and taps come back through listeners that call
 * the component's own methods. Templates have to be registered before the anvil screen loads them,
 * and each tree gets its layer after it is filled. Clips find their targets by child name, so
 * object names and curve paths must agree.
 */
#include "content/upgrade/UpgradeScene.h"

#include "content/lobby/InventoryScreen.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/render/Camera.h"
#include "engine/render/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "game/audio/UiButtonSound.h"
#include "game/lobby/AnvilCells.h"
#include "game/lobby/UiUpgrade.h"
#include "game/lobby/UpgradeCam.h"
#include "game/lobby/UpgradeManager.h"
#include "game/lobby/UpgradeScreens.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiCam.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <functional>
#include <memory>
#include <string>

namespace content {
namespace {

using eng::AnimationCurve;
using eng::ClipProperty;

constexpr eng::Color kForgeNight{0.10f, 0.07f, 0.06f, 1};
// The alpha of 0.86 leaves 14 percent of the forge showing through behind the anvil screen.
constexpr eng::Color kShade{0.05f, 0.04f, 0.07f, 0.86f};
constexpr eng::Color kMixFilter{0.62f, 0.48f, 1.0f, 1};
constexpr eng::Color kMixText{0.70f, 0.55f, 1.0f, 1};
constexpr eng::Color kUpgradeFilter{1.0f, 0.60f, 0.25f, 1};
constexpr eng::Color kUpgradeText{1.0f, 0.55f, 0.20f, 1};
// Sets both the grid's line length and the offset that centres it, so a new value keeps the bag
// centred but can outgrow the 680 wide clip area.
constexpr int kBagPerLine = 5;
// Panel depths: the main buttons and back bar over the forge, the anvil screen over them.
constexpr int kDepthButtons = 20;
constexpr int kDepthAnvil = 24;
constexpr int kDepthBag = 26;
// The highest of the four depths, which keeps the back bar in front of the anvil screen and its
// bag.
constexpr int kDepthBack = 28;

eng::GameObject* Child(eng::GameObject& parent, const std::string& name, eng::Vector2 at = {}) {
  return MakeChild(parent, name, at);
}

// AddLabel has no parameter for bold, so the flag is set on the finished label, which is returned
// for further changes such as its alignment.
eng::UILabel* Text(eng::GameObject& parent, const std::string& name, eng::Vector2 at, int w, int h, int font,
                   eng::Color color, int depth, bool bold = false) {
  eng::UILabel* label = AddLabel(parent, name, at, w, h, font, color, depth);
  label->bold = bold;
  return label;
}

// Goes through one helper so that a button built here gets its click sound together with its
// action.
void Clickable(eng::GameObject& go, std::function<void()> onClick) {
  eng::UIButton::AddTo(go)->onClick.AddListener(std::move(onClick));
  go.AddComponent<game::UiButtonSound>();
}

// The curve's empty path aims at the animated object itself, so a PanelAlphaRelay must sit there
// to receive the value. Both directions are straight ramps: half way through the time, the panel
// is at alpha 0.5.
eng::ClipHandle FadeClip(const char* name, bool in, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = seconds;
  clip->CustomCurve("", kPanelAlpha, in ? AnimationCurve::Linear({{0, 0}, {seconds, 1}})
                                        : AnimationCurve::Linear({{0, 1}, {seconds, 0}}));
  return clip;
}

// Drives the local X of the object that plays it, overwriting whatever X it had. The motion is
// slow at both ends: from -200 to 0 in 0.3 s, it stands at -168.75 after a quarter of the time and
// at -100 after half.
eng::ClipHandle SlideClip(const char* name, float from, float to, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = seconds;
  clip->Curve("", ClipProperty::PositionX, AnimationCurve::EaseInOut(0, from, seconds, to));
  return clip;
}

// A fading screen's body: "Body/Animation" with the two alpha clips.
eng::GameObject* FadingBody(game::UiFadeScreen& screen) {
  eng::GameObject* body = Child(screen.gameObject(), "Body");
  eng::GameObject* animated = Child(*body, "Animation");
  // Unscaled players, so the screens still fade in and out while game time is slowed or stopped.
  // The clip names come from UiFadeScreen, which has to find them again by name.
  screen.anim = AddUnscaledClips(*animated, {FadeClip(game::UiFadeScreen::kBringInClip, true, style::kShowSeconds),
                                     FadeClip(game::UiFadeScreen::kDissMissClip, false, style::kHideSeconds)});
  // Belongs on the same object as the clips, because their alpha curves have an empty path.
  animated->AddComponent<PanelAlphaRelay>();
  // The screen keeps the outer Body, while the caller gets the inner object and puts the content
  // under it.
  screen.tnBody = &body->transform();
  return animated;
}

// --- The forge (world objects)

eng::SpriteRenderer* WorldSprite(eng::GameObject& parent, const char* name, const char* sprite, eng::Vector3 at,
                                 eng::Vector2 size) {
  // Created under the parent's transform, so the position is local and the sprite follows its
  // parent, as the hammer follows the arm.
  eng::GameObject* go = parent.world().CreateObject(name, &parent.transform());
  go->transform().SetLocalPosition(at);
  auto* r = go->AddComponent<eng::SpriteRenderer>();
  r->atlas = kSmithAtlas;
  r->sprite = sprite;
  r->size = size;
  return r;
}

// "03" lifts the hammer and holds it; "01" brings it down four times with sparks.
eng::ClipHandle LiftClip() {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "03";
  clip->length = 2.2f;
  // Ends at 40 degrees, the angle at which the strike clip begins, so the blows can follow without
  // a jump of the arm.
  clip->Curve("Arm", ClipProperty::RotationZ, AnimationCurve::Linear({{0, 0}, {0.7f, 40}, {1.6f, 34}, {2.2f, 40}}));
  // Moves the smith himself, since the path is empty. It starts and ends at -1.1, the height
  // BuildForge gives him; if one changes, the other must too, or he jumps when the clip starts.
  clip->Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, -1.1f}, {1.1f, -1.0f}, {2.2f, -1.1f}}));
  // Holds the sparks off for the whole clip, even if a strike was broken off while they were
  // showing.
  clip->Curve("Sparks", ClipProperty::Active, AnimationCurve::Constant(0, 2.2f, 0));
  return clip;
}

// Each blow takes 0.62 s: down from 40 to -75 degrees in 0.12 s, back up by 0.5 s, then a pause of
// 0.12 s at the top. The blows start at 0, 0.62, 1.24 and 1.86, so the hammer lands at 0.12, 0.74,
// 1.36 and 1.98. The keys that turn the sparks on share those landing times, and those that turn
// them off come 0.23 s later.
eng::ClipHandle StrikeClip() {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "01";
  clip->length = 2.8f;
  std::vector<std::pair<float, float>> arm, sparks;
  for (int i = 0; i < 4; ++i) {
    const float t = 0.62f * float(i);
    arm.push_back({t, 40});
    arm.push_back({t + 0.12f, -75});
    arm.push_back({t + 0.5f, 40});
    sparks.push_back({t + 0.12f, 1});
    sparks.push_back({t + 0.35f, 0});
  }
  // The last blow is back up at 2.36 s; the remaining 0.44 s lower the arm to rest at the clip's
  // end.
  arm.push_back({2.8f, 0});
  clip->Curve("Arm", ClipProperty::RotationZ, AnimationCurve::Linear(arm));
  // Stepped, because an on/off state must hold its value between keys rather than blend.
  clip->Curve("Sparks", ClipProperty::Active, AnimationCurve::Stepped(sparks));
  return clip;
}

// Lays out the smithy and gives the director the smith's clip player. Positions are local to the
// parent: the sparks, at (1.6, -0.25) under the smith at (-1.1, -1.1), appear at (0.5, -1.35) in
// the forge.
void BuildForge(eng::World& world, game::UpgradeManager& director) {
  eng::GameObject* forge = world.CreateObject("Forge");
  WorldSprite(*forge, "Backdrop", "ForgeBackdrop", {0, 0, 1}, {7.6f, 13.5f});
  // The anvil's face is where the hammer lands at -75 degrees.
  WorldSprite(*forge, "Anvil", "Anvil", {0.8f, -2.15f, -0.3f}, {2.6f, 1.6f});

  eng::GameObject* legend = world.CreateObject("Legend", &forge->transform());
  legend->transform().SetLocalPosition({-1.1f, -1.1f, 0});
  WorldSprite(*legend, "Body", "Smith", {0, 0, 0}, {2.4f, 3.2f});
  // The clips turn this empty object, not the sprite in it, so the hammer swings about the arm's
  // origin. Its name, like that of Sparks, is a path in both clips.
  eng::GameObject* arm = world.CreateObject("Arm", &legend->transform());
  arm->transform().SetLocalPosition({0.58f, 0.4f, -0.05f});
  WorldSprite(*arm, "Hammer", "SmithArm", {0.0f, 0.0f, 0}, {2.6f, 2.6f});
  eng::GameObject* sparks = world.CreateObject("Sparks", &legend->transform());
  sparks->transform().SetLocalPosition({1.6f, -0.25f, -0.4f});
  WorldSprite(*sparks, "Spark0", "Spark", {0, 0, 0}, {0.7f, 0.7f});
  WorldSprite(*sparks, "Spark1", "Spark", {0.45f, 0.25f, 0}, {0.4f, 0.4f});
  WorldSprite(*sparks, "Spark2", "Spark", {-0.4f, 0.3f, 0}, {0.35f, 0.35f});
  sparks->SetActive(false);
  auto* animation = legend->AddComponent<eng::Animation>();
  // Nothing plays when the smith is shown; the clips wait until they are started by name.
  animation->playAutomatically = false;
  animation->AddClip(LiftClip());
  animation->AddClip(StrikeClip());
  director.animLegend = animation;

  // The camera and its poses: the whole forge, facing the smith, close to the hammer.
  eng::GameObject* camGo = world.CreateObject("UpgradeCamera", &forge->transform());
  auto* camera = camGo->AddComponent<eng::Camera>();
  // Perspective is needed for the poses to work as close-ups: they differ in distance, from z
  // -11.1 to -5.0, which would not change the size of anything in an orthographic view.
  camera->orthographic = false;
  camera->fieldOfView = 60;
  camera->depth = 1;
  // Draws that single layer, so an object added to the forge stays out of sight unless it is on
  // kSmithLayer too.
  camera->cullingMask = 1u << kSmithLayer;
  camera->backgroundColor = kForgeNight;
  auto* cam = camGo->AddComponent<game::UpgradeCam>();
  // The poses share the camera's parent, so their local positions and the camera's are in the same
  // space.
  eng::GameObject* poses = world.CreateObject("Poses", &forge->transform());
  auto pose = [&](const char* name, eng::Vector3 at, float tiltDeg) {
    eng::GameObject* p = world.CreateObject(name, &poses->transform());
    p->transform().SetLocalPosition(at);
    p->transform().SetLocalRotation(eng::Quaternion::Euler(0, 0, tiltDeg));
    return &p->transform();
  };
  cam->tnOriginal = pose("Original", {0, 0, -11.1f}, 0);
  cam->tnLegend = pose("Legend", {-0.2f, -0.9f, -8.0f}, 0);
  cam->tnLegendNear = pose("LegendNear", {-0.1f, -1.2f, -6.8f}, 0);
  cam->tnStrengthen = pose("Strengthen", {0.6f, -1.8f, -7.5f}, 0);
  cam->tnStrengthenNear = pose("StrengthenNear", {0.8f, -2.4f, -5.0f}, 0);
  // Starts the camera exactly on the Original pose; the two values have to be changed together.
  camGo->transform().SetLocalPosition({0, 0, -11.1f});
  // Done last, when the smith, sparks, camera and poses are already in the tree.
  game::Util::ChangeLayer(*forge, kSmithLayer);
}

// --- Templates of the anvil screen

eng::GameObject* BuildAnvilSlot(eng::World& world) {
  eng::GameObject* go = world.CreateObject("SlotItemAnvil");
  MakeSprite(*Child(*go, "Frame"), "AnvilSlot", 160, 160, eng::Color::White(), 0);
  auto* slot = go->AddComponent<game::SlotItemAnvil>();
  ItemCellLook look = BuildItemCellLook(*go);
  // The shared cell look brings a filter that the slot has no field for, so it is switched off
  // here.
  look.filter->SetActive(false);
  slot->stIcon = look.icon;
  slot->goStar = look.star;
  slot->lbStar = look.starLabel;
  slot->stIconEmpty = AddSprite(*go, "Empty", "AnvilSlotEmpty", {0, 0}, 84, 84, 3);
  slot->stSelect = AddSprite(*go, "Select", "AnvilActive", {0, 0}, 176, 176, 8);
  // A flash that fades each time the slot takes an item.
  eng::GameObject* effect = Child(*go, "Effect");
  AddSprite(*effect, "Flash", "AnvilCellMark", {0, 0}, 150, 150, 9, {1, 0.9f, 0.6f, 1});
  auto land = std::make_shared<eng::AnimationClip>();
  land->name = "Land";
  land->length = 0.4f;
  // Ends at alpha 0, and the clip holds its last pose, so the flash stays invisible even if the
  // effect object is left on.
  land->Curve("Flash", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.4f, 0}}));
  land->Curve("Flash", ClipProperty::ScaleX, AnimationCurve::Linear({{0, 0.9f}, {0.4f, 1.15f}}));
  land->Curve("Flash", ClipProperty::ScaleY, AnimationCurve::Linear({{0, 0.9f}, {0.4f, 1.15f}}));
  auto* animation = effect->AddComponent<eng::Animation>();
  animation->AddClip(land);
  animation->SetDefaultClip("Land");
  // Showing the effect object is what starts the flash. To flash again, it has to be hidden and
  // shown once more.
  animation->playAutomatically = true;
  effect->SetActive(false);
  slot->goSlotEffect = effect;
  return go;
}

// A bag cell carries both colour pairs, one for mixing and one for upgrading, so the component can
// switch roles without another template. The mark is 8 units larger than the cell, which leaves a
// rim of 4 on each side, and the role text lies one depth above it.
eng::GameObject* BuildAnvilCell(eng::World& world) {
  eng::GameObject* go = world.CreateObject("SlotUpgradeItem");
  auto* cell = go->AddComponent<game::SlotUpgradeItem>();
  AssignItemCellLook(*cell, BuildItemCellLook(*go));
  cell->stSelect = AddSprite(*go, "Select", "AnvilCellMark", {0, 0}, kItemCellSize + 8, kItemCellSize + 8, 8);
  cell->lbAnvil = Text(*go, "Role", {0, -40}, kItemCellSize, 34, 24, eng::Color::White(), 9, true);
  cell->colorMixForFilter = kMixFilter;
  cell->colorMixForText = kMixText;
  cell->colorUpgradeForFilter = kUpgradeFilter;
  cell->colorUpgradeForText = kUpgradeText;
  return go;
}

// --- Screens

void BuildMainButtons(eng::GameObject& root) {
  eng::GameObject* go = Child(root, "UiUpgradeMainBtns");
  auto* panel = go->AddComponent<eng::UIPanel>();
  panel->depth = kDepthButtons;
  auto* btns = go->AddComponent<game::UiUpgradeMainBtns>();
  btns->myPanel = panel;
  eng::GameObject* body = FadingBody(*btns);
  // The listeners hold this reference and test it, so a tap that arrives after the component is
  // gone does nothing.
  eng::Ref<game::UiUpgradeMainBtns> self = btns;
  struct Card {
    const char* name;
    const char* icon;
    const char* money;  // price icon, none for the anvil
    void (game::UiUpgradeMainBtns::*press)();
    eng::Ref<eng::UILabel> game::UiUpgradeMainBtns::*caption;
    eng::Ref<eng::UILabel> game::UiUpgradeMainBtns::*price;
  };
  // One row per card. The member pointers tell the loop which method a tap calls and which label
  // fields to fill; a row without a money icon also has no price field, and the loop must not use
  // it then.
  const Card cards[] = {
      {"BtnUpgrade", "IconSmith", nullptr, &game::UiUpgradeMainBtns::OnBtn_Upgrade,
       &game::UiUpgradeMainBtns::lbUpgradeMake, nullptr},
      {"BtnGambleCash", "ResDiamond", "ResDiamond", &game::UiUpgradeMainBtns::OnBtn_GambleCash,
       &game::UiUpgradeMainBtns::lbCashMake, &game::UiUpgradeMainBtns::lbCashWeapone},
      {"BtnGambleGold", "ResGold", "ResGold", &game::UiUpgradeMainBtns::OnBtn_GambleGold,
       &game::UiUpgradeMainBtns::lbNormalMake, &game::UiUpgradeMainBtns::lbGoldWeapone},
  };
  // Centres stand at -228, 0 and 228. With cards 216 wide, that leaves gaps of 12.
  float x = -228;
  for (const Card& c : cards) {
    eng::GameObject* card = Child(*body, c.name, {x, -440});
    MakeSprite(*card, "SmithCard", 216, 260, eng::Color::White(), 1);
    // Copied out of the row, since the table is a local that no longer exists when the card is
    // tapped.
    auto press = c.press;
    Clickable(*card, [self, press] {
      if (self) (self.get()->*press)();
    });
    AddSprite(*card, "Icon", c.icon, {0, 58}, 92, 92, 2);
    btns->*c.caption = Text(*card, "Caption", {0, -28}, 196, 70, 28, style::kTextGold, 3, true);
    // Testing the icon also guards the price pointer, which is null in the same row. Without a
    // price, the caption moves down from -28 to -56 and its box grows from 70 to 110 high to use
    // the free space.
    if (c.money) {
      AddSprite(*card, "Money", c.money, {-56, -90}, 40, 40, 3);
      eng::UILabel* price = Text(*card, "Price", {20, -90}, 120, 40, 30, style::kTextLight, 3, true);
      price->alignment = eng::TextAlign::Left;
      btns->*c.price = price;
    } else {
      (btns->*c.caption)->gameObject().transform().SetLocalPosition({0, -56, 0});
      (btns->*c.caption)->SetDimensions(196, 110);
    }
    x += 228;
  }
}

// The panel stays in place and only the Slide child moves. With the button at -300 inside it, the
// arrow travels from -500 to -300 on the way in and back again on the way out.
void BuildBackBar(eng::GameObject& root) {
  eng::GameObject* go = Child(root, "UiUpgradeBack");
  go->AddComponent<eng::UIPanel>()->depth = kDepthBack;
  eng::GameObject* slide = Child(*go, "Slide");
  auto* back = go->AddComponent<game::UiUpgradeBack>();
  back->anim = AddUnscaledClips(*slide, {SlideClip("BringIn", -200, 0, 0.3f), SlideClip("DissMiss", 0, -200, 0.25f)});
  eng::GameObject* button = Child(*slide, "BtnBack", {-300, 444});
  MakeSprite(*button, "BackArrow", 88, 88, eng::Color::White(), 1);
  eng::Ref<game::UiUpgradeBack> self = back;
  Clickable(*button, [self] {
    if (self) self->OnUiBack();
  });
}

// Fills the anvil screen from top to bottom: title and close button, two slots, the action button
// with its cost, the bag and a line of description. It loads two templates by name, so they must
// be registered by then.
void BuildAnvilScreen(eng::World& world, eng::GameObject& root) {
  eng::GameObject* go = Child(root, "UiUpgrade");
  auto* panel = go->AddComponent<eng::UIPanel>();
  panel->depth = kDepthAnvil;
  auto* anvil = go->AddComponent<game::UiUpgrade>();
  anvil->myPanel = panel;
  anvil->tnMsgParent = &root.transform();
  eng::GameObject* body = FadingBody(*anvil);
  // Shade over the forge that takes every tap, so nothing under the screen is touched.
  MakeTappableSprite(*Child(*body, "Shade"), style::kSpriteWhite, style::kScreenWidth * 2, style::kScreenHeight * 2, kShade,
                     -3);
  eng::Ref<game::UiUpgrade> self = anvil;

  eng::GameObject* top = Child(*body, "Top");
  anvil->lbUpgrade = Text(*top, "Title", {0, 470}, 480, 60, style::kFontTitle, style::kTextGold, 3, true);
  eng::GameObject* close = Child(*top, "BtnClose", {312, 470});
  MakeSprite(*close, "InventoryClose", 72, 72, eng::Color::White(), 4);
  Clickable(*close, [self] {
    if (self) self->OnSelect_Close();
  });
  MakeSprite(*Child(*top, "AnvilPanel", {0, 322}), "AnvilPanel", 560, 230, eng::Color::White(), -2);
  // Only the two anchors are made here, at x -150 and 150; the slots come from the template stored
  // below.
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* place = Child(*top, "Slot" + std::to_string(i), {i == 0 ? -150.0f : 150.0f, 322});
    anvil->tnSlotAnvils[static_cast<size_t>(i)] = &place->transform();
  }
  AddSprite(*top, "Plus", "AnvilPlus", {0, 322}, 56, 56, 3);
  anvil->resSlotItemAnvil = world.resources().LoadTemplate(kAnvilSlotTemplate);

  eng::GameObject* button = Child(*top, "BtnUpgrade", {-70, 160});
  // Starts with the component's own "none" sprite. The picture sits on a child, so the component
  // can change it without touching the button object that takes the tap.
  anvil->stBtnUpgradeOrMix = MakeSprite(*Child(*button, "stBtnUpgrade"), game::UiUpgrade::kSpriteNone, 260, 92,
                                        eng::Color::White(), 2);
  Clickable(*button, [self] {
    if (self) self->OnUiUpgrade_Mix();
  });
  // The button object has no sprite to take a size from, so its tap area is set by hand to the
  // picture's 260 by 92. A collider that is already there is reused instead of adding a second
  // one.
  auto* box = button->GetComponent<eng::BoxCollider>();
  if (!box) box = button->AddComponent<eng::BoxCollider>();
  box->size = {260, 92, 1};
  anvil->lbBtnUpgradeOrMix = Text(*button, "lbLabel", {0, 4}, 236, 60, style::kFontButton, style::kTextOnButton, 3, true);
  eng::GameObject* money = Child(*top, "Money", {150, 160});
  AddSprite(*money, "Gold", "ResGold", {-36, 0}, 48, 48, 2);
  anvil->lbCostUpgradeOrMix = Text(*money, "lbCost", {60, 0}, 150, 48, 34, style::kTextGold, 3, true);
  anvil->lbCostUpgradeOrMix->alignment = eng::TextAlign::Left;

  // The bag: a clipped, scrolling grid.
  const float bagTop = 92, bagHeight = 600;
  eng::GameObject* list = Child(*body, "ItemListRoot");
  // The view is placed by its centre: 92 - 600 / 2 = -208, so it reaches from 92 down to -508,
  // above the description at -576.
  eng::GameObject* view = Child(*list, "ItemListView", {0, bagTop - bagHeight / 2});
  // A panel of its own, so that clipping cuts off the bag's rows and leaves the rest of the screen
  // whole.
  auto* clip = view->AddComponent<eng::UIPanel>();
  clip->depth = kDepthBag;
  clip->clipping = true;
  clip->clipSize = {680, bagHeight};
  anvil->scrollView = view->AddComponent<eng::UIScrollView>();
  // The origin is the centre of the first cell. Five columns span four steps, so it lies two steps
  // left of the middle; vertically it is half a step and a margin of 4 below the top edge of the
  // view.
  eng::GameObject* gridGo =
      Child(*view, "Grid", {-kItemCellStep * (kBagPerLine - 1) / 2.0f, bagHeight / 2 - kItemCellStep / 2.0f - 4});
  auto* grid = gridGo->AddComponent<eng::UIGrid>();
  grid->cellWidth = kItemCellStep;
  grid->cellHeight = kItemCellStep;
  grid->maxPerLine = kBagPerLine;
  anvil->uiGrid = grid;
  anvil->resSlotUpgradeItem = world.resources().LoadTemplate(kAnvilCellTemplate);

  anvil->lbBottomDesc = Text(*body, "BottomDesc", {0, -576}, 680, 84, 26, style::kTextLight, 3);
}

}  // namespace

// Stores the builder functions under their names, so this must run before LoadTemplate asks for
// either of them.
void RegisterUpgradeTemplates(eng::World& world) {
  world.resources().RegisterTemplate(kAnvilSlotTemplate, BuildAnvilSlot);
  world.resources().RegisterTemplate(kAnvilCellTemplate, BuildAnvilCell);
}

void BuildUpgradeScene(eng::World& world) {
  // One name is enough to test for, since both upgrade templates are registered together. The
  // checks keep a second build in the same world from registering them again.
  if (!world.resources().HasTemplate(kAnvilCellTemplate)) RegisterUpgradeTemplates(world);
  if (!world.resources().HasTemplate(kItemIconTemplate)) RegisterInventoryTemplates(world);
  // Created before the forge, because BuildForge writes the smith's animation into it.
  auto* director = world.CreateObject("UpgradeManager")->AddComponent<game::UpgradeManager>();
  eng::AudioMixer& audio = eng::Presentation::Of(world).audio();
  // Sounds made by tools/sounds/forge_sounds.py.
  director->clipBgm = audio.Load("Audio/Upgrade/ForgeLoop.wav");
  director->clipHammer4 = audio.Load("Audio/Upgrade/Hammer4.wav");
  director->clipHammer1 = audio.Load("Audio/Upgrade/Hammer1.wav");
  BuildForge(world, *director);

  eng::UIRoot* root = eng::UIRoot::Create(world, "Upgrade UI Root", 5);
  root->camera()->gameObject().AddComponent<game::UiCam>();
  eng::GameObject& rootGo = root->gameObject();
  BuildMainButtons(rootGo);
  BuildBackBar(rootGo);
  BuildAnvilScreen(world, rootGo);
  // Comes after the three screens so that their objects are already under the root when the layer
  // is set.
  game::Util::ChangeLayer(rootGo, kUiLayer);
}

}  // namespace content
