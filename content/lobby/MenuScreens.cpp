/*
 * Builds the lobby's resource bar, main menu and stage information popup, and registers the
 * monster card and floating number templates. Each builder creates the objects, then adds the game
 * component and fills its fields with the labels, panels and animations it will drive. Taps go the
 * other way, from a button's listener to a method of that component through an eng::Ref. Animated
 * parts sit on child objects, so a clip's position or scale does not overwrite the layout of the
 * screen that holds them.
 */
#include "content/lobby/MenuScreens.h"

#include "content/level/LevelBoosters.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Colliders.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "game/audio/UiButtonSound.h"
#include "game/battle/ItemPauseMonter.h"
#include "game/lobby/LobbyViews.h"
#include "game/lobby/UiLevelInfo.h"
#include "game/lobby/UiMain.h"
#include "game/lobby/UiResource.h"
#include "game/ui/LabelAnim.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <functional>
#include <memory>
#include <string>

namespace content {
namespace {

using eng::AnimationCurve;
using eng::ClipProperty;

// One apart, so the bar and the menu have a fixed order instead of sharing a depth.
constexpr int kDepthBar = 30;
constexpr int kDepthMenu = 31;
constexpr float kBarY = 584;
constexpr float kMenuY = -530;

// The position is local to the parent, and z stays 0; what lies in front is decided by the depths
// passed to the sprites and labels.
eng::GameObject* Child(eng::GameObject& parent, const std::string& name, eng::Vector2 at = {}) {
  eng::GameObject* go = parent.world().CreateObject(name, &parent.transform());
  go->transform().SetLocalPosition({at.x, at.y, 0});
  return go;
}

eng::UILabel* Text(eng::GameObject& parent, const std::string& name, eng::Vector2 at, int w, int h, int font,
                   eng::Color color, int depth, bool bold = false) {
  eng::UILabel* label = MakeLabel(*Child(parent, name, at), w, h, font, color, depth);
  label->bold = bold;
  return label;
}

// Makes an object a button: a collider the size of its sprite, the click and its sound.
eng::Collider* MakeClickable(eng::GameObject& go, std::function<void()> onClick) {
  // Add the sprite before calling this, as both callers do, because the collider takes its size
  // from it. The collider is returned so that the owner can keep it, as the resource bar does in
  // btns.
  eng::UIButton* button = eng::UIButton::AddTo(go);
  button->onClick.AddListener(std::move(onClick));
  go.AddComponent<game::UiButtonSound>();
  return go.GetComponent<eng::BoxCollider>();
}

// The empty path moves the object that holds the animation. From and to are local Y values, not
// offsets, so use the clip on a child whose rest position is one of them.
eng::ClipHandle SlideClip(const char* name, float from, float to, float seconds) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = seconds;
  clip->Curve("", ClipProperty::PositionY, AnimationCurve::EaseInOut(0, from, seconds, to));
  return clip;
}

// A counter's bounce when its value changes.
eng::ClipHandle MoneyChangeClip() {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "MoneyChange";
  clip->length = 0.25f;
  // Grows to 1.14 at 0.1 seconds and is back at 1 by 0.25, so the counter ends at its normal size.
  auto pop = AnimationCurve::Linear({{0, 1}, {0.1f, 1.14f}, {0.25f, 1}});
  clip->Curve("", ClipProperty::ScaleX, pop).Curve("", ClipProperty::ScaleY, pop);
  return clip;
}

// Carries the two parts that UiResource needs from each counter back to BuildResourceBar.
struct Counter {
  game::PRealTimeAnimation* anim;
  eng::UILabel* label;
};

// The clip sits on the pill, so its icon and number bounce along with it. Pills are 140 wide and
// the bar places them 152 apart, which leaves a gap of 12.
Counter AddCounter(eng::GameObject& parent, const char* name, const char* icon, float x) {
  eng::GameObject* pill = Child(parent, name, {x, 0});
  MakeSprite(*pill, "ResPill", 140, 56, eng::Color::White(), 1);
  game::PRealTimeAnimation* anim = AddUnscaledClips(*pill, {MoneyChangeClip()});
  MakeSprite(*Child(*pill, "Icon", {-50, 2}), icon, 50, 50, eng::Color::White(), 3);
  eng::UILabel* value = Text(*pill, "Value", {18, 1}, 92, 40, 28, style::kTextLight, 4, true);
  return {anim, value};
}

// The kill mark's two clips: out of sight, and stamped over the monster.
eng::ClipHandle KillClip(const char* name, bool stamp) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  // The ready clip is just long enough to hold two keys, both zero, so playing it hides the mark.
  // The stamp grows from 0 to 1.3 at 0.2 seconds, then settles at 1.
  clip->length = stamp ? 0.35f : 0.01f;
  auto scale = stamp ? AnimationCurve::Linear({{0, 0}, {0.2f, 1.3f}, {0.35f, 1}}) : AnimationCurve::Linear({{0, 0}, {0.01f, 0}});
  clip->Curve("Kill", ClipProperty::ScaleX, scale).Curve("Kill", ClipProperty::ScaleY, scale);
  return clip;
}

