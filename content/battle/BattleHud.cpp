/*
 * Builds the battle screen's overlay: the hero bar, the monster's gauge and attack timer, the
 * state banner and the auto-play button. BuildBattleHud registers the hero icon template and then
 * calls one builder per part; the hero bar only loads that template, so the registration has to
 * come first. The builders create the objects and clips and store the ones needed later in the
 * fields of the game components. Clips find their targets by child name, so an object's name here
 * is part of the wiring.
 */
#include "content/battle/BattleHud.h"

#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Colliders.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/audio/UiButtonSound.h"
#include "game/battle/HolderJellySprite.h"
#include "game/battle/UiHeroIcon.h"
#include "game/battle/UiItemHeroIcon.h"
#include "game/battle/UiMonsterAtkTimer.h"
#include "game/battle/UiMonsterGauge.h"
#include "game/battle/UiShakkingBattleState.h"
#include "game/battle/ViewAutoState.h"
#include "game/data/Const.h"
#include "game/ui/UiGauge.h"

#include <memory>
#include <string>

namespace content {
namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

constexpr int kDepthHud = 6;
constexpr int kDepthBanner = 8;
constexpr eng::Color kCoolCover{0.06f, 0.07f, 0.14f, 0.74f};
constexpr eng::Color kHpText{1, 1, 1, 1};
constexpr eng::Color kCountText{1, 0.97f, 0.86f, 1};
// The auto-play switch stands at the fight's left edge, clear of the heroes and the bar.
constexpr eng::Vector2 kAutoButtonAt{-style::kScreenWidth / 2.0f + 60, kHeroBarY + 118};

eng::ClipHandle Share(AnimationClip c) { return std::make_shared<const AnimationClip>(std::move(c)); }

// Sets the atlas after AddSprite, so sprite names passed here are looked up in the battle HUD's
// atlas. Hero portraits come from another one and go through AddSprite directly.
eng::UISprite* HudSprite(eng::GameObject& parent, const char* name, const char* sprite, eng::Vector2 at, int w, int h,
                         int depth, eng::Color color = eng::Color::White()) {
  eng::UISprite* s = AddSprite(parent, name, sprite, at, w, h, depth, color);
  s->atlas = kBattleHudAtlas;
  return s;
}

eng::UISprite* Filled(eng::UISprite* s, eng::FillMethod how) {
  s->type = eng::SpriteType::Filled;
  s->fillDirection = how;
  return s;
}

eng::Animation* Clips(eng::GameObject& go, std::initializer_list<AnimationClip> clips) {
  auto* anim = go.AddComponent<eng::Animation>();
  anim->playAutomatically = false;
  // The list's elements are const, so each clip is copied here. A curve added to the local clip
  // after this call does not reach the animation.
  for (const AnimationClip& c : clips) anim->AddClip(Share(c));
  return anim;
}

AnimationClip Clip(const char* name, float length, bool loop = false) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  if (loop) c.wrapMode = eng::WrapMode::Loop;
  return c;
}

// Gives both axes the same keys, pairs of time and scale, so the shape is kept. The copy for X has
// to come before the move for Y, which gives the vector's contents away.
void Scale(AnimationClip& c, const std::string& path, std::vector<std::pair<float, float>> keys) {
  c.Curve(path, ClipProperty::ScaleX, AnimationCurve::Linear(keys));
  c.Curve(path, ClipProperty::ScaleY, AnimationCurve::Linear(std::move(keys)));
}

// --- The hero icon ---

