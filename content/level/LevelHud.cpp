/*
 * Builds a level's in-play display as trees of objects and links their parts to game components,
 * which hold references to the labels, sprites and clips made here. BuildLevelHud is the entry: it
 * registers the templates first, then hangs the limit, the sub-mission and the floating texts
 * under one panel, the score and colour bar under the menu, and the banners, toast and description
 * directly under the UI root. Most builders follow one pattern: a panel with its component, a
 * "Body", an "Animation" child that the clips move, and the content on that child. The floating
 * text and the score bubble are registered as templates instead of being placed in the tree.
 */
#include "content/level/LevelHud.h"

#include "content/shop/PopupParts.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasWidgets.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "game/board/Chip.h"
#include "game/lobby/LobbyViews.h"
#include "game/session/GoalWidgets.h"
#include "game/session/ScoreWidgets.h"
#include "game/session/UiBanners.h"
#include "game/session/UiGameLimit.h"
#include "game/session/UiGameMessage.h"
#include "game/session/UiMissionDesc.h"
#include "game/session/UiSubMission.h"
#include "game/ui/AnimHelpers.h"

#include <array>
#include <memory>
#include <string>

namespace content {
namespace {

using eng::AnimationCurve;
using eng::ClipProperty;
namespace style = content::style;

// MakeSprite takes no atlas, so a picture from this atlas or the hero one needs its atlas field
// set after the sprite is made.
constexpr const char* kBoardAtlas = "Atlas/Board";
constexpr const char* kHeroAtlas = "Atlas/Hero";

// Panel depths over the board's UI: the display, then the banners, then the description.
constexpr int kDepthHud = 10;
// One above the limit and sub-mission panels, which use kDepthHud + 1 = 11, so floating texts are
// not hidden by them.
constexpr int kDepthMessages = 12;
constexpr int kDepthBanner = 60;
// Above the banners' 60, so a toast stays readable while a banner is up.
constexpr int kDepthSmallToast = 70;

// The top row: the limit panel left, the score in the middle; the pause button is right.
constexpr eng::Vector2 kLimitAt{-262, 566};
// Shares x = 20 with kColorBarAt; move both together or the colour bar no longer lines up under
// the score.
constexpr eng::Vector2 kScoreAt{20, 598};
// The sub-mission stands at the left edge beside the hero, over the hero icon bar; the
// colour bar lines up under the score, below the fight's banner.
constexpr eng::Vector2 kSubMissionAt{-272, 352};
constexpr eng::Vector2 kColorBarAt{20, 508};
// Lower than kDepthHud, so the score and colour bar lie under the limit and sub-mission panels
// where they meet.
constexpr int kDepthMenuHud = 5;
// Used for the track, its fill and the score counter's box, so that all three keep the same width.
constexpr int kScoreBarWidth = 300;
constexpr eng::Vector2 kBannerAt{0, 120};
constexpr eng::Vector2 kSmallToastAt{0, 200};

const eng::Color kTextValue{1, 1, 1, 1};
const eng::Color kTextDim{0.78f, 0.80f, 0.92f, 1};

// A scale beat: 1 -> peak -> 1 over the length.
eng::ClipHandle Pulse(const char* name, float peak, float length) {
  // The peak comes at 40% of the length, so the swell is quicker than the return.
  // Pulse("BonusTime", 1.12f, 0.5f) grows from 1 to 1.12 in 0.2 s and settles back over the
  // remaining 0.3 s. It starts and ends at scale 1, so the object is left at its normal size.
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = name;
  clip->length = length;
  auto s = AnimationCurve::Linear({{0, 1}, {length * 0.4f, peak}, {length, 1}});
  // The empty path aims the curve at the object that carries the animation, and one curve for both
  // axes keeps the proportions.
  clip->Curve("", ClipProperty::ScaleX, s).Curve("", ClipProperty::ScaleY, s);
  return clip;
}

// The clear stamp: it lands from large to its size.
eng::ClipHandle StampClip() {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "Clear";
  clip->length = 0.35f;
  // The scale drops from 2.4 past its target to 0.92 at 0.22 s, then recovers to 1 at 0.35 s; the
  // small undershoot gives the impact.
  auto s = AnimationCurve::Linear({{0, 2.4f}, {0.22f, 0.92f}, {0.35f, 1}});
  clip->Curve("", ClipProperty::ScaleX, s).Curve("", ClipProperty::ScaleY, s);
  // Fully opaque at 0.15 s, before the stamp reaches its smallest size, so the landing itself is
  // seen in full.
  clip->Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 0}, {0.15f, 1}, {0.35f, 1}}));
  return clip;
}