// A monster's card: the monster itself in a frame, its name, and its HP and attack.
eng::GameObject* BuildCard(eng::World& world) {
  // The parts that change are handed to ItemPauseMonter: an empty "Monster" holder, the name, the
  // HP and attack labels, and their common parent. Texts and the monster itself are left for the
  // card's user to fill in.
  eng::GameObject* go = world.CreateObject("ItemPauseMonter");
  MakeSprite(*go, "MonsterCard", 120, 180, eng::Color::White(), 6);
  auto* card = go->AddComponent<game::ItemPauseMonter>();
  // A model scale of 100 fills the frame's picture window.
  eng::GameObject* stage = Child(*go, "Stage", {0, -12});
  // Halves whatever is put under "Monster": a model scale of 100 comes out as 50 in the card's
  // units. The holder below keeps scale 1, so the model's own scale can be set without touching
  // this factor.
  stage->transform().SetLocalScale({0.5f, 0.5f, 1});
  card->tnMonster = &Child(*stage, "Monster")->transform();
  card->lbName = Text(*go, "Name", {0, -26}, 112, 28, 19, style::kTextLight, 8, true);
  eng::GameObject* desc = Child(*go, "Desc", {0, -62});
  card->tnDescRoot = &desc->transform();
  MakeSprite(*Child(*desc, "HpIcon", {-38, 11}), "ResHeart", 20, 20, eng::Color::White(), 8);
  card->lbHp = Text(*desc, "Hp", {10, 11}, 80, 22, 17, style::kTextLight, 8, true);
  MakeSprite(*Child(*desc, "AtkIcon", {-38, -12}), "InventoryAtk", 20, 20, eng::Color::White(), 8);
  card->lbAtk = Text(*desc, "Atk", {10, -12}, 80, 22, 17, style::kTextGold, 8, true);
  eng::GameObject* kill = Child(*go, "Kill", {0, 34});
  MakeSprite(*kill, "ResultFail", 96, 96, eng::Color::White(), 9);
  // Hides the mark from the start, before either clip has played.
  kill->transform().SetLocalScale({0, 0, 1});
  // The clips live on the card but address the child by the name "Kill", so that name and the path
  // in KillClip must change together.
  card->animKill = AddUnscaledClips(*go, {KillClip(game::ItemPauseMonter::kKillReadyClip, false),
                                         KillClip(game::ItemPauseMonter::kKillClip, true)});
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

// The floating "+N": rises and fades over half a second.
eng::GameObject* BuildLabelAnim(eng::World& world) {
  eng::GameObject* go = world.CreateObject("LabelAnim");
  eng::UILabel* label = MakeLabel(*go, 160, 40, 28, style::kTextLight, 10);
  label->bold = true;
  auto* animation = go->AddComponent<eng::Animation>();
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "Rise";
  clip->length = 0.6f;
  // The label climbs from local Y 0 to 50 in 0.6 seconds. Since the curve drives the label's own
  // Y, set its starting place through a parent.
  clip->Curve("", ClipProperty::PositionY, AnimationCurve::EaseInOut(0, 0, 0.6f, 50));
  // Full alpha lasts until 0.4 seconds, and the fade takes the last 0.2; at 0.5 seconds the alpha
  // is one half.
  clip->Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.4f, 1}, {0.6f, 0}}));
  animation->AddClip(clip);
  animation->SetDefaultClip("Rise");
  animation->playAutomatically = false;
  auto* view = go->AddComponent<game::ViewAnimChangeValue>();
  view->lbAnim = label;
  view->anim = animation;
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

}  // namespace

// BuildLevelInfo loads the card by this name, so this has to run before the lobby is built.
void RegisterMenuTemplates(eng::World& world) {
  world.resources().RegisterTemplate("UI/ItemPauseMonter", BuildCard);
  world.resources().RegisterTemplate("UI/LabelAnim", BuildLabelAnim);
}

