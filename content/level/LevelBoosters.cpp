/*
 * Builds a level's booster screens: the bar at the foot, the store, a page for each of three tap
 * boosters, and separately the toggles for boosters chosen before the start. The BoosterLook
 * entries feed them all, and their item id ties a button, a store row and a catalogue entry
 * together. UIAssistant holds the panels and the named pages made from them; a bar button names
 * the page it opens, and the cancel and close buttons return to "Field". Panels must exist before
 * the pages that list them, and "Field" must be the first page added.
 */
#include "content/level/LevelBoosters.h"

#include "content/shop/PopupParts.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "game/audio/UiButtonSound.h"
#include "game/board/BoardDebugTools.h"
#include "game/board/BoosterButton.h"
#include "game/board/InLevelBoosters.h"
#include "game/board/ItemCounter.h"
#include "game/board/SUBoosterButton.h"
#include "game/shop/QuorbStoreAssistant.h"
#include "game/shop/QuorbStorePurchaser.h"
#include "game/ui/CPanel.h"
#include "game/ui/UIAssistant.h"
#include "game/ui/MsgLabel.h"

#include <memory>
#include <string>
#include <vector>

namespace content {
namespace {

using eng::AnimationCurve;
using eng::ClipProperty;

// The bar lies lowest, a booster's card above it and the store above both. They all stay below the
// popups of EndPopups.cpp, whose depths start at 100.
constexpr int kDepthBar = 20;
constexpr int kDepthBoosterPage = 30;
constexpr int kDepthStore = 90;
constexpr int kButtonSize = 78;
constexpr float kButtonStep = 160;
constexpr int kStoreWidth = 660;
constexpr int kStoreHeight = 1080;
constexpr int kRowWidth = 600;
// With 104-high rows at a step of 112, there is a gap of 8 between rows. The seven rows run from
// 330 down to -342, and the last one ends at -394, above the close button at -470. Another row
// would reach that button.
constexpr int kRowHeight = 104;
constexpr float kRowStep = 112;
constexpr float kRowsTop = 330;
// The pictures a tap booster plays over the board, above the chips.
constexpr int kOrderPicture = 40;

// Each booster's look; the catalogue's name and description are its fixed names, the
// screens show the translated texts of the two rows.
struct BoosterLook {
  const char* item;
  const char* icon;
  const char* catalogueName;
  const char* catalogueDesc;
  int nameRow;  // in the translation table, with the description in the next row
  int seeds;    // its price in the store
};

// The translation rows go in pairs, 127 and 128 for the spoon, 129 and 130 for the finger and so
// on. A new booster therefore needs two rows next to each other.
const BoosterLook kSpoon{"spoon", "BoosterSpoon", "Spoon", "Hits one cell", 127, 20};
const BoosterLook kFinger{"finger", "BoosterFinger", "Magic Finger", "Makes a power-up", 129, 30};
const BoosterLook kHand{"hand", "BoosterHand", "Hand", "A free swap", 131, 25};
const BoosterLook kShaker{"shaker", "BoosterShaker", "Shaker", "Shuffles the board", 133, 15};
const BoosterLook kBombs{"bombs", "BoosterBombs", "Bombs", "Bombs during the level", 135, 40};
const BoosterLook kRainbow{"rainbow", "BoosterRainbow", "Rainbow", "Rainbow hearts during the level", 137, 40};
const BoosterLook kLadybird{"ladybird", "BoosterLadybird", "Ladybirds", "Ladybirds during the level", 139, 50};
// This order is the store's order from top to bottom. The first four are the boosters of the bar
// and the last three are the toggles chosen before a level.
const BoosterLook* const kCatalogue[] = {&kSpoon, &kFinger, &kHand, &kShaker, &kBombs, &kRainbow, &kLadybird};

constexpr int kCancelRow = 7;
constexpr int kCloseRow = 3;
constexpr int kStoreTitleRow = 126;

// Adds translation to a label that already exists, such as the caption MakeButton returns. Text,
// further down, creates the label as well.
void Translate(eng::UILabel& label, int textId) {
  auto* text = label.gameObject().AddComponent<game::MsgLabel>();
  text->textId = textId;
  text->label = &label;
}

// Keeps the bar's shown buttons centred side by side, as the level's limit picks them.
class CentredRow : public eng::Component {
 protected:
  // Running in LateUpdate lets the row see which buttons were switched on or off earlier in the
  // frame. It reads each button's own flag, so a hidden parent panel does not count as hidden
  // buttons.
  void LateUpdate() override {
    std::vector<eng::Transform*> shown;
    for (eng::Transform* c : transform().children())
      if (c->gameObject().activeSelf()) shown.push_back(c);
    // Positions are set again only when the number of shown buttons changes; in other frames the
    // work ends with the count.
    if (shown.size() == laidOut_) return;
    laidOut_ = shown.size();
    // Four buttons land at -240, -80, 80 and 240, and three at -160, 0 and 160. With none shown
    // the starting x has no meaning, but the loop then has nothing to place.
    float x = -kButtonStep * float(shown.size() - 1) / 2;
    for (eng::Transform* c : shown) {
      c->SetLocalPosition({x, 0, 0});
      x += kButtonStep;
    }
  }