// A floating text rises and fades over its second.
eng::ClipHandle RiseClip(float rise, float length) {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "Rise";
  clip->length = length;
  // The height starts at 0 and overwrites the object's own position, so the clip belongs on a
  // child; on the root it would pull the text away from where it was placed.
  clip->Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, 0}, {length, rise}}));
  // Keys are fractions of the length, so a longer clip keeps its shape. With length 1 the text
  // pops from 0.6 to 1.25 at 0.12 s, is back at 1 by 0.25 s, stays opaque until 0.6 s and is gone
  // at 1 s.
  auto s = AnimationCurve::Linear({{0, 0.6f}, {0.12f * length, 1.25f}, {0.25f * length, 1}, {length, 1}});
  clip->Curve("", ClipProperty::ScaleX, s).Curve("", ClipProperty::ScaleY, s);
  clip->Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.6f * length, 1}, {length, 0}}));
  return clip;
}

// The depth goes to the panel, while the sprites and labels inside count their own depths from low
// numbers again in each builder. Panels that can overlap therefore need different depths here.
eng::GameObject* Panel(eng::GameObject& parent, const char* name, eng::Vector2 at, int depth) {
  eng::GameObject* go = MakeChild(parent, name, at);
  go->AddComponent<eng::UIPanel>()->depth = depth;
  return go;
}

// A centred canvas text that shrinks a long text into its box.
template <class T = eng::CanvasText>
T* CanvasLabel(eng::GameObject& go, int width, int height, int fontSize, eng::Color color, int depth, bool bold) {
  // The text is added to the given object itself, not to a child. A caller that wants it at its
  // own place passes a fresh child, and can set further fields, such as spacingY, on the returned
  // component.
  auto* text = go.AddComponent<T>();
  text->SetDimensions(width, height);
  text->fontSize = fontSize;
  text->bold = bold;
  text->color = color;
  text->alignment = eng::TextAlign::Center;
  text->overflow = eng::Overflow::ShrinkContent;
  text->depth = depth;
  return text;
}

// Hands the same label back, so it can wrap AddLabel inside an assignment.
eng::UILabel* Bold(eng::UILabel* label) {
  label->bold = true;
  return label;
}

// The animated part of a banner or panel: body -> clip object, fading with its panel.
eng::GameObject* Animated(eng::GameObject& root, eng::Ref<eng::Transform>* tnBody,
                          eng::Ref<game::PRealTimeAnimation>& anim, std::initializer_list<eng::ClipHandle> clips) {
  // Two nested objects, so the component can hold the body's transform through tnBody while the
  // clips write only to the child below it. Content must go on the returned child: anything put on
  // the root or the body would not follow the clips.
  eng::GameObject* body = MakeChild(root, "Body");
  // Optional: BuildLimit passes null because it keeps no reference to the body.
  if (tnBody) *tnBody = &body->transform();
  eng::GameObject* animated = MakeChild(*body, "Animation");
  // `anim` refers to the component's own field, so this assignment is what connects the component
  // to its clips.
  anim = AddUnscaledClips(*animated, clips);
  animated->AddComponent<PanelAlphaRelay>();
  return animated;
}

// --- limit panel and menu ---