// The icon's body lifts while its hero fights and sinks back when it leaves the field.
eng::Animation* IconClips(eng::GameObject& body) {
  // Holds the rest pose for its whole length instead of leaving the values alone, so playing it
  // also undoes the lift that HeroIcon_Show ends on.
  AnimationClip idle = Clip("HeroIcon_Idle", 0.1f);
  idle.Curve("", ClipProperty::PositionY, AnimationCurve::Constant(0, 0.1f, 0));
  Scale(idle, "", {{0, 1}, {0.1f, 1}});
  AnimationClip show = Clip("HeroIcon_Show", 0.25f);
  show.Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, 0}, {0.15f, 12}, {0.25f, 8}}));
  Scale(show, "", {{0, 1}, {0.12f, 1.08f}, {0.25f, 1.04f}});
  // Starts where HeroIcon_Show ends, at height 8 and scale 1.04; if one of them changes without
  // the other, the body jumps between the two.
  AnimationClip hide = Clip("HeroIcon_Hide", 0.2f);
  hide.Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, 8}, {0.2f, 0}}));
  Scale(hide, "", {{0, 1.04f}, {0.2f, 1}});
  return Clips(body, {idle, show, hide});
}

// The ring behind the portrait: out of sight, pulsing while the skill is ready, a burst on use.
eng::Animation* SkillClips(eng::GameObject& ring) {
  AnimationClip idle = Clip("HeroIcon_Skill_Idle", 0.1f);
  idle.Curve("", ClipProperty::Alpha, AnimationCurve::Constant(0, 0.1f, 0));
  // The first and last keys are equal, alpha 0.75 and scale 0.96, so the loop closes without a
  // jump.
  AnimationClip active = Clip("HeroIcon_Skill_Active", 0.8f, true);
  active.Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 0.75f}, {0.4f, 1}, {0.8f, 0.75f}}));
  Scale(active, "", {{0, 0.96f}, {0.4f, 1.1f}, {0.8f, 0.96f}});
  AnimationClip use = Clip("HeroIcon_Skill_Use", 0.35f);
  use.Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.35f, 0}}));
  Scale(use, "", {{0, 1}, {0.35f, 1.5f}});
  return Clips(ring, {idle, active, use});
}

// The banked points: hidden, popping in as points arrive, fading when they are spent.
eng::Animation* PointClips(eng::GameObject& points) {
  // Pill and Label are the children BuildHeroIcon creates under Points; renaming them there breaks
  // these paths.
  AnimationClip ready = Clip("DamageReady", 0.1f);
  ready.Curve("Pill", ClipProperty::Alpha, AnimationCurve::Constant(0, 0.1f, 0));
  ready.Curve("Label", ClipProperty::Alpha, AnimationCurve::Constant(0, 0.1f, 0));
  AnimationClip save = Clip("DamageSave", 0.25f);
  save.Curve("Pill", ClipProperty::Alpha, AnimationCurve::Constant(0, 0.25f, 1));
  save.Curve("Label", ClipProperty::Alpha, AnimationCurve::Constant(0, 0.25f, 1));
  Scale(save, "", {{0, 1.35f}, {0.25f, 1}});
  AnimationClip zero = Clip("DamageZero", 0.3f);
  zero.Curve("Pill", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.3f, 0}}));
  zero.Curve("Label", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.3f, 0}}));
  // Holds the scale at 1 during the fade, so that a DamageSave cut short, say at 1.2, does not
  // leave the points enlarged.
  Scale(zero, "", {{0, 1}, {0.3f, 1}});
  return Clips(points, {ready, save, zero});
}

