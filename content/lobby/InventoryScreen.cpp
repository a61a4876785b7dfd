/*
 * Builds the hero inventory window from UI objects and hands the parts to the UiInventory
 * component that drives it. Three template builders make a bag cell, the bag extension cell and a
 * hero icon. They have to be registered before the window is built, because the window loads them
 * by path and stores them in the component. Button taps go through CallInventory to the current
 * UiInventory instance, not to a captured window. The look of a bag cell is kept apart from its
 * component, so other bag grids can build on the same parts.
 */
#include "content/lobby/InventoryScreen.h"

#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/render/Colliders.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/audio/UiButtonSound.h"
#include "game/lobby/InventoryCells.h"
#include "game/lobby/UiInventory.h"
#include "game/ui/LabelAnim.h"
#include "game/ui/UiText.h"

#include <functional>
#include <string>

namespace content {
namespace {

constexpr eng::Color kBackdrop{0.07f, 0.08f, 0.15f, 1};
// At 62 percent opacity the picture underneath still shows; it darkens both a bag cell that cannot
// be chosen and a locked hero icon.
constexpr eng::Color kFilter{0.02f, 0.03f, 0.07f, 0.62f};
constexpr int kCell = kItemCellSize;
constexpr int kCellStep = kItemCellStep;
// The grid's left edge is worked out from this count, so the columns stay centred when it changes.
// The clip width does not follow: five steps of 128 take 640 of its 680 pixels, and a sixth would
// not fit.
constexpr int kBagPerLine = 5;
constexpr int kHeroIcon = 96;
constexpr int kHeroStep = 108;
// Panel depths inside the window: under the resource bar, the bag clipped above the window.
constexpr int kDepthWindow = 15;
constexpr int kDepthBag = 16;

eng::GameObject* Child(eng::GameObject& parent, const char* name, eng::Vector2 at = {0, 0}) {
  return MakeChild(parent, name, at);
}

eng::UISprite* Sprite(eng::GameObject& parent, const char* name, const std::string& sprite, eng::Vector2 at, int w,
                      int h, int depth, eng::Color color = eng::Color::White()) {
  return AddSprite(parent, name, sprite, at, w, h, depth, color);
}

eng::UILabel* Label(eng::GameObject& parent, const char* name, eng::Vector2 at, int w, int h, int font,
                    eng::Color color, int depth, const std::string& text = "") {
  eng::UILabel* label = AddLabel(parent, name, at, w, h, font, color, depth);
  game::SetLabelText(*label, text);
  return label;
}

// A class badge: a star with the class number on it.
eng::GameObject* StarBadge(eng::GameObject& parent, eng::Vector2 at, int size, eng::UILabel*& label) {
  eng::GameObject* star = Child(parent, "Star", at);
  MakeSprite(*star, "InventoryStar", size, size, eng::Color::White(), 4);
  // The label goes back through the reference so the caller can set the number later. A badge of
  // size 40 gets a 40 by 32 label in font size 20, one pixel below the star's middle and one depth
  // above it.
  label = Label(*star, "Label", {0, -1}, size, size - 8, size / 2, style::kTextOnGold, 5);
  label->bold = true;
  return star;
}

// Gives the object a tap area and the button sound but wires no callback, so the reaction has to
// come from another component on the same object. The box does not follow the sprite: pass the
// size that is drawn.
void Tappable(eng::GameObject& go, int w, int h) {
  auto* box = go.AddComponent<eng::BoxCollider>();
  box->size = {float(w), float(h), 1};
  go.AddComponent<game::UiButtonSound>();
}

// The shared look uses depths 1 to 7, so the selection frame at 8 and the sell mark at 9 stay
// visible over the dark filter at 6. The frame is 124 pixels against the cell's 116 and reaches 4
// pixels past each edge; cells stand 12 apart, so the frames of two neighbours do not touch.
eng::GameObject* BuildItemIcon(eng::World& world) {
  eng::GameObject* go = world.CreateObject("ItemIcon");
  auto* cell = go->AddComponent<game::ItemIcon>();
  AssignItemCellLook(*cell, BuildItemCellLook(*go));
  cell->goSelect = &Sprite(*go, "Select", "InventorySelect", {0, 0}, kCell + 8, kCell + 8, 8)->gameObject();
  cell->goSelectSell = &Sprite(*go, "SelectSell", "InventorySellMark", {34, 34}, 46, 46, 9)->gameObject();
  cell->goNew = Child(*go, "New");
  cell->goNew->SetActive(false);
  return go;
}

// The object's name comes from InventorySort, and the bag's grid orders its cells by name, so a
// literal put here could separate the cell from the sorting rule that knows it.
eng::GameObject* BuildPlusBag(eng::World& world) {
  eng::GameObject* go = world.CreateObject(game::InventorySort::kPlusBagName);
  MakeSprite(*go, "InventoryPlus", kCell, kCell, eng::Color::White(), 1);
  Tappable(*go, kCell, kCell);
  Label(*go, "Count", {0, -36}, kCell - 16, 30, 24, style::kTextLight, 3, "+5");
  go->AddComponent<game::LeafPlusBag>();
  return go;
}

eng::GameObject* BuildHeroIcon(eng::World& world) {
  eng::GameObject* go = world.CreateObject("HeroIcon");
  auto* icon = go->AddComponent<game::ItemInventoryIcon>();
  icon->stFace = MakeSprite(*go, "", kHeroIcon, kHeroIcon, eng::Color::White(), 1);
  icon->stFace->atlas = kHeroAtlas;
  Tappable(*go, kHeroIcon, kHeroIcon);
  // The tint and the padlock share one parent, so a single switch on goLock shows or hides both.
  // The cost label is a child of the icon instead, at depth 4 over the tint, and does not vanish
  // with the lock.
  eng::GameObject* lock = Child(*go, "Lock");
  MakeSprite(*lock, style::kSpriteWhite, kHeroIcon - 8, kHeroIcon - 8, kFilter, 2);
  Sprite(*lock, "Padlock", "InventoryLock", {0, 10}, 40, 40, 3);
  icon->goLock = lock;
  icon->lbCashCost = Label(*go, "Cost", {0, -28}, kHeroIcon, 30, 24, style::kTextGold, 4);
  icon->goSelectMark = &Sprite(*go, "SelectMark", "InventorySelect", {0, 0}, kHeroIcon + 10, kHeroIcon + 10, 5)->gameObject();
  return go;
}

// A stat line: its icon and its number.
eng::UILabel* StatLine(eng::GameObject& parent, const char* name, const char* icon, eng::Vector2 at) {
  eng::GameObject* line = Child(parent, name, at);
  Sprite(*line, "Icon", icon, {-70, 0}, 40, 40, 3);
  // The icon covers -90 to -50 and this label starts at 20 - 65 = -45, so the left-aligned number
  // begins 5 pixels after the icon whatever its length.
  eng::UILabel* value = Label(*line, "Value", {20, 0}, 130, 44, style::kFontBody, style::kTextLight, 3);
  value->alignment = eng::TextAlign::Left;
  return value;
}

// An equipment slot in the hero panel. It builds its collider directly instead of through Tappable
// because the slot component keeps a pointer to it. The panel behind has depth 1, so the slot's
// own parts start at 2 and end with the tab frame at 6.
game::ItemIconSall* EquipSlot(eng::GameObject& parent, const char* name, const char* background, eng::Vector2 at) {
  eng::GameObject* go = Child(parent, name, at);
  MakeSprite(*go, background, kCell, kCell, eng::Color::White(), 2);
  auto* box = go->AddComponent<eng::BoxCollider>();
  box->size = {float(kCell), float(kCell), 1};
  go->AddComponent<game::UiButtonSound>();
  auto* slot = go->AddComponent<game::ItemIconSall>();
  slot->colTrigger = box;
  slot->stIcon = Sprite(*go, "Icon", "", {0, 2}, kCell - 12, kCell - 12, 3);
  eng::UILabel* star = nullptr;
  slot->goStar = StarBadge(*go, {-38, 38}, 40, star);
  slot->lbStar = star;
  slot->goTab = &Sprite(*go, "Tab", "InventoryTab", {0, 0}, kCell + 8, kCell + 8, 6)->gameObject();
  return slot;
}

// A wide button with a small caption over its value.
void TwoLineButton(eng::GameObject& parent, const char* name, eng::Vector2 at, eng::UILabel*& caption,
                   eng::UILabel*& value, std::function<void()> onClick, const char* sprite = style::kSpriteButtonOk) {
  // The caption and value labels are handed back through the references, and each call overwrites
  // both, so the caller must store them before it builds the next button.
  eng::GameObject* go = Child(parent, name, at);
  MakeSprite(*go, sprite, 210, 84, eng::Color::White(), 4);
  eng::UIButton::AddTo(*go)->onClick.AddListener(std::move(onClick));
  go->AddComponent<game::UiButtonSound>();
  caption = Label(*go, "Caption", {0, 18}, 180, 28, 22, style::kTextOnButton, 5);
  value = nullptr;
  // Only the OK sprite gets the two-line form; with another one value stays null and the caption
  // is enlarged to fill the button. The test compares pointers, not text, so callers pass the
  // style constant itself.
  if (sprite == style::kSpriteButtonOk) {
    value = Label(*go, "Value", {0, -12}, 186, 36, 28, style::kTextOnButton, 5);
    value->bold = true;
  } else {
    caption->gameObject().transform().SetLocalPosition({0, 4, 0});
    caption->SetDimensions(186, 50);
    caption->fontSize = style::kFontButton;
    caption->bold = true;
  }
}

// Looks the instance up at the moment of the tap, and a tap while there is none does nothing.
// Taking the method as a pointer keeps that check in one place for every button that uses it.
void CallInventory(void (game::UiInventory::*method)()) {
  if (game::UiInventory::ins) (game::UiInventory::ins.get()->*method)();
}

}  // namespace

// Depths decide what the filter dims: background 1, icon 2 and star 4 and 5 lie under it at 6,
// while the wearer's face at 7 stays bright. The star's outer edge is at -38 - 20 = -58, exactly
// the cell's corner, and the face sits in the opposite corner.
ItemCellLook BuildItemCellLook(eng::GameObject& go) {
  ItemCellLook look;
  look.bg = MakeSprite(go, "InventorySlot", kCell, kCell, eng::Color::White(), 1);
  Tappable(go, kCell, kCell);
  look.icon = Sprite(go, "Icon", "", {0, 2}, kCell - 12, kCell - 12, 2);
  look.star = StarBadge(go, {-38, 38}, 40, look.starLabel);
  look.filter = &Sprite(go, "Filter", style::kSpriteWhite, {0, 0}, kCell - 6, kCell - 6, 6, kFilter)->gameObject();
  look.face = Sprite(go, "Face", "", {34, -34}, 46, 46, 7);
  look.face->atlas = kHeroAtlas;
  return look;
}

void RegisterInventoryTemplates(eng::World& world) {
  world.resources().RegisterTemplate(kItemIconTemplate, BuildItemIcon);
  world.resources().RegisterTemplate(kPlusBagTemplate, BuildPlusBag);
  world.resources().RegisterTemplate(kHeroIconTemplate, BuildHeroIcon);
}

eng::GameObject* BuildInventory(eng::World& world, eng::GameObject& screens, eng::Transform& root) {
  // The three templates are registered together, so finding one stands for all of them. This must
  // come before the LoadTemplate calls below, and the check lets the window be built again in a
  // world that already has them.
  if (!world.resources().HasTemplate(kItemIconTemplate)) RegisterInventoryTemplates(world);
  eng::GameObject* go = Child(screens, "UiInventory");
  auto* panel = go->AddComponent<eng::UIPanel>();
  panel->depth = kDepthWindow;
  // Opaque and tappable, so nothing under the window takes a tap.
  MakeTappableSprite(*go, style::kSpriteWhite, style::kScreenWidth * 2, style::kScreenHeight * 2, kBackdrop, 0);
  auto* inv = go->AddComponent<game::UiInventory>();
  inv->myPanel = panel;
  inv->tnMsgParent = &root;
  inv->goResItem = world.resources().LoadTemplate(kItemIconTemplate);
  inv->resPlusBag = world.resources().LoadTemplate(kPlusBagTemplate);
  inv->resItemInventoryIcon = world.resources().LoadTemplate(kHeroIconTemplate);
  inv->sndSellItem = eng::Presentation::Of(world).audio().Load(kSellSound);

  // The hero selector, with the close button at its end.
  eng::GameObject* heroes = Child(*go, "GridHero", {-kHeroStep * 2.5f - 24, 480});
  auto* heroGrid = heroes->AddComponent<eng::UIGrid>();
  heroGrid->cellWidth = kHeroStep;
  heroGrid->cellHeight = kHeroStep;
  inv->gridHeroIcon = heroGrid;
  eng::GameObject* close = Child(*go, "BtnClose", {316, 480});
  MakeSprite(*close, "InventoryClose", 72, 72, eng::Color::White(), 4);
  eng::UIButton::AddTo(*close)->onClick.AddListener([] { CallInventory(&game::UiInventory::OnExit); });
  close->AddComponent<game::UiButtonSound>();

  // The hero panel: the hero at the stand, name, level, stats, experience and the two slots.
  eng::GameObject* info = Child(*go, "HeroInfo", {0, 272});
  MakeSprite(*info, style::kSpritePanel, 690, 300, eng::Color::White(), 1);
  eng::GameObject* stand = Child(*info, "HeroPos", {-222, 6});
  inv->tnHeroPos = &stand->transform();
  inv->stHeroModel = Sprite(*stand, "Hero", "", {0, 0}, 200, 200, 3);
  inv->stHeroModel->atlas = kHeroAtlas;
  inv->lbName = Label(*info, "Name", {-4, 102}, 250, 52, style::kFontTitle, style::kTextGold, 3);
  inv->lbName->bold = true;
  inv->lbLevel = Label(*info, "Level", {-4, 56}, 250, 36, style::kFontBody, style::kTextLight, 3);
  eng::UILabel* atk = StatLine(*info, "Atk", "InventoryAtk", {-4, 10});
  // Attack and defence are handed over as LabelAnim components wrapped around their labels, while
  // the skill count below is a plain label. Each LabelAnim needs lbOriginal set to the label it
  // works on.
  inv->lbAtk = atk->gameObject().AddComponent<game::LabelAnim>();
  inv->lbAtk->lbOriginal = atk;
  eng::UILabel* def = StatLine(*info, "Def", "InventoryDef", {-4, -36});
  inv->lbDef = def->gameObject().AddComponent<game::LabelAnim>();
  inv->lbDef->lbOriginal = def;
  inv->lbSkillCount = StatLine(*info, "Skill", "InventorySkill", {-4, -82});
  eng::GameObject* gauge = Child(*info, "ExpGauge", {-4, -124});
  MakeSprite(*gauge, "InventoryBar", 260, 28, eng::Color::White(), 3);
  // The fill has the full 260 by 28 size of the bar and is cut horizontally by its fill amount, so
  // progress is shown without resizing the sprite.
  inv->stExpGauge = Sprite(*gauge, "Fill", "InventoryBarFill", {0, 0}, 260, 28, 4);
  inv->stExpGauge->type = eng::SpriteType::Filled;
  inv->stExpGauge->fillDirection = eng::FillMethod::Horizontal;
  inv->lbExp = Label(*gauge, "Label", {0, 0}, 250, 26, 20, style::kTextLight, 5);
  inv->lbExp->bold = true;
  inv->itemIconSmall_weapon = EquipSlot(*info, "SlotWeapon", "InventorySlotWeapon", {240, 64});
  inv->itemIconSmall_acc01 = EquipSlot(*info, "SlotAcc", "InventorySlotAcc", {240, -76});
  inv->itemIconSmall_acc01->accSlot = 1;

  // Type, sort and sell.
  eng::UILabel* value = nullptr;
  // Both variables are reused by the three buttons, which is why the fields are assigned straight
  // after each call. The sell button leaves value null, so only its caption is stored.
  eng::UILabel* caption = nullptr;
  TwoLineButton(*go, "BtnCategory", {-230, 70}, caption, value, [] { CallInventory(&game::UiInventory::OnUiToggleCategory); });
  inv->lbType = caption;
  inv->lbCategory = value;
  TwoLineButton(*go, "BtnSort", {0, 70}, caption, value, [] { CallInventory(&game::UiInventory::OnUiToggleSorting); });
  inv->lbSort = caption;
  inv->lbSortTitle = value;
  TwoLineButton(*go, "BtnSell", {230, 70}, caption, value, [] { CallInventory(&game::UiInventory::OnBtnSell); },
                style::kSpriteButtonCancel);
  inv->lbSell = caption;

  // The bag: a clipped, scrolling grid.
  const float bagTop = 18, bagHeight = 560;
  // The view's centre is 18 - 280 = -262, so the bag runs from 18 down to -542. That leaves 10
  // pixels under the buttons, whose lower edge is 70 - 42 = 28.
  eng::GameObject* view = Child(*go, "BagView", {0, bagTop - bagHeight / 2});
  auto* clip = view->AddComponent<eng::UIPanel>();
  clip->depth = kDepthBag;
  clip->clipping = true;
  clip->clipSize = {680, bagHeight};
  auto* scroll = view->AddComponent<eng::UIScrollView>();
  inv->scrollItem = scroll;
  // The first cell's centre: x is -128 * 4 / 2 = -256, which centres five columns, and y is 280 -
  // 64 - 4 = 212. The cell's top is then at 270, leaving room under the clip edge at 280 for the
  // selection frame's 4 extra pixels.
  eng::GameObject* gridGo =
      Child(*view, "GridItem", {-kCellStep * (kBagPerLine - 1) / 2.0f, bagHeight / 2 - kCellStep / 2.0f - 4});
  auto* grid = gridGo->AddComponent<eng::UIGrid>();
  grid->cellWidth = kCellStep;
  grid->cellHeight = kCellStep;
  grid->maxPerLine = kBagPerLine;
  grid->sorting = eng::UIGrid::Sorting::Alphabetic;
  inv->uiGridItem = grid;
  // The sell-mode frame lies over the bag's panel.
  eng::GameObject* sellFrame = Child(*go, "SellMode", {0, bagTop - bagHeight / 2});
  // A panel of its own beside the bag view, so the bag's clipping does not cut it. At 690 by 570
  // around the 680 by 560 clip area, its edge lies 5 pixels outside on each side.
  sellFrame->AddComponent<eng::UIPanel>()->depth = kDepthBag + 1;
  MakeSprite(*sellFrame, "InventorySellFrame", 690, int(bagHeight) + 10, eng::Color::White(), 0);
  inv->goSellMode = sellFrame;

  // The label is 84 high, so its top is at -584 + 42 = -542, right where the bag ends; a taller
  // bag would run into it.
  inv->lbBottomDesc = Label(*go, "BottomDesc", {0, -584}, 680, 84, 26, style::kTextLight, 3);
  return go;
}

}  // namespace content