void BuildLimit(eng::GameObject& hud) {
  // The badge is built under the animated child too, so the panel's clips carry it along while its
  // own pulse scales only the badge.
  eng::GameObject* go = Panel(hud, "UiGameLimit", kLimitAt, kDepthHud + 1);
  auto* limit = go->AddComponent<game::UiGameLimit>();
  eng::GameObject* animated = Animated(*go, nullptr, limit->anim,
                                       {PopClip("Init", true), Pulse("BonusTime", 1.12f, 0.5f),
                                        PopClip("HidePopup", false)});
  MakeSprite(*animated, "HudPanel", 180, 116, eng::Color::White(), 0);
  limit->lbWhat = AddLabel(*animated, "What", {0, 31}, 156, 32, 24, style::kTextGold, 2);
  limit->lbValue = Bold(AddLabel(*animated, "Value", {0, -13}, 160, 56, 50, kTextValue, 2));
  // The hero turns left, on a badge under the panel.
  eng::GameObject* turn = MakeChild(*animated, "Turn", {0, -94});
  MakeSprite(*turn, "HudTurnBadge", 120, 56, eng::Color::White(), 3);
  limit->lbTurn = Bold(AddLabel(*turn, "Count", {20, 1}, 66, 40, 32, kTextValue, 4));
  auto* pulse = turn->AddComponent<game::AnimFocus>();
  // The pulse scales the badge's own transform, picture and count together, to 1.25 times its
  // size; z stays at 1.
  pulse->tnSelf = &turn->transform();
  pulse->toScale = {1.25f, 1.25f, 1};
  pulse->playTime = 0.4f;
  limit->animFocusTurn = pulse;
}

// --- score ---

void BuildScore(eng::GameObject& hud) {
  // The track carries the slider, the score component and the notches, while the fill is a
  // separate child that the slider drives. The counter hangs beside the track rather than in it,
  // so it is independent of the bar.
  eng::GameObject* score = MakeChild(hud, "Score", kScoreAt);
  eng::GameObject* track = MakeChild(*score, "ScoreBar");
  auto* back = MakeSprite(*track, "HudBarBack", kScoreBarWidth, 36, eng::Color::White(), 0);
  (void)back;
  eng::GameObject* fill = MakeChild(*track, "Fill");
  auto* fore = MakeSprite(*fill, "HudBarFill", kScoreBarWidth, 36, eng::Color::White(), 1);
  fore->type = eng::SpriteType::Filled;
  fore->fillDirection = eng::FillMethod::Horizontal;
  // The fill and the slider both start at zero, so the bar is empty until a score is set.
  fore->fillAmount = 0;
  auto* slider = track->AddComponent<eng::CanvasSlider>();
  slider->foreground = fore;
  slider->SetValue(0);
  track->AddComponent<game::ScoreBar>()->slider = slider;
  // A notch and a star at each star score; the star lights as the bar passes it.
  for (auto star : {game::StarType::First, game::StarType::Second, game::StarType::Third}) {
    const int i = static_cast<int>(star);
    eng::GameObject* notch = MakeChild(*track, "Notch" + std::to_string(i + 1));
    // The notch gets its star kind but no position here; it starts at the track's origin, and its
    // star hangs below it in the tree and moves with it.
    notch->AddComponent<game::ScoreBarNotch>()->star = star;
    MakeSprite(*notch, "HudNotch", 8, 36, eng::Color::White(), 2);
    eng::GameObject* holder = MakeChild(*notch, "StarHolder", {0, 0});
    MakeSprite(*MakeChild(*holder, "Empty"), "ReviewStarOff", 44, 44, eng::Color::White(), 3);
    // The lit star has the same 44 by 44 size as the empty one and lies one depth higher, so it
    // covers it completely when visible.
    eng::GameObject* lit = MakeChild(*holder, "Star");
    auto* image = lit->AddComponent<eng::CanvasImage>();
    image->atlas = style::kAtlas;
    image->spriteName = "ReviewStar";
    image->SetDimensions(44, 44);
    image->depth = 4;
    auto* animation = lit->AddComponent<eng::Animation>();
    // Without this the star would play its pulse as soon as the display appears instead of waiting
    // to be started.
    animation->playAutomatically = false;
    animation->AddClip(Pulse("StarGet", 1.6f, 0.45f));
    animation->SetDefaultClip("StarGet");
    auto* barStar = lit->AddComponent<game::ScoreBarStar>();
    barStar->starType = star;
    barStar->anim = animation;
    barStar->image = image;
    // Must equal the name given to the clip above; rename both together.
    barStar->state = "StarGet";
  }
  eng::GameObject* counter = MakeChild(*score, "ScoreCounter", {0, -48});
  counter->AddComponent<game::ScoreCounter>()->label = CanvasLabel(*counter, kScoreBarWidth, 44, 36, kTextValue, 2, true);
}

// --- sub-mission panel ---