// Serves as the template function for kHeroIconTemplate. Five nested objects, Body, Save, Ring,
// Face and Points, carry an Animation each, so that the lift, flash, pulse, shake and pop can run
// at once without writing to the same transform.
eng::GameObject* BuildHeroIcon(eng::World& world) {
  eng::GameObject* go = world.CreateObject("ItemHeroIcon");
  auto* icon = go->AddComponent<game::UiItemHeroIcon>();
  auto* hit = go->AddComponent<eng::BoxCollider>();
  hit->size = {112, 120, 1};
  eng::Ref<game::UiItemHeroIcon> self = icon;
  eng::UIButton::AddTo(*go)->onClick.AddListener([self] {
    if (self) self->OnHit();
  });
  go->AddComponent<game::UiButtonSound>();

  // Body is a child so that the clips move it and not the icon's root, whose position stays free
  // for whoever places the icon.
  eng::GameObject* body = MakeChild(*go, "Body");
  icon->aniIcon = IconClips(*body);
  HudSprite(*body, "Slot", "HeroSlot", {0, 0}, 112, 120, 0);
  eng::GameObject* saveGroup = MakeChild(*body, "Save");
  HudSprite(*saveGroup, "Flash", "SaveFlash", {0, 0}, 112, 120, 1)->color.a = 0;
  AnimationClip save = Clip("HeroIcon_Save", 0.3f);
  save.Curve("Flash", ClipProperty::Alpha, AnimationCurve::Linear({{0, 0.9f}, {0.3f, 0}}));
  icon->aniForSave = Clips(*saveGroup, {save});

  eng::GameObject* face = MakeChild(*body, "Face", {0, 14});
  eng::UISprite* ring = HudSprite(*face, "Ring", "SkillReadyRing", {0, 0}, 104, 104, 2);
  ring->color.a = 0;
  icon->aniSkill = SkillClips(ring->gameObject());
  // The template is built without knowing its hero, so it starts with the portrait of hero 1.
  icon->stIcon = AddSprite(*face, "Icon", std::string(game::Const::GetHeroIconName(1)), {0, 0}, 80, 80, 3,
                           eng::Color::White());
  icon->stIcon->atlas = "Atlas/Hero";
  // The cooldown cover is the same portrait, tinted dark and one depth higher, so it follows the
  // outline of the picture as it sweeps round.
  icon->stCoolTime = Filled(AddSprite(*face, "CoolTime", std::string(game::Const::GetHeroIconName(1)), {0, 0}, 80, 80,
                                      4, kCoolCover),
                            eng::FillMethod::Radial360);
  icon->stCoolTime->atlas = "Atlas/Hero";
  AnimationClip damaged = Clip("HeroIcon_Damaged", 0.3f);
  damaged.Curve("", ClipProperty::PositionX, AnimationCurve::Linear({{0, 0}, {0.05f, -6}, {0.1f, 6}, {0.15f, -4}, {0.2f, 3}, {0.3f, 0}}));
  // Curves set the position outright, so Y is held at 14, the offset Face was created with. The
  // shake runs X through -6, 6, -4 and 3 and back to 0.
  damaged.Curve("", ClipProperty::PositionY, AnimationCurve::Constant(0, 0.3f, 14));
  icon->aniForDamaged = Clips(*face, {damaged});

  HudSprite(*face, "CountBadge", "CountBadge", {30, 34}, 46, 30, 5);
  icon->lbSkillAbleCount = AddLabel(*face, "Count", {30, 35}, 42, 26, 21, kCountText, 6);
  icon->lbSkillAbleCount->bold = true;

  eng::GameObject* points = MakeChild(*face, "Points", {0, -18});
  icon->aniLabel = PointClips(*points);
  HudSprite(*points, "Pill", "PointPill", {0, 0}, 96, 40, 7)->color.a = 0;
  icon->lbDamage = AddLabel(*points, "Label", {0, 1}, 88, 36, 26, style::kTextGold, 8);
  icon->lbDamage->bold = true;
  icon->lbDamage->spacingY = 0;

  eng::GameObject* hp = MakeChild(*body, "Hp", {0, -43});
  HudSprite(*hp, "Back", "GaugeBack", {0, 0}, 106, 26, 5);
  auto* gauge = hp->AddComponent<game::UiGauge>();
  // The shadow has the same size as the front bar and lies one depth below it, so it shows only
  // where it is filled further than the front.
  gauge->uiGaugeShadow = Filled(HudSprite(*hp, "Shadow", "GaugeShadow", {0, 0}, 106, 26, 6), eng::FillMethod::Horizontal);
  gauge->uiGauge = Filled(HudSprite(*hp, "Front", "GaugeHp", {0, 0}, 106, 26, 7), eng::FillMethod::Horizontal);
  icon->uiHp = gauge;
  icon->lbHp = AddLabel(*hp, "Label", {0, 1}, 104, 26, 22, kHpText, 8);
  icon->lbHp->bold = true;
  return go;
}

