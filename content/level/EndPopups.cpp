/*
 * Builds the popups that stop or end a level, and the lobby's no-hearts popup, as trees of
 * sprites, labels and buttons. Each builder creates the popup's component through PopupRoot,
 * stores the parts it will need in the component's fields and ties the buttons to its methods.
 * Cards that repeat, such as a hero on the result, are registered as templates, and the popup
 * keeps the loaded template beside the grid that lays the cards out. BuildEndPopups therefore
 * registers the templates before it builds anything, while BuildNoMoreHeart stands apart and goes
 * under a parent of its own.
 */
#include "content/level/EndPopups.h"

#include "content/lobby/InventoryScreen.h"
#include "content/shop/PopupParts.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "game/lobby/UiNoMoreHeart.h"
#include "game/session/ItemResultIcon.h"
#include "game/session/ItemReviveHeroDeath.h"
#include "game/session/UiNoMore.h"
#include "game/session/UiPause.h"
#include "game/session/UiResult.h"
#include "game/session/UiRevive.h"
#include "game/ui/LerpLabelPoint.h"
#include "game/ui/Util.h"

#include <memory>

namespace content {
namespace {

using eng::AnimationCurve;
using eng::ClipProperty;

// Panel depths, given to PopupRoot. The result has the highest at 120, over the offers at 110 and
// the pause at 100. All four exceed the depths in LevelBoosters.cpp, which end at 90 with the
// store.
constexpr int kDepthPause = 100;
constexpr int kDepthOffer = 110;
constexpr int kDepthResult = 120;
constexpr int kDepthNoHeart = 108;
constexpr const char* kMonsterCardTemplate = "UI/ItemPauseMonter";
constexpr int kResultWidth = 660;
constexpr int kResultHeight = 960;
constexpr float kResultButtonScale = 0.8f;
constexpr eng::Color kGaugeText{1, 1, 1, 1};

// Makes one of the card's two clips. The playing one pops the scale from 0.5 to 1.1 at 0.18 s and
// settles at 1 at 0.3 s. The other holds 0.5 for a hundredth of a second, which puts the card at
// the size the pop starts from.
eng::ClipHandle IconClip(const char* name, bool play) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = play ? 0.3f : 0.01f;
  auto scale = play ? AnimationCurve::Linear({{0, 0.5f}, {0.18f, 1.1f}, {0.3f, 1}})
                    : AnimationCurve::Linear({{0, 0.5f}, {0.01f, 0.5f}});
  clip->Curve("", ClipProperty::ScaleX, scale).Curve("", ClipProperty::ScaleY, scale);
  return clip;
}

// A hero on the result: face in its frame, level above, the gauge and the gain below.
eng::GameObject* BuildResultIcon(eng::World& world) {
  eng::GameObject* go = world.CreateObject("ItemResultIcon");
  auto* icon = go->AddComponent<game::ItemResultIcon>();
  auto* animation = go->AddComponent<eng::Animation>();
  // Neither clip starts by itself; a card waits until its component plays one by name.
  animation->playAutomatically = false;
  animation->AddClip(IconClip(game::ItemResultIcon::kInitClip, false));
  animation->AddClip(IconClip(game::ItemResultIcon::kPlayClip, true));
  icon->anim = animation;

  eng::GameObject* body = MakeChild(*go, "Body");
  icon->uiWidgetBody = body;
  eng::GameObject* rays = MakeChild(*body, "Rays", {0, 30});
  AddSprite(*rays, "Rays", "ResultRays", {0, 0}, 190, 190, 2);
  AddSprite(*body, "Frame", "InventorySlot", {0, 30}, 132, 132, 3);
  icon->stFace = AddSprite(*body, "Face", "", {0, 30}, 112, 112, 4);
  // Faces come from the hero atlas, so a face needs both this atlas and a sprite name found in it.
  icon->stFace->atlas = kHeroAtlas;
  eng::GameObject* stars = MakeChild(*body, "Stars", {0, 30});
  AddSprite(*stars, "Star", "InventoryStar", {52, 50}, 36, 36, 6);
  // The star, the level-up tag and the rays all start switched off. The component keeps the
  // objects themselves, so showing one is a matter of activating it.
  stars->SetActive(false);
  icon->ptcStar = stars;
  // The level-up mark: the rays behind the frame and a tag across its foot.
  eng::GameObject* effect = MakeChild(*body, "LevelUp", {0, -26});
  MakeSprite(*effect, "ResPill", 150, 34, eng::Color::White(), 7);
  eng::UILabel* levelUp = AddLabel(*effect, "Text", {0, 0}, 140, 28, 20, style::kTextGold, 8);
  levelUp->text = "LEVEL UP";
  levelUp->bold = true;
  effect->SetActive(false);
  icon->goLevelupEffect = effect;
  // The rays hang from the body rather than from the LevelUp object, at depth 2 under the frame's
  // 3. Switching the tag therefore leaves them as they are, and a level-up has to switch both.
  rays->SetActive(false);
  icon->goLevelupRays = rays;
  eng::GameObject* lv = MakeChild(*body, "Lv", {0, 108});
  MakeSprite(*lv, "ResPill", 104, 36, eng::Color::White(), 5);
  icon->lbLv = AddLabel(*lv, "Label", {0, 0}, 96, 30, 24, style::kTextLight, 6);
  icon->lbLv->bold = true;

  eng::GameObject* gauge = MakeChild(*body, "Gauge", {0, -58});
  MakeSprite(*gauge, "InventoryBar", 176, 28, eng::Color::White(), 3);
  icon->stGauge = AddSprite(*gauge, "Fill", "InventoryBarFill", {0, 0}, 176, 28, 4);
  // The fill keeps its full 176 x 28 size and draws a share of it, so progress is given as a
  // fraction and not by resizing the sprite.
  icon->stGauge->type = eng::SpriteType::Filled;
  icon->stGauge->fillDirection = eng::FillMethod::Horizontal;
  icon->lbExp = AddLabel(*gauge, "Label", {0, 0}, 168, 24, 19, kGaugeText, 5);
  icon->lbExp->bold = true;
  icon->lbNewExp = AddLabel(*body, "NewExp", {0, -94}, 190, 32, 24, style::kTextGold, 5);
  icon->lbNewExp->bold = true;
  // The layer is set last, when the whole card exists. A child added after this call would not be
  // covered by it.
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

// Puts the counting component on the label's own object and returns that component, not the label,
// because the result popup keeps the counter. The text is left-aligned so that its first character
// stays in place beside the icon while the number changes length.
eng::Ref<game::LerpLabelPoint> Counter(eng::GameObject& parent, const char* name, eng::Vector2 at) {
  eng::UILabel* label = AddLabel(parent, name, at, 300, 52, style::kFontTitle, style::kTextLight, 4);
  label->bold = true;
  label->alignment = eng::TextAlign::Left;
  auto* lerp = label->gameObject().AddComponent<game::LerpLabelPoint>();
  lerp->uiLabel = label;
  lerp->isMoney = true;
  return lerp;
}

// The other popups in this file that open in a level pass their tnBody and clip player to
// AnimatedBody. The result has no such animated body, so it makes a plain one and sets tnBody
// here.
void BuildResult(eng::World& world, eng::Transform& parent) {
  auto* popup = PopupRoot<game::UiResult>(world, parent, "UiResult", kDepthResult);
  eng::GameObject* body = MakeChild(popup->gameObject(), "Body");
  popup->tnBody = &body->transform();
  // A little low, clear of the level's pause button.
  eng::GameObject* bg = MakeChild(*body, "BG", {0, -30});
  MakeTappableSprite(*bg, style::kSpritePanel, kResultWidth, kResultHeight, eng::Color::White(), 0);
  // Heights are measured from the panel's centre, with top at 480. The ribbon then sits at 470,
  // the rewards bar at 330 and the buttons at -400. Changing kResultHeight moves these three but
  // not the hero grid, whose height is fixed.
  const float top = kResultHeight / 2.0f;
  AddSprite(*bg, "Ribbon", "TitleRibbon", {0, top - 10}, 500, 110, 1);
  popup->lbClearTitle = AddLabel(*bg, "Title", {0, top - 2}, 400, 56, style::kFontTitle, style::kTextOnGold, 2);
  popup->lbClearTitle->bold = true;

  // The gold won and the sub-mission's reward, each behind its icon.
  eng::GameObject* rewards = MakeChild(*bg, "Rewards", {0, top - 150});
  MakeSprite(*rewards, "ResBar", kResultWidth - 80, 150, eng::Color::White(), 1);
  AddSprite(*rewards, "GoldIcon", "ResGold", {-230, 34}, 60, 60, 3);
  popup->lerpLbClearGold = Counter(*rewards, "Gold", {-40, 34});
  eng::GameObject* mission = MakeChild(*rewards, "Mission", {0, -38});
  // The four reward icons share one spot beside the value and are all built active. They overlap
  // until the ones that don't match the reward are switched off.
  popup->goIconDia = &AddSprite(*mission, "Dia", "ResDiamond", {-230, 0}, 56, 56, 3)->gameObject();
  popup->goIconGold = &AddSprite(*mission, "Gold", "ResGold", {-230, 0}, 56, 56, 3)->gameObject();
  popup->goIconHeart = &AddSprite(*mission, "Heart", "ResHeart", {-230, 0}, 56, 56, 3)->gameObject();
  popup->goIconTime = &AddSprite(*mission, "Time", "ResSandglass", {-230, 0}, 56, 56, 3)->gameObject();
  popup->lerpLbMissionRewardValue = Counter(*mission, "Value", {-40, 0});

  // Six heroes, three to a row.
  eng::GameObject* grid = MakeChild(*bg, "Grid", {-200, 100});
  // The grid's origin is one cell width left of the centre, so three columns counted to the right
  // from it fall at -200, 0 and 200. A second row lies 240 lower, at -140.
  popup->uiGrid = grid->AddComponent<eng::UIGrid>();
  popup->uiGrid->cellWidth = 200;
  popup->uiGrid->cellHeight = 240;
  popup->uiGrid->maxPerLine = 3;
  popup->goRes = world.resources().LoadTemplate(kResultIconTemplate);

  eng::GameObject* buttons = MakeChild(*bg, "Btns", {0, -top + 80});
  popup->tnBtns = buttons;
  // The handlers hold an engine reference instead of the bare pointer. Such a reference can be
  // tested for being empty before use, as the cancel button in LadybirdPanel.cpp does.
  eng::Ref<game::UiResult> self = popup;
  // The distance between button centres is the scaled button width plus a gap of 14. It uses the
  // same scale as the buttons, so the gap holds if kResultButtonScale changes.
  const float step = (style::kButtonWidth * kResultButtonScale) + 14;
  auto button = [&](const char* name, const char* sprite, float x, void (game::UiResult::*press)()) {
    eng::UILabel* caption = MakeButton(*buttons, name, sprite, {x, 0}, Call(self, press));
    // MakeButton returns the caption, so the button itself is reached as the caption's parent.
    // Scaling the parent shrinks the picture and the text together. This relies on the caption
    // sitting directly under the button.
    caption->transform().parent()->SetLocalScale({kResultButtonScale, kResultButtonScale, 1});
    return caption;
  };
  popup->lbMap = button("BtnMap", style::kSpriteButtonCancel, -step, &game::UiResult::OnClick_Map);
  popup->lbRetry = button("BtnRetry", style::kSpriteButtonCancel, 0, &game::UiResult::OnClick_Retry);
  popup->lbNext = button("BtnNext", style::kSpriteButtonOk, step, &game::UiResult::OnClick_Next);
}


// Two buttons side by side at a height, or one in the middle.
float Half() { return style::kButtonWidth / 2.0f + style::kGap / 2.0f; }

// The pause shows the stage's title, a row of monster cards, the clear reward and four buttons set
// two by two. Their columns are at plus and minus Half() and their rows at -190 and -315, which is
// 125 between centres.
void BuildPause(eng::World& world, eng::Transform& parent) {
  auto* pause = PopupRoot<game::UiPause>(world, parent, "UiPause", kDepthPause);
  eng::GameObject* animated = AnimatedBody(pause->gameObject(), pause->tnBody, pause->animBody);
  eng::GameObject* bg = MakeChild(*animated, "BG");
  MakeTappableSprite(*bg, style::kSpritePanel, 620, 900, eng::Color::White(), 0);
  AddSprite(*bg, "Ribbon", "TitleRibbon", {0, 430}, 420, 100, 1);
  pause->lbStage = AddLabel(*bg, "Level", {0, 438}, 320, 56, style::kFontTitle, style::kTextOnGold, 2);
  pause->lbStage->bold = true;
  pause->lbTitle = AddLabel(*bg, "Title", {0, 348}, 500, 48, 34, style::kTextGold, 2);
  pause->lbTitle->bold = true;

  eng::GameObject* enemies = MakeChild(*bg, "Enemies", {0, 170});
  MakeSprite(*enemies, "ResBar", 560, 290, eng::Color::White(), 1);
  eng::GameObject* row = MakeChild(*enemies, "Grid", {0, 6});
  // The scale is on the row, so the cards and the distances between them grow together by 1.3.
  row->transform().SetLocalScale({1.3f, 1.3f, 1});
  pause->uiGrid = row->AddComponent<eng::UIGrid>();
  // A cell height of zero gives the cards no step downwards, which keeps them on one line. The
  // cell width is not set here.
  pause->uiGrid->cellHeight = 0;
  // RegisterEndPopupTemplates does not register this card. Its template has to be registered
  // before BuildEndPopups is called.
  pause->res = world.resources().LoadTemplate(kMonsterCardTemplate);

  eng::GameObject* reward = MakeChild(*bg, "Reward", {0, -40});
  MakeSprite(*reward, "ResBar", 560, 100, eng::Color::White(), 1);
  pause->lbReward = AddLabel(*reward, "Caption", {-110, 0}, 280, 44, 30, style::kTextLight, 2);
  pause->lbReward->bold = true;
  AddSprite(*reward, "Gold", "ResGold", {70, 0}, 56, 56, 2);
  pause->lbRewardClearBonus = AddLabel(*reward, "Gold", {180, 0}, 150, 50, 36, style::kTextGold, 2);
  pause->lbRewardClearBonus->bold = true;
  pause->lbRewardClearBonus->alignment = eng::TextAlign::Left;

  eng::Ref<game::UiPause> self = pause;
  // The returned captions go into the popup's fields and get no text here. The same holds for the
  // buttons of the other popups in this file.
  pause->lbResume = MakeButton(*bg, "BtnResume", style::kSpriteButtonOk, {-Half(), -190}, Call(self, &game::UiPause::OnBtnClose));
  pause->lbRetry = MakeButton(*bg, "BtnRetry", style::kSpriteButtonCancel, {Half(), -190}, Call(self, &game::UiPause::OnBtnAgain));
  pause->lbWorld = MakeButton(*bg, "BtnWorld", style::kSpriteButtonCancel, {-Half(), -315}, Call(self, &game::UiPause::OnBtnGoToWorld));
  pause->lbSmith = MakeButton(*bg, "BtnSmith", style::kSpriteButtonCancel, {Half(), -315}, Call(self, &game::UiPause::OnBtnGoToUpgrade));
}

// Builds the offer to go on when a level runs out. The component has three offer groups to choose
// from, with a mission block and three buttons shared below them.
void BuildNoMore(eng::World& world, eng::Transform& parent) {
  auto* offer = PopupRoot<game::UiNoMore>(world, parent, "UiNoMore", kDepthOffer);
  eng::GameObject* animated = AnimatedBody(offer->gameObject(), offer->tnBody, offer->myAnim);
  eng::GameObject* bg = MakeChild(*animated, "BG");
  MakeTappableSprite(*bg, style::kSpritePanel, 600, 720, eng::Color::White(), 0);
  AddSprite(*bg, "Ribbon", "TitleRibbon", {0, 330}, 420, 100, 1);
  AddSprite(*bg, "RibbonIcon", "ResSandglass", {0, 340}, 64, 64, 2);

  // These two groups have no children, so showing one of them draws nothing by itself. The
  // sandglass, its glow and the guide text belong to the time group below.
  offer->tnChanceToMove = MakeChild(*bg, "ChanceToMove");
  offer->tnChanceToRevive = MakeChild(*bg, "ChanceToRevive");
  eng::GameObject* time = MakeChild(*bg, "ChanceToTime", {0, 150});
  offer->tnChanceToTime = time;
  AddSprite(*time, "Glow", "ResultRays", {0, 40}, 220, 220, 1);
  AddSprite(*time, "Sandglass", "ResSandglass", {0, 40}, 120, 120, 2);
  // The count is a fixed text. No field keeps this label, so a different amount would need one.
  AddLabel(*time, "Count", {70, -10}, 80, 40, 30, style::kTextGold, 3)->text = "x1";
  offer->lbGuideToBuy = AddLabel(*time, "Guide", {0, -100}, 520, 100, style::kFontBody, style::kTextLight, 3);

  eng::GameObject* mission = MakeChild(*bg, "Mission", {0, -70});
  // The mission's bar and its two lines hang from one object, so the block can be shown or hidden
  // as a whole.
  offer->goMission = mission;
  MakeSprite(*mission, "ResBar", 520, 100, eng::Color::White(), 1);
  offer->lbMissionFailed = AddLabel(*mission, "Failed", {0, 18}, 480, 40, 30, style::kTextGold, 2);
  offer->lbMissionFailed->bold = true;
  offer->lbMissionGoal = AddLabel(*mission, "Goal", {0, -22}, 480, 36, 26, style::kTextLight, 2);

  eng::Ref<game::UiNoMore> self = offer;
  offer->lbBuy = MakeButton(*bg, "BtnBuy", style::kSpriteButtonOk, {0, -165}, Call(self, &game::UiNoMore::OnUiOk));
  // Object names and actions differ here: the object called BtnWorld runs OnUiNo, while BtnRetry
  // runs OnUiTryAgain. Go by the method when changing a button.
  offer->lbNo = MakeButton(*bg, "BtnWorld", style::kSpriteButtonCancel, {-Half(), -270}, Call(self, &game::UiNoMore::OnUiNo));
  offer->lbTryAgain = MakeButton(*bg, "BtnRetry", style::kSpriteButtonCancel, {Half(), -270}, Call(self, &game::UiNoMore::OnUiTryAgain));
}

// A dead hero's check icon: the grey face in its frame, a tick while checked.
eng::GameObject* BuildReviveIcon(eng::World& world) {
  eng::GameObject* go = world.CreateObject("ItemReviveHeroDeath");
  auto* icon = go->AddComponent<game::ItemReviveHeroDeath>();
  // The frame and the tap handler sit on the card's root, so a tap anywhere on the 120 x 120 slot
  // reaches OnHit, and not just one on the tick.
  MakeTappableSprite(*go, "InventorySlot", 120, 120, eng::Color::White(), 3);
  eng::Ref<game::ItemReviveHeroDeath> self = icon;
  Clickable(*go, Call(self, &game::ItemReviveHeroDeath::OnHit));
  icon->stFace = AddSprite(*go, "Face", "", {0, 0}, 104, 104, 4);
  icon->stFace->atlas = kHeroAtlas;
  eng::GameObject* check = MakeChild(*go, "Check", {38, -38});
  MakeSprite(*check, "CheckMark", 48, 48, eng::Color::White(), 6);
  // The tick is left active, so a new card looks checked until its component switches the tick
  // off.
  icon->goCheck = check;
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

// This offer uses the same depth as UiNoMore. The numbers give the two no order, so they suit
// being open one at a time.
void BuildRevive(eng::World& world, eng::Transform& parent) {
  auto* revive = PopupRoot<game::UiRevive>(world, parent, "UiRevive", kDepthOffer);
  eng::GameObject* animated = AnimatedBody(revive->gameObject(), revive->tnBody, revive->animBody);
  eng::GameObject* bg = MakeChild(*animated, "BG");
  MakeTappableSprite(*bg, style::kSpritePanel, 600, 760, eng::Color::White(), 0);
  AddSprite(*bg, "Ribbon", "TitleRibbon", {0, 350}, 420, 100, 1);
  AddSprite(*bg, "RibbonIcon", "ResHeart", {0, 360}, 64, 64, 2);
  revive->DescText = AddLabel(*bg, "Desc", {0, 250}, 520, 80, style::kFontBody, style::kTextLight, 2);
  // The dead heroes, three to a row.
  eng::GameObject* grid = MakeChild(*bg, "Grid", {0, 130});
  // The panel has room for two rows. Counted down from the grid's origin, their centres are at 130
  // and -10, and a third at -150 would land on the heart count.
  revive->grid = grid->AddComponent<eng::UIGrid>();
  revive->grid->cellWidth = 140;
  revive->grid->cellHeight = 140;
  revive->grid->maxPerLine = 3;
  revive->res = world.resources().LoadTemplate(kReviveIconTemplate);
  eng::GameObject* need = MakeChild(*bg, "NeedHeart", {0, -150});
  MakeSprite(*need, "ResPill", 200, 64, eng::Color::White(), 1);
  AddSprite(*need, "Heart", "ResHeart", {-50, 0}, 48, 48, 2);
  revive->lbNeedHeart = AddLabel(*need, "Count", {24, 0}, 110, 44, 32, style::kTextLight, 3);
  revive->lbNeedHeart->bold = true;

  eng::Ref<game::UiRevive> self = revive;
  revive->OKText = MakeButton(*bg, "BtnRevive", style::kSpriteButtonOk, {-Half(), -270}, Call(self, &game::UiRevive::OnRevive));
  revive->lbCancel = MakeButton(*bg, "BtnClose", style::kSpriteButtonCancel, {Half(), -270}, Call(self, &game::UiRevive::OnClose));
}

}  // namespace

// Each name is checked first, so the function can be called again for the same world without
// registering a template twice. What it registers is the building function, not a finished card.
void RegisterEndPopupTemplates(eng::World& world) {
  if (!world.resources().HasTemplate(kResultIconTemplate))
    world.resources().RegisterTemplate(kResultIconTemplate, BuildResultIcon);
  if (!world.resources().HasTemplate(kReviveIconTemplate))
    world.resources().RegisterTemplate(kReviveIconTemplate, BuildReviveIcon);
}

void BuildNoMoreHeart(eng::World& world, eng::GameObject& popups) {
  auto* popup = PopupRoot<game::UiNoMoreHeart>(world, popups.transform(), "UiNoMoreHeart", kDepthNoHeart);
  // It lives in the lobby and plays its clips in scaled time: a clip player of its own, with
  // no unscaled driver.
  eng::GameObject* body = MakeChild(popup->gameObject(), "Body");
  popup->tnBody = &body->transform();
  eng::GameObject* animated = MakeChild(*body, "Animation");
  popup->anim = animated->AddComponent<eng::Animation>();
  popup->anim->playAutomatically = false;
  // One flag picks both the clip's name and its direction, so the pair stays matched: true gives
  // ShowPopup and false gives HidePopup.
  for (bool show : {true, false}) popup->anim->AddClip(PopClip(show ? "ShowPopup" : "HidePopup", show));
  // The relay goes on the object that holds the clip player, the same arrangement as in
  // LadybirdPanel.cpp, where the clips drive the panel's alpha.
  animated->AddComponent<PanelAlphaRelay>();
  eng::GameObject* bg = MakeChild(*animated, "BG");
  MakeTappableSprite(*bg, style::kSpritePanel, 600, 560, eng::Color::White(), 0);
  AddSprite(*bg, "Ribbon", "TitleRibbon", {0, 250}, 420, 100, 1);
  AddSprite(*bg, "RibbonIcon", "ResHeart", {0, 260}, 64, 64, 2);
  eng::GameObject* timer = MakeChild(*bg, "Remain", {0, 130});
  MakeSprite(*timer, "ResPill", 260, 72, eng::Color::White(), 1);
  AddSprite(*timer, "Heart", "ResHeart", {-86, 0}, 52, 52, 2);
  popup->lbRemain = AddLabel(*timer, "Time", {26, 0}, 170, 50, 36, style::kTextGold, 3);
  popup->lbRemain->bold = true;
  popup->lbDesc = AddLabel(*bg, "Desc", {0, -10}, 520, 130, style::kFontBody, style::kTextLight, 2);
  eng::Ref<game::UiNoMoreHeart> self = popup;
  // The two buttons stand side by side, with the purchase on the left and the exit on the right.
  popup->lblYes = MakeButton(*bg, "BtnBuy", style::kSpriteButtonOk, {-Half(), -175}, Call(self, &game::UiNoMoreHeart::OnBuyHeart));
  eng::UILabel* no = MakeButton(*bg, "BtnExit", style::kSpriteButtonCancel, {Half(), -175}, Call(self, &game::UiNoMoreHeart::OnExit));
  popup->lbExit = no;
}

// Registration has to stay first, because BuildRevive and BuildResult load those templates while
// they build. The four popups don't use one another, so their own order carries no dependency.
void BuildEndPopups(eng::World& world, eng::GameObject& uiRoot) {
  RegisterEndPopupTemplates(world);
  BuildPause(world, uiRoot.transform());
  BuildNoMore(world, uiRoot.transform());
  BuildRevive(world, uiRoot.transform());
  BuildResult(world, uiRoot.transform());
}

}  // namespace content