// One colour counter's template: the hero's face, what is left and the question button.
eng::GameObject* BuildColorCounter(eng::GameObject& parent) {
  // The component sits on the root and its clip on the child, so the "Changed" pulse scales face,
  // count and marks without disturbing the root, which the grid positions.
  eng::GameObject* go = MakeChild(parent, "ColorCounter");
  auto* item = go->AddComponent<game::ItemSubMissionColor>();
  eng::GameObject* animated = MakeChild(*go, "Animation");
  item->anim = AddUnscaledClips(*animated, {Pulse("Changed", 1.3f, 0.3f)});
  auto* face = MakeSprite(*MakeChild(*animated, "Face", {0, 10}), "Sub_Red", 42, 42, eng::Color::White(), 3);
  face->atlas = kHeroAtlas;
  item->stFace = face;
  item->lbCnt = Bold(AddLabel(*animated, "Count", {0, -25}, 64, 26, 22, kTextValue, 4));
  // The question button and the clear mark take opposite upper corners, so neither covers the
  // other if both are shown.
  eng::GameObject* question = MakeChild(*animated, "BtnQuestion", {21, 28});
  MakeSprite(*question, "HudQuestion", 24, 24, eng::Color::White(), 5);
  item->btnQuestion = question;
  eng::GameObject* clear = MakeChild(*animated, "ClearEffect", {-19, 28});
  MakeSprite(*clear, "HudClear", 24, 24, eng::Color::White(), 5);
  item->goClearEffect = clear;
  return go;
}

// A goal view with the board piece's picture and its "{0} / {1}" counter.
eng::GameObject* CounterView(eng::GameObject& body, const char* name, const char* sprite, game::FieldTarget kind) {
  // The counter component sits on the label's own object and is told which target to count, so one
  // builder serves jelly, block and sugar. The whole view is returned so that the caller can keep
  // it as one object to show or hide.
  eng::GameObject* view = MakeChild(body, name);
  auto* icon = MakeSprite(*MakeChild(*view, "Icon", {0, 24}), sprite, 64, 64, eng::Color::White(), 3);
  icon->atlas = kBoardAtlas;
  eng::UILabel* label = Bold(AddLabel(*view, "Count", {0, -40}, 144, 40, 32, kTextValue, 3));
  auto* counter = label->gameObject().AddComponent<game::TargetCounter>();
  counter->fieldTarget = kind;
  counter->lbText = label;
  return view;
}

// The jelly, block, sugar and colour views all stand at the same spot in the body, so only one can
// be readable at a time; the display component holds a reference to each.
void BuildSubMission(eng::GameObject& hud) {
  eng::GameObject* go = Panel(hud, "UiSubMission", kSubMissionAt, kDepthHud + 1);
  auto* panel = go->AddComponent<game::UiSubMission>();
  eng::GameObject* animated =
      Animated(*go, &panel->tnBody, panel->anim, {PopClip("BringIn", true), PopClip("DissMiss", false)});
  // The background is the tappable sprite because the click handler is attached to this same
  // object; the whole panel then acts as the button for the reward.
  MakeTappableSprite(*animated, "HudPanel", 164, 156, eng::Color::White(), 0);
  Clickable(*animated, Call(eng::Ref<game::UiSubMission>(panel), &game::UiSubMission::OnSelect_Reward));
  eng::GameObject* bodyGo = MakeChild(*animated, "LeafMissionDisplay");
  auto* leaf = bodyGo->AddComponent<game::LeafMissionDisplay>();
  leaf->goJelly = CounterView(*bodyGo, "Jelly", "Jelly1", game::FieldTarget::Jelly);
  leaf->goBlock = CounterView(*bodyGo, "Block", "Block1", game::FieldTarget::Block);
  leaf->goSugar = CounterView(*bodyGo, "Sugar", "Sugar", game::FieldTarget::SugarDrop);
  eng::GameObject* color = MakeChild(*bodyGo, "Color");
  leaf->goColor = color;
  eng::GameObject* gridGo = MakeChild(*color, "Grid", {0, -2});
  auto* grid = gridGo->AddComponent<eng::UIGrid>();
  // Two cells of 72 by 70 per line: four counters take 144 by 140 and still fit the 164 by 156
  // panel, while a third line would run past it.
  grid->cellWidth = 72;
  grid->cellHeight = 70;
  grid->maxPerLine = 2;
  grid->centered = true;
  leaf->gridColor = grid;
  eng::GameObject* res = BuildColorCounter(*bodyGo);
  // Only a pattern for the counters, kept inactive so that it does not appear on the panel itself.
  res->SetActive(false);
  leaf->res = res;
  panel->leafMissionDisplay = leaf;
  // The two check marks share place, size and depth and differ only in which field of the panel
  // holds them, so showing both looks the same as showing one.
  eng::GameObject* clear = MakeChild(*animated, "Clear", {64, 62});
  MakeSprite(*clear, "HudClear", 44, 44, eng::Color::White(), 6);
  panel->goClear = clear;
  eng::GameObject* clearColor = MakeChild(*animated, "ClearForPlayer", {64, 62});
  MakeSprite(*clearColor, "HudClear", 44, 44, eng::Color::White(), 6);
  panel->goClearForPlayer = clearColor;
}