// --- The bar ---

void BuildHeroBar(eng::GameObject& root) {
  eng::GameObject* go = MakeChild(root, "UiHeroIcon", {0, kHeroBarY});
  go->AddComponent<eng::UIPanel>()->depth = kDepthHud;
  auto* bar = go->AddComponent<game::UiHeroIcon>();
  auto* colours = go->AddComponent<game::HolderJellySprite>();
  for (int hero : game::Const::HEROS_INDEX_ALL)
    colours->holder.push_back({hero, std::string(game::Const::GetHeroIconNameSmall(hero))});
  // Places the grid's origin 2.5 cells left of centre: six cells laid to the right then have their
  // centres from -2.5 to 2.5 cells and the row is centred.
  eng::GameObject* grid = MakeChild(*go, "Grid", {-2.5f * kHeroCell, 0});
  auto* uiGrid = grid->AddComponent<eng::UIGrid>();
  uiGrid->cellWidth = kHeroCell;
  bar->uiGrid = uiGrid;
  bar->tnBody = &go->transform();
  bar->resItemHeroIcon = root.world().resources().LoadTemplate(kHeroIconTemplate);
  bar->MakeSingleton();
}

// --- The monster's gauges ---

void BuildEnemyGauges(eng::GameObject& root) {
  // Places gauge and timer together: the 320-wide frame spans -10 to 310, and the timer's centre
  // falls at 150 - 215 = -65.
  const float x = 150;
  eng::GameObject* go = MakeChild(root, "UiMonsterGauge", {x, kEnemyGaugeY});
  go->AddComponent<eng::UIPanel>()->depth = kDepthHud;
  auto* gaugeUi = go->AddComponent<game::UiMonsterGauge>();
  HudSprite(*go, "Frame", "EnemyFrame", {0, 0}, 320, 64, 0);
  HudSprite(*go, "Back", "GaugeBack", {14, 0}, 250, 34, 1);
  auto* gauge = go->AddComponent<game::UiGauge>();
  gauge->uiGaugeShadow = Filled(HudSprite(*go, "Shadow", "GaugeShadow", {14, 0}, 250, 34, 2), eng::FillMethod::Horizontal);
  gauge->uiGauge = Filled(HudSprite(*go, "Front", "GaugeEnemy", {14, 0}, 250, 34, 3), eng::FillMethod::Horizontal);
  gaugeUi->uiGauge = gauge;
  gaugeUi->lbHp = AddLabel(*go, "Label", {14, 1}, 230, 30, 24, kHpText, 4);
  gaugeUi->lbHp->bold = true;
  HudSprite(*go, "Skull", "EnemySkull", {-150, 0}, 64, 64, 5);
  gaugeUi->MakeSingleton();

  // The attack timer beside it: it fills towards the monster's next blow and flashes when full.
  eng::GameObject* t = MakeChild(root, "UiMonsterAtkTimer", {x - 215, kEnemyGaugeY});
  t->AddComponent<eng::UIPanel>()->depth = kDepthHud;
  auto* timer = t->AddComponent<game::UiMonsterAtkTimer>();
  HudSprite(*t, "Back", "AtkTimerBack", {0, 0}, 72, 72, 0);
  timer->stGauge = Filled(HudSprite(*t, "Fill", "AtkTimerFill", {0, 0}, 72, 72, 1), eng::FillMethod::Radial360);
  timer->stGauge->fillAmount = 0;
  HudSprite(*t, "Sword", "AtkSword", {0, 0}, 44, 44, 2);
  // Puts scale and green back to 1, so a flash that was cut off leaves no trace.
  AnimationClip ready = Clip("ready", 0.1f);
  Scale(ready, "", {{0, 1}, {0.1f, 1}});
  ready.Curve("Fill", ClipProperty::ColorG, AnimationCurve::Constant(0, 0.1f, 1));
  AnimationClip full = Clip("full", 0.6f);
  Scale(full, "", {{0, 1}, {0.1f, 1.25f}, {0.3f, 1}, {0.4f, 1.15f}, {0.6f, 1}});
  // Green drops to 0.3 at 0.1 and 0.4 seconds, the moments the scale peaks, so the timer flashes
  // and swells together.
  full.Curve("Fill", ClipProperty::ColorG, AnimationCurve::Linear({{0, 1}, {0.1f, 0.3f}, {0.3f, 1}, {0.4f, 0.3f}, {0.6f, 1}}));
  timer->anim = Clips(*t, {ready, full});
  timer->MakeSingleton();
}