// The outer object fixes the bar's height on the screen and holds the panel, while "Slide" does
// the moving. UiResource is added after the counters exist and then receives their animations and
// labels.
void BuildResourceBar(eng::World& /*world*/, eng::GameObject& screens) {
  eng::GameObject* go = Child(screens, "UiResource", {0, kBarY});
  go->AddComponent<eng::UIPanel>()->depth = kDepthBar;
  // Slides between 140 and 0 relative to the outer object. The distance is more than the bar's
  // height of 120, so the bar moves by more than its own size.
  eng::GameObject* slide = Child(*go, "Slide");
  game::PRealTimeAnimation* anim =
      AddUnscaledClips(*slide, {SlideClip("BringIn", 140, 0, 0.3f), SlideClip("DissMiss", 0, 140, 0.25f)});
  // The bar takes taps, so the map under it never sees them.
  MakeTappableSprite(*slide, "ResBar", style::kScreenWidth, 120, eng::Color::White(), 0);
  eng::GameObject* row = Child(*slide, "Row", {0, 2});
  Counter heart = AddCounter(*row, "Heart", "ResHeart", -262);
  Counter ticket = AddCounter(*row, "TimeTicket", "ResSandglass", -110);
  Counter diamond = AddCounter(*row, "Diamond", "ResDiamond", 42);
  Counter gold = AddCounter(*row, "Gold", "ResGold", 194);
  eng::GameObject* plus = Child(*row, "BtnPlus", {304, 0});
  MakeSprite(*plus, "ButtonPlus", 60, 60, eng::Color::White(), 3);
  auto* bar = go->AddComponent<game::UiResource>();
  // The listener keeps a Ref and tests it on each press, so a press after the bar is gone does
  // nothing.
  eng::Ref<game::UiResource> self = bar;
  eng::Collider* plusCollider = MakeClickable(*plus, [self] {
    if (self) self->OnBtnPlus();
  });
  bar->myPanel = go->GetComponent<eng::UIPanel>();
  bar->anim = anim;
  bar->btns = {plusCollider};
  bar->animHeart = heart.anim;
  bar->lbHeart = heart.label;
  bar->animTimeTicket = ticket.anim;
  bar->lbTimeTicket = ticket.label;
  bar->animDiamond = diamond.anim;
  bar->lbDiamond = diamond.label;
  bar->animGold = gold.anim;
  bar->lbGold = gold.label;
}

// The five buttons come from one table, so a new entry needs a name, an icon, the UiMain method to
// call and the UiMain field that receives its caption. The starting x and the step must then be
// changed too, to keep the row centred.
void BuildMainMenu(eng::World& /*world*/, eng::GameObject& screens) {
  eng::GameObject* go = Child(screens, "UiMain", {0, kMenuY});
  go->AddComponent<eng::UIPanel>()->depth = kDepthMenu;
  MakeTappableSprite(*Child(*go, "BG"), "MenuBar", style::kScreenWidth, 220, eng::Color::White(), 0);
  auto* menu = go->AddComponent<game::UiMain>();
  menu->myPanel = go->GetComponent<eng::UIPanel>();
  eng::Ref<game::UiMain> self = menu;
  // Pointers to members let the loop below treat all buttons alike: press names the method to call
  // and label names the field to fill.
  struct Entry {
    const char* name;
    const char* icon;
    void (game::UiMain::*press)();
    eng::Ref<eng::UILabel> game::UiMain::*label;
  };
  const Entry entries[] = {
      {"BtnSmith", "IconSmith", &game::UiMain::OnUiUpgrade, &game::UiMain::lbSmith},
      {"BtnHero", "IconHero", &game::UiMain::OnUi_OpenHeroInventory, &game::UiMain::lbHero},
      {"BtnRank", "IconRank", &game::UiMain::OnUiRanking, &game::UiMain::lbRank},
      {"BtnAchieve", "IconAchieve", &game::UiMain::OnUiAchieve, &game::UiMain::lbArchieve},
      {"BtnOption", "IconOption", &game::UiMain::OnUiOption, &game::UiMain::lbOption},
  };
  // Five buttons 144 apart run from -288 to 288, centred on 0. At 112 wide they leave gaps of 32.
  float x = -288;
  for (const Entry& e : entries) {
    eng::GameObject* button = Child(*go, e.name, {x, 43});
    MakeSprite(*button, "MenuButton", 112, 112, eng::Color::White(), 2);
    MakeSprite(*Child(*button, "Icon", {0, 3}), e.icon, 70, 70, eng::Color::White(), 3);
    // Copies the method pointer out of the entry, since the listener outlives the table, which is
    // local to this function.
    auto press = e.press;
    MakeClickable(*button, [self, press] {
      if (self) (self.get()->*press)();
    });
    // The caption hangs under the menu, not under the button, and lies below its square, so it is
    // not part of the tap area. Its text is not set here.
    eng::UILabel* label = Text(*go, std::string(e.name) + "Label", {x, -39}, 138, 36, 24, style::kTextLight, 4, true);
    // Stores the label in the UiMain field that this entry names, such as lbSmith for the first
    // one.
    menu->*e.label = label;
    x += 144;
  }
  eng::UILabel* version = Text(*go, "Version", {-250, -88}, 200, 28, 20, style::kTextGold, 4);
  // Left alignment here and right alignment for the update text keep the two lines against the
  // outer sides, however long their texts are.
  version->alignment = eng::TextAlign::Left;
  version->gameObject().AddComponent<game::ViewGameVersion>()->lbVersion = version;
  eng::UILabel* updated = Text(*go, "LastUpdate", {150, -88}, 400, 28, 20, style::kTextGold, 4);
  updated->alignment = eng::TextAlign::Right;
  updated->gameObject().AddComponent<game::ViewLastUpdate>();
}