// --- colour goal bar ---

void BuildColorBar(eng::GameObject& hud) {
  // The mask limits the bar to the colour goal, and the bar keeps a reference to that same mask.
  eng::GameObject* go = MakeChild(hud, "ColorTargetBar", kColorBarAt);
  auto* mask = go->AddComponent<game::ModeMask>();
  mask->visibleMask = {game::FieldTarget::Color};
  auto* bar = go->AddComponent<game::ColorTargetBar>();
  bar->modeMask = mask;
  eng::GameObject* row = MakeChild(*go, "Items");
  // The colours still to collect close up in the middle.
  auto* grid = row->AddComponent<eng::UIGrid>();
  // Six 80 wide pills in 84 wide cells leave a gap of 4 and make a full row 504 wide.
  grid->cellWidth = 84;
  grid->centered = true;
  grid->keepArranged = true;
  for (size_t i = 0; i < 6; ++i) {
    // The index ties three lists together: items[i] and counters[i] belong to the colour
    // chipTypes[i]. The colour's text also completes the "Chip" sprite name, so a new colour needs
    // a picture of that name in the board atlas.
    const std::string& colour = game::Chip::chipTypes[i];
    eng::GameObject* item = MakeChild(*row, "ColorTargetItem" + colour);
    MakeSprite(*item, "ResPill", 80, 38, eng::Color::White(), 0);
    auto* chip = MakeSprite(*MakeChild(*item, "Chip", {-22, 1}), "Chip" + colour, 34, 34, eng::Color::White(), 1);
    chip->atlas = kBoardAtlas;
    bar->items[i] = &item->transform();
    bar->counters[i] = CanvasLabel(*MakeChild(*item, "Count", {14, 1}), 48, 30, 24, kTextValue, 2, true);
  }
}

// --- floating texts ---

eng::GameObject* BuildGameMessageItem(eng::World& world) {
  // Built as a free object in the world, with no parent: this function is registered as a template
  // builder, so it must return the root that carries the component.
  eng::GameObject* go = world.CreateObject("UiGameMessageItem");
  auto* item = go->AddComponent<game::UiGameMessageItem>();
  // The clip moves the text inside the item, which stands where the unit was hit.
  eng::GameObject* rise = MakeChild(*go, "Rise");
  item->ani = AddUnscaledClips(*rise, {RiseClip(90, 1.0f)});
  eng::UILabel* label = MakeLabel(*rise, 240, 64, 48, eng::Color::White(), 20);
  label->bold = true;
  label->applyGradient = true;
  label->gradientBottom = {1, 1, 1, 1};
  item->lbMsg = label;
  return go;
}

// The message template must already be registered when this runs, since it is loaded here by name;
// BuildLevelHud registers the templates before any builder for this reason.
void BuildMessages(eng::World& world, eng::GameObject& hud, eng::Camera& battleCam) {
  eng::GameObject* go = Panel(hud, "UiGameMessage", {0, 0}, kDepthMessages);
  auto* messages = go->AddComponent<game::UiGameMessage>();
  messages->tnBody = &MakeChild(*go, "Body")->transform();
  messages->battleCam = &battleCam;
  messages->itemGameMessage = world.resources().LoadTemplate(kGameMessageTemplate);
}

// --- banners ---