 private:
  size_t laidOut_ = 0;
};

// Goes through the global UIAssistant, so button handlers need no pointer to it. When there is
// none, the call does nothing.
void ShowPage(const char* page) {
  if (game::UIAssistant::main) game::UIAssistant::main->ShowPage(page);
}

// A panel of the page system, hidden until its page shows it.
game::CPanel* PagePanel(game::UIAssistant& pages, eng::GameObject& parent, const char* name, int depth) {
  // The object is switched off before its components are added, so the panel is not on screen
  // while it is being filled. The CPanel is also entered in the assistant's list here, which means
  // a builder need not do it.
  eng::GameObject* go = MakeChild(parent, name);
  go->SetActive(false);
  go->AddComponent<eng::UIPanel>()->depth = depth;
  auto* panel = go->AddComponent<game::CPanel>();
  pages.panels.push_back(panel);
  return panel;
}

void AddPage(game::UIAssistant& pages, const char* name, std::vector<game::CPanel*> show,
             std::vector<game::CPanel*> leave = {}) {
  // A page has two lists: the panels it shows, and those it leaves in whatever state they are in.
  // The bar is in the second list for the pages that open over the field.
  game::UIAssistant::Page page;
  page.name = name;
  for (game::CPanel* p : show) page.panels.push_back(p);
  for (game::CPanel* p : leave) page.ignoring_panels.push_back(p);
  pages.pages.push_back(std::move(page));
}

// A label of a translation row, read when it shows.
eng::UILabel* Text(eng::GameObject& parent, const char* name, eng::Vector2 at, int width, int height, int font,
                   eng::Color color, int depth, int textId) {
  eng::UILabel* label = AddLabel(parent, name, at, width, height, font, color, depth);
  auto* text = label->gameObject().AddComponent<game::MsgLabel>();
  text->textId = textId;
  text->label = label;
  return label;
}

// The owned count in a red badge, or a green plus when none is owned.
void CountBadge(eng::GameObject& button, eng::Vector2 at, int depth) {
  // The two masks complement each other around the value 1, so exactly one holds for any whole
  // count: 0 shows the plus, while 1 or more shows the badge with the number. Keep both values
  // equal if the limit changes.
  eng::GameObject* owned = MakeChild(button, "Owned", at);
  auto* has = owned->AddComponent<game::ItemMask>();
  has->mustBe = game::ComparisonOperator::EqualGreater;
  has->value = 1;
  AddSprite(*owned, "Badge", "BoosterBadge", {}, 38, 38, depth);
  eng::UILabel* count = AddLabel(*owned, "Count", {0, 1}, 34, 28, 22, style::kTextOnButton, depth + 1);
  count->bold = true;
  // Neither the masks nor this counter get an item id here, unlike the counter in StoreRow. The id
  // is set on the button that carries the badge, as boosterItemId.
  count->gameObject().AddComponent<game::ItemCounter>()->label = count;

  eng::GameObject* empty = MakeChild(button, "Empty", at);
  auto* none = empty->AddComponent<game::ItemMask>();
  none->mustBe = game::ComparisonOperator::Less;
  none->value = 1;
  AddSprite(*empty, "Plus", "BoosterBadgePlus", {}, 38, 38, depth);
}

// A button of the bar: its round slot, the booster's picture and the count badge.
eng::GameObject* BarButton(eng::GameObject& bar, const BoosterLook& look, game::BoosterButtonType type,
                           const char* value, std::vector<game::Limitation> limits) {
  eng::GameObject* go = MakeChild(bar, std::string("Booster_") + look.item);
  go->SetActive(false);  // woken once its fields are set
  // A Message button acts at once and opens no page, so the component that does the shaking sits
  // on the button itself. The tap boosters have theirs on their page's panel.
  if (type == game::BoosterButtonType::Message) go->AddComponent<game::BoosterShake>();
  MakeTappableSprite(*go, "BoosterSlot", kButtonSize, kButtonSize, eng::Color::White(), 1);
  AddSprite(*go, "Icon", look.icon, {0, 3}, 54, 54, 2);
  CountBadge(*go, {29, 22}, 3);
  eng::UIButton::AddTo(*go);
  go->AddComponent<game::UiButtonSound>();
  auto* button = go->AddComponent<game::BoosterButton>();
  button->boosterItemId = look.item;
  button->type = type;
  // For a Page button this is the name of a page added in BuildLevelBoosters, and the spellings
  // must agree. For a Message button it is the message's name.
  button->value = value;
  button->limitationMask = std::move(limits);
  go->SetActive(true);
  return go;
}

game::CPanel* BuildBar(game::UIAssistant& pages, eng::GameObject& root) {
  game::CPanel* panel = PagePanel(pages, root, "BoosterBar", kDepthBar);
  eng::GameObject& go = panel->gameObject();
  AddSprite(go, "Bar", "BoosterBar", {0, -style::kScreenHeight / 2.0f + 40}, style::kScreenWidth, 80, 0);
  eng::GameObject* list = MakeChild(go, "BoosterList", {0, kBoosterBarY});
  using L = game::Limitation;
  using T = game::BoosterButtonType;
  // The buttons are all created at the list's origin. CentredRow, added to the same list below,
  // spreads them in the order they are built here, from left to right.
  BarButton(*list, kSpoon, T::Page, "Spoon", {L::Moves, L::Time});
  BarButton(*list, kFinger, T::Page, "Finger", {L::Moves, L::Time});
  BarButton(*list, kHand, T::Page, "Hand", {L::Moves, L::Time});
  BarButton(*list, kShaker, T::Message, "BoosterActivate", {L::Moves, L::Time});
  list->AddComponent<game::BoosterList>();
  list->AddComponent<CentredRow>();
  return panel;
}

// The booster's picture over the board: it swings down and strikes at the clip's middle.
eng::Animation* Picture(eng::World& world, const BoosterLook& look, const char* clipName, float length) {
  // The picture is a world object with a sprite renderer, not a part of the UI tree, so it can
  // play over the board's cells. The clip moves the "Body" child, which leaves the root free to be
  // placed on a cell.
  eng::GameObject* go = world.CreateObject(std::string(look.item) + "Picture");
  eng::GameObject* body = world.CreateObject("Body", &go->transform());
  auto* sprite = body->AddComponent<eng::SpriteRenderer>();
  sprite->atlas = style::kAtlas;
  sprite->sprite = look.icon;
  sprite->size = {1.1f, 1.1f};
  sprite->sortingOrder = kOrderPicture;
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = clipName;
  clip->length = length;
  // The strike comes at three quarters of the length: at 0.9 s of the spoon's 1.2 s, and at 0.6 s
  // of the hand's 0.8 s. Height, tilt and size all have a key there, so they arrive together.
  const float hit = length * 0.75f;
  clip->Curve("Body", ClipProperty::PositionY, AnimationCurve::Linear({{0, 0.9f}, {hit, 0.15f}, {length, 0.3f}}));
  clip->Curve("Body", ClipProperty::RotationZ, AnimationCurve::Linear({{0, 30}, {hit, -15}, {length, 0}}));
  clip->Curve("Body", ClipProperty::ScaleX, AnimationCurve::Linear({{0, 0.6f}, {hit, 1.15f}, {length, 1}}));
  clip->Curve("Body", ClipProperty::ScaleY, AnimationCurve::Linear({{0, 0.6f}, {hit, 1.15f}, {length, 1}}));
  // The fades take a fixed 0.15 s at the start and 0.1 s at the end. A clip must last longer than
  // 0.25 s for these keys to stay in order.
  clip->Curve("Body", ClipProperty::Alpha, AnimationCurve::Linear({{0, 0}, {0.15f, 1}, {length - 0.1f, 1}, {length, 0}}));
  auto* anim = go->AddComponent<eng::Animation>();
  anim->playAutomatically = false;
  anim->AddClip(clip);
  // The finished picture is hidden, and the booster that gets the returned player has to activate
  // it before playing.
  go->SetActive(false);
  return anim;
}

// A tap booster's page: a card over the fight saying what to do, with a way back.
template <class T>
T* BoosterPage(game::UIAssistant& pages, eng::GameObject& root, const char* panelName, const BoosterLook& look) {
  game::CPanel* panel = PagePanel(pages, root, panelName, kDepthBoosterPage);
  eng::GameObject& go = panel->gameObject();
  eng::GameObject* card = MakeChild(go, "Card", {0, 300});
  MakeTappableSprite(*card, style::kSpritePanel, 620, 300, eng::Color::White(), 0);
  AddSprite(*card, "Slot", "BoosterSlot", {-220, 40}, 120, 120, 1);
  AddSprite(*card, "Icon", look.icon, {-220, 44}, 84, 84, 2);
  eng::UILabel* name = Text(*card, "Name", {70, 80}, 400, 56, style::kFontTitle, style::kTextGold, 1, look.nameRow);
  name->bold = true;
  Text(*card, "Desc", {70, 8}, 400, 96, 28, style::kTextLight, 1, look.nameRow + 1);
  // Cancel leads back to "Field" by name, so renaming that page means changing this handler and
  // the store's close button too.
  eng::UILabel* cancel = MakeButton(*card, "BtnCancel", style::kSpriteButtonCancel, {0, -90}, [] { ShowPage("Field"); });
  Translate(*cancel, kCancelRow);
  // The booster's component goes on the same object as the CPanel. BuildLevelBoosters depends on
  // this when it gets the panel back from the component to make the page.
  return go.AddComponent<T>();
}

// One row of the store: the booster, what it does, how many are owned and its seed price.
void StoreRow(eng::GameObject& list, const BoosterLook& look, float y) {
  eng::GameObject* row = MakeChild(list, std::string("Row_") + look.item, {0, y});
  MakeSprite(*row, "ShopRow", kRowWidth, kRowHeight, eng::Color::White(), 1);
  AddSprite(*row, "Slot", "BoosterSlot", {-240, 0}, 88, 88, 2);
  AddSprite(*row, "Icon", look.icon, {-240, 3}, 60, 60, 3);
  eng::UILabel* name = Text(*row, "Name", {-40, 24}, 280, 40, 28, style::kTextGold, 2, look.nameRow);
  name->bold = true;
  Text(*row, "Desc", {-40, -18}, 280, 54, 20, style::kTextLight, 2, look.nameRow + 1);
  eng::UILabel* owned = AddLabel(*row, "Owned", {-204, -32}, 60, 28, 22, style::kTextOnButton, 4);
  owned->bold = true;
  auto* counter = owned->gameObject().AddComponent<game::ItemCounter>();
  counter->label = owned;
  // A store row has no booster button around it, so the counter is told its item directly.
  counter->itemID = look.item;

  auto* purchaser = row->AddComponent<game::QuorbStorePurchaser>();
  // The purchaser holds the whole deal: the price in seeds, the item and how many one purchase
  // gives. The price label below is handed over without a text.
  purchaser->seedsCount = look.seeds;
  purchaser->goodId = look.item;
  purchaser->goodCount = 1;
  eng::GameObject* buy = MakeChild(*row, "BtnBuy", {205, 0});
  MakeSprite(*buy, style::kSpriteButtonOk, 150, 64, eng::Color::White(), 3);
  AddSprite(*buy, "Seed", "BoosterSeed", {-44, 3}, 36, 36, 4);
  purchaser->price = AddLabel(*buy, "lb", {18, 3}, 80, 44, 30, style::kTextOnButton, 5);
  purchaser->price->bold = true;
  eng::Ref<game::QuorbStorePurchaser> self = purchaser;
  Clickable(*buy, Call(self, &game::QuorbStorePurchaser::Purchase));
  // Fetched after Clickable has set up the tap on this object, since the sprite alone may bring no
  // UIButton with it.
  purchaser->purchaseButton = buy->GetComponent<eng::UIButton>();
}

game::CPanel* BuildStore(game::UIAssistant& pages, eng::GameObject& root) {
  game::CPanel* panel = PagePanel(pages, root, "BoosterStore", kDepthStore);
  eng::GameObject& go = panel->gameObject();
  // The blind takes every tap meant for the board beneath.
  MakeTappableSprite(*MakeChild(go, "Blind"), style::kSpriteWhite, style::kScreenWidth * 2, style::kScreenHeight * 2,
                     style::kBlind, 0);
  eng::GameObject* bg = MakeChild(go, "BG", {0, -10});
  // The panel takes taps as well and lies one step above the blind, so its own buttons stay in
  // reach while the board does not.
  MakeTappableSprite(*bg, style::kSpritePanel, kStoreWidth, kStoreHeight, eng::Color::White(), 1);
  AddSprite(*bg, "Ribbon", "TitleRibbon", {0, kStoreHeight / 2.0f - 10}, 420, 100, 2);
  eng::UILabel* title =
      Text(*bg, "Title", {0, kStoreHeight / 2.0f - 2}, 320, 56, style::kFontTitle, style::kTextOnGold, 3, kStoreTitleRow);
  title->bold = true;
  // The seeds the player has.
  eng::GameObject* seeds = MakeChild(*bg, "Seeds", {0, kRowsTop + 90});
  AddSprite(*seeds, "Icon", "BoosterSeed", {-40, 0}, 44, 44, 2);
  eng::UILabel* count = AddLabel(*seeds, "Count", {30, 0}, 120, 44, 32, style::kTextLight, 2);
  count->bold = true;
  auto* counter = count->gameObject().AddComponent<game::ItemCounter>();
  counter->label = count;
  // Seeds are counted like any other item, under the store's own id for them.
  counter->itemID = game::QuorbStoreAssistant::kSeed;

  // The first row is at 330 and each next one 112 lower, in the order of kCatalogue.
  float y = kRowsTop;
  for (const BoosterLook* look : kCatalogue) {
    StoreRow(*bg, *look, y);
    y -= kRowStep;
  }
  eng::UILabel* close = MakeButton(*bg, "BtnClose", style::kSpriteButtonCancel, {0, -kStoreHeight / 2.0f + 70},
                                   [] { ShowPage("Field"); });
  Translate(*close, kCloseRow);
  return panel;
}

// Creates the store's data object and fills its goods from the same looks the screens use. The
// catalogue gets the fixed English names, while the visible texts come from the translation rows.
void BuildCatalogue(eng::World& world) {
  auto* store = world.CreateObject("QuorbStoreAssistant")->AddComponent<game::QuorbStoreAssistant>();
  for (const BoosterLook* look : kCatalogue) store->items.push_back({look->catalogueName, look->item, look->catalogueDesc});
  store->iaps = {{"seeds", "seeds.pack", "Seeds", "A pack of seeds"}};
}

}  // namespace

// Adds the toggles to a parent chosen by the caller, apart from the level's own bar and pages. The
// caption uses the same translation row as the store's title.
void BuildStartUpBoosterToggles(eng::GameObject& parent, eng::Vector2 at) {
  eng::GameObject* row = MakeChild(parent, "StartUpBoosters", at);
  eng::UILabel* caption = Text(*row, "Caption", {-180, 0}, 180, 48, 30, style::kTextGold, 2, kStoreTitleRow);
  caption->bold = true;
  // The toggles stand at -35, 80 and 195. A button is 78 wide, so the step of 115 leaves 37
  // between neighbours.
  float x = -35;
  for (const BoosterLook* look : {&kBombs, &kRainbow, &kLadybird}) {
    eng::GameObject* go = MakeChild(*row, std::string("SUBooster_") + look->item, {x, 0});
    go->SetActive(false);  // woken once its fields are set
    MakeTappableSprite(*go, "BoosterSlot", kButtonSize, kButtonSize, eng::Color::White(), 2);
    // The lit slot has depth 3, over the plain slot at 2 and under the icon at 4, so the icon
    // shows in both states. The "Unselected" object has no picture; the plain slot is what remains
    // when the lit one is off.
    eng::GameObject* on = MakeChild(*go, "Selected");
    MakeSprite(*on, "BoosterSlotOn", kButtonSize, kButtonSize, eng::Color::White(), 3);
    eng::GameObject* off = MakeChild(*go, "Unselected");
    AddSprite(*go, "Icon", look->icon, {0, 3}, 54, 54, 4);
    CountBadge(*go, {29, 22}, 5);
    eng::UIButton::AddTo(*go);
    go->AddComponent<game::UiButtonSound>();
    auto* toggle = go->AddComponent<game::SUBoosterButton>();
    toggle->boosterItemId = look->item;
    toggle->selected = on;
    toggle->unselected = off;
    toggle->limitationMask = {game::Limitation::Moves, game::Limitation::Time};
    go->SetActive(true);
    x += 115;
  }
}

// BuildLevelBoosters does not call this, so a level gets these tools only when its caller asks for
// them.
void BuildBoardDevTools(eng::World& world) {
  eng::GameObject* go = world.CreateObject("BoardDebug");
  go->AddComponent<game::DebugSessionViewer>();
  go->AddComponent<game::DebugView>();
  go->AddComponent<game::DebugWho>();
}

// Builds the catalogue first, then the panels, then the pages that refer to them. The toggles of
// BuildStartUpBoosterToggles are not part of it.
void BuildLevelBoosters(eng::World& world, eng::GameObject& uiRoot) {
  BuildCatalogue(world);
  eng::GameObject* go = MakeChild(uiRoot, "UIAssistant");
  auto* pages = go->AddComponent<game::UIAssistant>();
  game::CPanel* bar = BuildBar(*pages, uiRoot);
  game::CPanel* store = BuildStore(*pages, uiRoot);
  auto* cut = BoosterPage<game::BoosterCut>(*pages, uiRoot, "BoosterCut", kSpoon);
  // The lengths differ by booster: 1.2 s for the spoon, 2.4 s for the finger and 0.8 s for the
  // hand. The clip's name is given along with each and has to match what the booster plays.
  cut->spoon = Picture(world, kSpoon, "Spoon", 1.2f);
  auto* finger = BoosterPage<game::BoosterFinger>(*pages, uiRoot, "BoosterFinger", kFinger);
  finger->finger = Picture(world, kFinger, "Finger", 2.4f);
  auto* hand = BoosterPage<game::BoosterSwitch>(*pages, uiRoot, "BoosterSwitch", kHand);
  hand->hand = Picture(world, kHand, "Hand", 0.8f);
  // Over a booster's page and the store the bar stays as it is.
  AddPage(*pages, "Field", {bar});
  AddPage(*pages, "Store", {store}, {bar});
  // The page names from here on are the values given to the bar's buttons in BuildBar.
  AddPage(*pages, "Spoon", {cut->gameObject().GetComponent<game::CPanel>()}, {bar});
  AddPage(*pages, "Finger", {finger->gameObject().GetComponent<game::CPanel>()}, {bar});
  AddPage(*pages, "Hand", {hand->gameObject().GetComponent<game::CPanel>()}, {bar});
  // The level opens on the first page in the list, which is "Field" because it was added first. A
  // page added ahead of it would become the opening one.
  pages->ShowPage(pages->pages.front(), true);
}

}  // namespace content