// Nests the popup in three steps: the outer object holds the panel and UiLevelInfo, "Body" is
// handed over as tnBody, and "Animation" runs the show and hide clips. The visible parts hang
// under "BG" inside the last one, so they move together. Captions stay empty until UiLevelInfo or
// its user sets them.
void BuildLevelInfo(eng::World& world, eng::GameObject& screens) {
  eng::GameObject* go = Child(screens, "UiLevelInfo");
  go->AddComponent<eng::UIPanel>()->depth = style::kDepthPopup;
  auto* info = go->AddComponent<game::UiLevelInfo>();
  info->myPanel = go->GetComponent<eng::UIPanel>();
  eng::GameObject* body = Child(*go, "Body");
  eng::GameObject* animated = Child(*body, "Animation");
  info->anim = AddUnscaledClips(*animated, {PopClip("ShowPopup", true), PopClip("HidePopup", false)});
  animated->AddComponent<PanelAlphaRelay>();
  info->tnBody = &body->transform();
  eng::GameObject* bg = Child(*animated, "BG");
  // The panel has a third box under the reward: the start-up boosters for the stage.
  MakeTappableSprite(*bg, "StageInfoPanelBoosters", 620, 920, eng::Color::White(), 0);

  MakeSprite(*Child(*bg, "Ribbon", {0, 422}), "TitleRibbon", 420, 100, eng::Color::White(), 1);
  info->lbLevel = Text(*bg, "Level", {0, 430}, 320, 56, style::kFontTitle, style::kTextOnGold, 2, true);
  info->lbEnemies = Text(*bg, "EnemiesCaption", {0, 275}, 500, 44, 30, style::kTextGold, 2, true);
  eng::GameObject* row = Child(*bg, "Enemies", {0, 110});
  // Enlarges the cards in this row: a card 120 wide takes up 156 of the panel's 620.
  row->transform().SetLocalScale({1.3f, 1.3f, 1});
  auto* grid = row->AddComponent<eng::UIGrid>();
  // No vertical step, so the cards stay on one line.
  grid->cellHeight = 0;
  info->uiGrid = grid;
  // The cards are not made here: the popup gets the template to make them from, and the grid to
  // lay them out.
  info->res = world.resources().LoadTemplate("UI/ItemPauseMonter");

  info->lbReward = Text(*bg, "RewardCaption", {-110, -95}, 280, 44, 30, style::kTextLight, 2, true);
  MakeSprite(*Child(*bg, "Gold", {70, -95}), "ResGold", 56, 56, eng::Color::White(), 2);
  info->lbRewardClearBonus = Text(*bg, "RewardGold", {180, -95}, 150, 50, 36, style::kTextGold, 2, true);
  // Starts the number next to the coin, whatever its count of digits; centred text would drift
  // away from it when short.
  info->lbRewardClearBonus->alignment = eng::TextAlign::Left;

  // Half a button plus half a gap on either side of the middle, so the two buttons end up exactly
  // kGap apart and the pair is centred.
  const float half = style::kButtonWidth / 2.0f + style::kGap / 2.0f;
  eng::Ref<game::UiLevelInfo> self = info;
  info->lbPlay = MakeButton(*bg, "BtnPlay", style::kSpriteButtonOk, {-half, -370}, [self] {
    if (self) self->OnBtnPlay();
  });
  info->lbClose = MakeButton(*bg, "BtnClose", style::kSpriteButtonCancel, {half, -370}, [self] {
    if (self) self->OnBtnClose();
  });
  BuildStartUpBoosterToggles(*bg, {0, -235});
}

}  // namespace content