// A banner over the board: its own panel, a glow behind a gold ribbon, popping in with
// openClip and out with "HidePopup". Returns the animated part its content goes on.
template <class T>
eng::GameObject* Banner(eng::GameObject& root, const char* name, const char* openClip, T*& banner) {
  // T is deduced from the caller's pointer, which is filled in here, so it can be used for the
  // title straight after the call.
  eng::GameObject* go = Panel(root, name, kBannerAt, kDepthBanner);
  banner = go->AddComponent<T>();
  eng::Ref<eng::Transform> body;
  eng::GameObject* animated = Animated(*go, &body, banner->anim, {PopClip(openClip, true), PopClip("HidePopup", false)});
  // Not every banner type needs a tnBody field. The check is made at compile time, and for a type
  // without one the assignment is dropped instead of failing to build; that is why the body first
  // goes into a local reference.
  if constexpr (requires { banner->tnBody; }) banner->tnBody = body;
  MakeSprite(*MakeChild(*animated, "Glow", {0, 4}), "HudGlow", 560, 300, {1, 1, 1, 0.8f}, 0);
  MakeSprite(*MakeChild(*animated, "Ribbon"), "HudBanner", 680, 150, eng::Color::White(), 1);
  return animated;
}

// All three banners share one place and depth, so two open at once would overlap. `art` is reused
// for each in turn: add a banner's content before the next Banner call replaces it.
void BuildBanners(eng::GameObject& root) {
  game::UiBonusTime* bonus = nullptr;
  eng::GameObject* art = Banner(root, "UiBonusTime", "BringIn", bonus);
  bonus->lbTitle = Bold(AddLabel(*art, "Title", {0, 8}, 540, 76, 50, style::kTextOnGold, 3));

  game::UiClearStage* stage = nullptr;
  art = Banner(root, "UiClearStage", "BringIn_main", stage);
  stage->lbTitle = Bold(AddLabel(*art, "Title", {0, 8}, 540, 76, 46, style::kTextOnGold, 3));

  // The sub-mission banner speaks in pictures: the goal's check between two stars.
  game::UiClearMission* mission = nullptr;
  art = Banner(root, "UiClearMission", "BringIn_main", mission);
  MakeSprite(*MakeChild(*art, "StarLeft", {-120, 10}), "ReviewStar", 76, 76, eng::Color::White(), 3);
  MakeSprite(*MakeChild(*art, "Check", {0, 12}), "HudClear", 110, 110, eng::Color::White(), 4);
  MakeSprite(*MakeChild(*art, "StarRight", {120, 10}), "ReviewStar", 76, 76, eng::Color::White(), 3);
}

// Stands 80 above the banners' centre. The text box is 548 wide on a 600 wide board, which leaves
// 26 at each side, and longer texts are handled by the label.
void BuildSmallToast(eng::GameObject& root) {
  eng::GameObject* go = Panel(root, "UiSmallToast", kSmallToastAt, kDepthSmallToast);
  auto* toast = go->AddComponent<game::UiSmallToast>();
  eng::GameObject* animated =
      Animated(*go, &toast->tnBody, toast->animBody, {PopClip("BringIn", true), PopClip("DissMiss", false)});
  MakeSprite(*animated, style::kSpriteToast, 600, 92, eng::Color::White(), 0);
  toast->lbText = AddLabel(*animated, "Text", {0, 2}, 548, 70, style::kFontToast, style::kTextLight, 1);
}

// --- description popup ---

// A goal view of the description: the piece's picture, its title and "x{0}".
eng::GameObject* DescView(eng::GameObject& parent, const char* name, const char* sprite, eng::Ref<eng::UILabel>& title,
                          eng::Ref<eng::UILabel>& value) {
  // Title and value are references to the popup's own fields and are filled here. Each view has
  // the same offset of 40, as has the colour view, so they are alternatives in one place rather
  // than a list.
  eng::GameObject* view = MakeChild(parent, name, {0, 40});
  auto* icon = MakeSprite(*MakeChild(*view, "Icon", {-150, 0}), sprite, 110, 110, eng::Color::White(), 3);
  icon->atlas = kBoardAtlas;
  title = AddLabel(*view, "Title", {60, 26}, 320, 50, style::kFontBody, style::kTextLight, 3);
  value = Bold(AddLabel(*view, "Value", {60, -28}, 320, 56, 48, style::kTextGold, 3));
  return view;
}