// --- The banner ---

eng::GameObject* BuildBanner(eng::GameObject& root) {
  eng::GameObject* go = MakeChild(root, "UiShakkingBattleState", {0, kBannerY});
  go->AddComponent<eng::UIPanel>()->depth = kDepthBanner;
  auto* banner = go->AddComponent<game::UiShakkingBattleState>();
  HudSprite(*go, "Ribbon", "BannerRibbon", {0, 0}, 440, 100, 0);
  banner->lbText = AddLabel(*go, "Text", {0, 4}, 320, 60, style::kFontTitle, style::kTextLight, 1);
  banner->lbText->bold = true;
  banner->MakeSingleton();
  return go;
}

// --- Auto play ---

void BuildAutoButton(eng::GameObject& root) {
  eng::GameObject* go = MakeChild(root, "BtnAuto", kAutoButtonAt);
  go->AddComponent<eng::UIPanel>()->depth = kDepthHud;
  eng::GameObject* effect = MakeChild(*go, "Effect");
  eng::UISprite* glow = HudSprite(*effect, "Glow", "AutoEffect", {0, 0}, 128, 128, 0);
  AnimationClip spin = Clip("01", 1.2f, true);
  Scale(spin, "", {{0, 0.9f}, {0.6f, 1.05f}, {1.2f, 0.9f}});
  Clips(glow->gameObject(), {spin})->SetDefaultClip("01");
  // Undoes the setting made by Clips, so the default clip starts without a call.
  glow->GetComponent<eng::Animation>()->playAutomatically = true;
  auto* view = go->AddComponent<game::ViewAutoState>();
  view->stBtn = HudSprite(*go, "Button", "AutoButton", {0, 0}, 96, 96, 1);
  go->AddComponent<eng::BoxCollider>()->size = {96, 96, 1};
  eng::Ref<game::ViewAutoState> self = view;
  eng::UIButton::AddTo(*go)->onClick.AddListener([self] {
    if (self) self->ToggleAuto();
  });
  go->AddComponent<game::UiButtonSound>();
  // The glow starts switched off; it is a child of its own so that it can be toggled without
  // touching the button.
  effect->SetActive(false);
}

}  // namespace

// The check lets the HUD be built more than once in the same world without registering the name
// twice.
void RegisterHeroIconTemplate(eng::World& world) {
  if (!world.resources().HasTemplate(kHeroIconTemplate)) world.resources().RegisterTemplate(kHeroIconTemplate, BuildHeroIcon);
}

void BuildBattleHud(eng::GameObject& uiRoot) {
  RegisterHeroIconTemplate(uiRoot.world());
  BuildHeroBar(uiRoot);
  BuildEnemyGauges(uiRoot);
  BuildBanner(uiRoot);
  BuildAutoButton(uiRoot);
}

}  // namespace content