// The pattern for one colour goal in the popup: the viewer component holds the face and count that
// change from cell to cell.
eng::GameObject* BuildTargetCell(eng::GameObject& parent) {
  eng::GameObject* go = MakeChild(parent, "TargetCell");
  auto* viewer = go->AddComponent<game::MissionTargetViewer>();
  auto* face = MakeSprite(*MakeChild(*go, "Face", {0, 12}), "Sub_Red", 64, 64, eng::Color::White(), 4);
  face->atlas = kHeroAtlas;
  viewer->stColorTarget = face;
  viewer->lbCountTarget = Bold(AddLabel(*go, "Count", {0, -36}, 90, 32, 28, style::kTextGold, 4));
  return go;
}

// The reward line: one row per kind of reward, the one the stage pays shown.
void BuildReward(eng::GameObject& parent, game::UiMissionDesc& desc) {
  eng::GameObject* go = MakeChild(parent, "ViewMissionReward", {0, -124});
  MakeSprite(*go, "ResPill", 240, 60, eng::Color::White(), 2);
  auto* view = go->AddComponent<game::ViewMissionReward>();
  // Each call fills two fields of the view through references, so the view component has to exist
  // before the first row is made. The rows share one position on the pill and would overlap if
  // more than one were shown.
  auto row = [&](const char* name, const char* icon, eng::Ref<eng::GameObject>& goRow, eng::Ref<eng::UILabel>& label) {
    eng::GameObject* r = MakeChild(*go, name);
    MakeSprite(*MakeChild(*r, "Icon", {-56, 2}), icon, 50, 50, eng::Color::White(), 3);
    label = Bold(AddLabel(*r, "Amount", {24, 2}, 120, 44, 34, kTextValue, 3));
    goRow = r;
  };
  row("Dia", "ResDiamond", view->goDia, view->lbDia);
  row("Time", "ResSandglass", view->goTime, view->lbTime);
  row("Life", "ResHeart", view->goLife, view->lbLife);
  row("Gold", "ResGold", view->goGold, view->lbGold);
  desc.viewMissionReward = view;
}

void BuildMissionDesc(eng::GameObject& root) {
  eng::GameObject* go = Panel(root, "UiMissionDesc", {0, 0}, style::kDepthPopup);
  auto* desc = go->AddComponent<game::UiMissionDesc>();
  // Panel() has already added this component, so it is looked up rather than added a second time.
  desc->myPanel = go->GetComponent<eng::UIPanel>();
  eng::GameObject* animated =
      Animated(*go, &desc->tnBody, desc->animBody, {PopClip("ShowPopup", true), PopClip("HidePopup", false)});
  eng::GameObject* bg = MakeChild(*animated, "BG");
  MakeTappableSprite(*bg, style::kSpritePanel, 600, 600, eng::Color::White(), 0);
  MakeSprite(*MakeChild(*bg, "Ribbon", {0, 280}), "TitleRibbon", 440, 104, eng::Color::White(), 1);
  desc->lbSubTitle = Bold(AddLabel(*bg, "SubTitle", {0, 288}, 340, 56, style::kFontTitle, style::kTextOnGold, 2));
  auto* sentence = CanvasLabel(*MakeChild(*bg, "TargetDescription", {0, 176}), 520, 96, 26, kTextDim, 2, false);
  sentence->spacingY = 6;
  // Placed on the text's own object and given that text, so the sentence is filled in by the
  // component and no wording is set here.
  sentence->gameObject().AddComponent<game::TargetDescriptionDisplay>()->text = sentence;

  desc->goJelly = DescView(*bg, "Jelly", "Jelly1", desc->lbJelly, desc->lbJellyVal);
  desc->goBlock = DescView(*bg, "Block", "Block1", desc->lbBlock, desc->lbBlackVal);
  desc->goSugar = DescView(*bg, "Sugar", "Sugar", desc->lbSugar, desc->lbSugarVal);
  eng::GameObject* color = MakeChild(*bg, "Color", {0, 40});
  desc->goColor = color;
  // The colour view's own line would repeat the title (both read the same text row): the
  // faces say it.
  eng::GameObject* gridGo = MakeChild(*color, "Grid", {0, 0});
  auto* grid = gridGo->AddComponent<eng::UIGrid>();
  // Three cells per line make 288 by 110; six colours would take two lines, 288 by 220, inside the
  // 600 by 600 panel.
  grid->cellWidth = 96;
  grid->cellHeight = 110;
  grid->maxPerLine = 3;
  grid->centered = true;
  desc->gridColor = grid;
  // Parented to the popup's root, outside the body, so the opening and closing clips do not touch
  // the pattern; it is inactive, so it is not seen there.
  eng::GameObject* res = BuildTargetCell(*go);
  res->SetActive(false);
  desc->res = res;

  BuildReward(*bg, *desc);
  eng::GameObject* stamp = MakeChild(*bg, "Clear", {200, 120});
  // Depth 8 is the highest in this popup, so the stamp lands over the goal pictures and texts.
  MakeSprite(*stamp, "HudStamp", 170, 170, eng::Color::White(), 8);
  // The stamp has its own animation, separate from the popup's, so it can land while the popup is
  // already open and still.
  desc->animClear = AddUnscaledClips(*stamp, {StampClip()});
  desc->goClear = stamp;
  // The button's handler keeps this reference instead of a plain pointer and tests it on each tap,
  // so a tap after the popup is gone does nothing.
  eng::Ref<game::UiMissionDesc> self = desc;
  desc->lbClose = MakeButton(*bg, "BtnClose", style::kSpriteButtonOk, {0, -226}, [self] {
    if (self) self->OnBtnClose();
  });
}

// --- the score bubble on the board ---

eng::GameObject* BuildScoreBubble(eng::World& world) {
  // Uses a text mesh in the world rather than a canvas text, so its distances are in world units:
  // it rises 0.6 where the canvas message rises 90 pixels.
  eng::GameObject* go = world.CreateObject("ScoreBubble");
  auto* bubble = go->AddComponent<game::ScoreBubble>();
  eng::GameObject* rise = MakeChild(*go, "Rise");
  auto* text = rise->AddComponent<eng::TextMesh>();
  text->fontSize = 40;
  text->characterSize = 0.0085f;
  text->bold = true;
  text->sortingOrder = 60;
  bubble->text = text;
  auto* animation = rise->AddComponent<eng::Animation>();
  // The clip waits to be started, so a bubble does not begin to fade before its text is set.
  animation->playAutomatically = false;
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "Bubble";
  clip->length = 0.8f;
  clip->Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, 0}, {0.8f, 0.6f}}));
  // Opaque for the first 0.5 s, then fades over the last 0.3 s; at 0.65 s it is half transparent
  // while still climbing at the same speed.
  clip->Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.5f, 1}, {0.8f, 0}}));
  animation->AddClip(clip);
  animation->SetDefaultClip("Bubble");
  bubble->animationc = animation;
  return go;
}

}  // namespace

void RegisterLevelHudTemplates(eng::World& world) {
  eng::Resources& r = world.resources();
  // One name stands for both templates, because they are registered together; a repeated call
  // returns without registering again. Put any further template after this check as well, or it
  // would be registered on every call.
  if (r.HasTemplate(kScoreBubbleTemplate)) return;
  r.RegisterTemplate(kScoreBubbleTemplate, BuildScoreBubble);
  r.RegisterTemplate(kGameMessageTemplate, BuildGameMessageItem);
}

// The order matters at the start: templates come first because BuildMessages loads one. The menu
// object is passed in separately from the UI root, so what hangs under it is shown and hidden with
// the menu, while the limit, sub-mission and messages are not.
void BuildLevelHud(eng::World& world, eng::GameObject& uiRoot, eng::GameObject& menu, eng::Camera& battleCam) {
  RegisterLevelHudTemplates(world);
  eng::GameObject* hud = Panel(uiRoot, "LevelHud", {0, 0}, kDepthHud);
  BuildLimit(*hud);
  BuildSubMission(*hud);
  // The score and the colour bar read the level when shown: they come up with the menu bar.
  eng::GameObject* withMenu = Panel(menu, "MenuHud", {0, 0}, kDepthMenuHud);
  BuildScore(*withMenu);
  BuildColorBar(*withMenu);
  BuildMessages(world, *hud, battleCam);
  BuildBanners(uiRoot);
  BuildSmallToast(uiRoot);
  BuildMissionDesc(uiRoot);
}

}  // namespace content
