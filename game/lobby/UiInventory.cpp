/*
 * Runs the window in which a party hero's bag is browsed, equipped from, sold from and extended.
 * BringIn resets sell mode and calls UpdateDisplay, which restores the saved filter, settles on a
 * hero and redraws the parts; the later handlers change one piece of state and then redraw what
 * depends on it. The hero id, the selected cell and the sell list are the state they share.
 * Changes to items and bag size are sent to GameSystem, and the window is redrawn from UserData
 * afterwards.
 */
#include "game/lobby/UiInventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/audio/PSoundManager.h"
#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/data/Msg.h"
#include "game/lobby/ItemCellLook.h"
#include "game/player/UserData.h"
#include "game/rules/GameCalc.h"
#include "game/rules/GameSystem.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiText.h"
#include "game/ui/UiToast.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

eng::Ref<UiInventory> UiInventory::ins;

namespace {

void SetText(const eng::Ref<eng::UILabel>& label, const std::string& text) {
  if (label) SetLabelText(*label, text);
}

void Show(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Points into UserData's own map, so use the result before the party can change. Null means no
// save data or a hero outside the party.
const CharData* HeroRecord(int heroId) {
  if (!UserData::data) return nullptr;
  auto it = UserData::data->dicEquipCharacters.find(heroId);
  return it == UserData::data->dicEquipCharacters.end() ? nullptr : &it->second;
}

// A cell copied into the window takes the window's layer, so its camera draws and hits it.
eng::GameObject* CopyUnder(const eng::TemplateRef& tmpl, eng::Transform& parent) {
  eng::GameObject* go = Util::Instantiate(tmpl, &parent);
  if (go) Util::ChangeLayer(*go, parent.gameObject().layer());
  return go;
}

// An id of -1 marks an empty cell or no selection, so it never counts as owned.
bool Owned(int itemId) { return itemId != -1 && UserData::data && UserData::data->dicHasItem.contains(itemId); }

// The bag size capped at BAG_MAX_SIZE, or 0 while there is no save data.
int TableCapacity() {
  return UserData::data ? std::min(UserData::data->GetBagSize(), Const::BAG_MAX_SIZE) : 0;
}

}  // namespace

void UiInventory::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

void UiInventory::BringIn(std::function<void()> onAfterDissMiss) {
  onAfterDissMiss_ = std::move(onAfterDissMiss);
  gameObject().SetActive(true);
  SetState(UiState::Opend);
  BlindOn([this] { OnExit(); });
  PushBackHandler(BackEvent::Of(this, &UiInventory::DissMiss));
  // Reset before UpdateDisplay, because the bottom text and the sell-mode object are drawn from
  // these two fields.
  sellMode = false;
  sellItems.clear();
  UpdateDisplay();
}

void UiInventory::DissMiss() {
  // The blind and the back key both lead here; a window that is already closed returns at once, so
  // its callback is not run a second time.
  if (!gameObject().activeSelf()) return;
  BlindOff();
  RemoveBackHandler();
  gameObject().SetActive(false);
  // Moved to a local and run last, with the window already hidden, so the callback may open the
  // window again and set a new callback.
  if (auto after = std::move(onAfterDissMiss_)) after();
}

// The assigned panel wins over the one on the window's own object. The result can be null, and
// callers check for that.
eng::UIPanel* UiInventory::Panel() const {
  return myPanel ? myPanel.get() : gameObject().GetComponent<eng::UIPanel>();
}

// The full redraw, also used after a sale. Category and sorting are read from the settings each
// time, so a toggle that did not store its new value there would be undone here.
void UiInventory::UpdateDisplay() {
  SetText(lbType, Msg::ITEM_TYPE());
  SetText(lbSort, Msg::ITEM_SORT());
  SetText(lbSell, Msg::ITEM_SELL());
  eng::Settings& settings = world().settings();
  category = InventorySort::CategoryOf(
      settings.GetInt(InventorySort::kCategoryKey, static_cast<int>(CategoryType::Weapon)));
  sortingType =
      InventorySort::SortingOf(settings.GetInt(InventorySort::kSortKey, static_cast<int>(SortingType::Power)));
  // No hero has been picked yet, so start with the party leader. A later opening keeps the last
  // hero.
  if (selectedHeroId == -1 && UserData::data) selectedHeroId = UserData::data->leaderHero;
  // A leader outside the party (a damaged save) would show nothing: take the first hero.
  if (!HeroRecord(selectedHeroId) && UserData::data && !UserData::data->dicEquipCharacters.empty())
    selectedHeroId = UserData::data->dicEquipCharacters.begin()->first;
  // Read before the next line clears the selection; afterwards the id would be -1.
  preSelectedItemId = SelectedItemId();
  selectedItemIcon = nullptr;

  SetText(lbCategory, category == CategoryType::Weapon ? Msg::WEAPON() : Msg::ACC());
  UpdateInventoryIcons();
  UpdateInfo(false);
  UpdateItem();
  SetText(lbSortTitle, sortingType == SortingType::Class   ? Msg::CLASS()
                       : sortingType == SortingType::Power ? Msg::POWER()
                                                           : Msg::LASTEST());
  UpdateItemIconSmall();
  UpdateBottom();
  Show(goSellMode, sellMode);
}

// --- Hero selector and panel

void UiInventory::UpdateInventoryIcons() {
  const auto& heroes = ItemDic::dicHeroDefault();
  // The icons are copied once, one for each hero in the table. The flag stays set while one of the
  // references is missing, so a later redraw tries again.
  if (makeHeroIcon && gridHeroIcon && resItemInventoryIcon) {
    makeHeroIcon = false;
    for (size_t i = 0; i < heroes.Count(); ++i) {
      eng::GameObject* go = CopyUnder(resItemInventoryIcon, gridHeroIcon->transform());
      if (auto* icon = go ? go->GetComponent<ItemInventoryIcon>() : nullptr) itemInventoryIcons.push_back(icon);
    }
    gridHeroIcon->Reposition();
  }
  // Icon i shows hero i of the table, so the list must keep the table's order.
  for (size_t i = 0; i < itemInventoryIcons.size() && i < heroes.Count(); ++i)
    if (itemInventoryIcons[i]) itemInventoryIcons[i]->UpdateDisplay(heroes.At(i).first, selectedHeroId);
}

// A tap on the current hero, or on one that is not open yet, changes nothing. The bag keeps its
// selected cell when the hero changes.
void UiInventory::SelectHeroIcon(int heroId) {
  if (heroId == selectedHeroId || !UserData::IsOpenHero(heroId)) return;
  selectedHeroId = heroId;
  for (auto& icon : itemInventoryIcons)
    if (icon) icon->UpdateDisplay(icon->heroId, selectedHeroId);
  UpdateInfo(false);
  UpdateItem();
  UpdateBottom();
  UpdateItemIconSmall();
}

// Fills the hero panel from the party record; without a record the panel stays as it was.
// changeAni goes to the attack and defence labels: true after equipping an item, false when the
// hero changes or the whole window is redrawn.
void UiInventory::UpdateInfo(bool changeAni) {
  const CharData* hero = HeroRecord(selectedHeroId);
  if (!hero) return;
  const ItemHeroDefault* defaults = ItemDic::dicHeroDefault().Find(selectedHeroId);
  const ItemHero* level = ItemDic::HeroLevels(selectedHeroId).Find(hero->level);
  // What the hero's battle unit is built from.
  const HeroStats stats =
      GameCalc::CalHeroAbility({hero->icharacterindex, hero->level, hero->equipWeaponId, hero->equipAcc1});
  SetText(lbName, defaults ? defaults->scharactername : std::string());
  if (lbAtk) lbAtk->ChangeValue(stats.atk, changeAni);
  if (lbDef) lbDef->ChangeValue(stats.def, changeAni);
  // A level without a row in the hero's table shows 0 seconds.
  SetText(lbSkillCount, Util::Format(Msg::X_SEC, {std::to_string(level ? level->imp : 0)}));
  SetText(lbLevel, std::string(Msg::LEVEL_PREFIX) + std::to_string(hero->level));
  // The gauge and its label use what the level-up itself needs, as the rules do.
  SetText(lbExp, Util::Format(Msg::EXP_EXP, {Util::IntToCost(hero->exp),
                                             Util::IntToCost(ItemHero::GetExpMax(hero->level))}));
  if (stExpGauge) stExpGauge->fillAmount = ItemHero::CalcExpPersent(hero->level, hero->exp);
  if (stHeroModel) stHeroModel->spriteName = std::string(Const::GetHeroIconName(selectedHeroId));
}

// --- Bag

void UiInventory::UpdateItem() {
  // The order matters: the cells must exist before ids are dealt out to them, and the ids must be
  // set before the cells redraw.
  InitItemSlot();
  SetItemIcon();
  UpdateItemIcon();
}

// Creates the extension cells on the first run and then adds item cells as they are needed. Item
// cells are not removed here; SetItemIcon marks the surplus ones empty.
void UiInventory::InitItemSlot() {
  if (!uiGridItem) return;
  eng::Transform& grid = uiGridItem->transform();
  if (!isHideResItem) {
    isHideResItem = true;
    for (int i = 0; i < kPlusBagCells && resPlusBag; ++i) {
      eng::GameObject* go = CopyUnder(resPlusBag, grid);
      if (!go) break;
      go->SetName(InventorySort::kPlusBagName);
      if (auto* leaf = go->GetComponent<LeafPlusBag>()) plusBagItems.push_back(leaf);
    }
  }
  const int capacity = TableCapacity();
  if (capacity >= Const::BAG_MAX_SIZE) {
    // At full size no more room can be bought, so the extension cells go. Each is hidden first, so
    // RepositionGrid does not count one that is still among the grid's children.
    for (auto& leaf : plusBagItems) {
      if (!leaf) continue;
      leaf->gameObject().SetActive(false);
      world().Destroy(&leaf->gameObject());
    }
    plusBagItems.clear();
  }
  // Every owned item gets a cell, even past the capacity (a bag filled by rewards).
  const int owned = UserData::data ? static_cast<int>(UserData::data->dicHasItem.size()) : 0;
  // With a capacity of 30 and 34 owned items, 34 cells are wanted; with 12 owned items, 30.
  const size_t want = static_cast<size_t>(std::max(capacity, owned));
  while (listItemIcons.size() < want && goResItem) {
    eng::GameObject* go = CopyUnder(goResItem, grid);
    auto* cell = go ? go->GetComponent<ItemIcon>() : nullptr;
    if (!cell) break;
    listItemIcons.push_back(cell);
  }
  RepositionGrid();
}

// Deals the owned ids out in the order of dicHasItem and marks the remaining cells with -1. A cell
// is not tied to an item: once the bag's contents change, the same cell may carry another id.
void UiInventory::SetItemIcon() {
  size_t i = 0;
  if (UserData::data) {
    for (const auto& [id, item] : UserData::data->dicHasItem) {
      if (i >= listItemIcons.size()) break;
      if (listItemIcons[i]) listItemIcons[i]->id = id;
      ++i;
    }
  }
  for (; i < listItemIcons.size(); ++i)
    if (listItemIcons[i]) listItemIcons[i]->id = -1;
}

void UiInventory::UpdateItemIcon() {
  for (auto& cell : listItemIcons)
    if (cell) cell->UpdateDisplay(category, sortingType);
  RepositionGrid();
}

void UiInventory::RepositionGrid() {
  if (!uiGridItem) return;
  uiGridItem->Reposition();
  if (scrollItem && uiGridItem->maxPerLine > 0) {
    // Only active cells take up rows, and the division rounds up: 11 shown cells at 5 per line
    // give (11 + 4) / 5 = 3 rows, while 10 give 14 / 5 = 2.
    size_t shown = 0;
    for (eng::Transform* c : uiGridItem->transform().children())
      if (c->gameObject().activeSelf()) ++shown;
    const size_t perLine = static_cast<size_t>(uiGridItem->maxPerLine);
    const float rows = static_cast<float>((shown + perLine - 1) / perLine);
    scrollItem->contentSize = {0, rows * uiGridItem->cellHeight};
  }
}

std::vector<ItemIcon*> UiInventory::CellsInOrder() const {
  std::vector<ItemIcon*> cells;
  for (const auto& c : listItemIcons)
    if (c) cells.push_back(c.get());
  // Object names are compared as text, so their numbers need equal width to sort by value. Cells
  // with equal names keep their order of creation.
  std::stable_sort(cells.begin(), cells.end(),
                   [](ItemIcon* a, ItemIcon* b) { return a->gameObject().name() < b->gameObject().name(); });
  return cells;
}

int UiInventory::SelectedItemId() const {
  return selectedItemIcon && !selectedItemIcon->IsEmpty() ? selectedItemIcon->id : -1;
}

void UiInventory::SelectItemIcon(ItemIcon& cell) {
  // In sell mode a tap marks or unmarks the item for sale and leaves the normal selection alone.
  if (sellMode) {
    SelectSellItem(cell.id);
    cell.UpdateDisplay(category, sortingType);
    UpdateBottom();
    UpdateItemIconSmall();
    return;
  }
  eng::Ref<ItemIcon> previous = selectedItemIcon;
  preSelectedItemId = SelectedItemId();
  // A second tap on the selected cell clears the selection. The old cell is remembered so that
  // both can be redrawn, after the selection has changed.
  selectedItemIcon = previous.get() == &cell ? nullptr : &cell;
  if (previous) previous->UpdateDisplay(category, sortingType);
  if (selectedItemIcon) selectedItemIcon->UpdateDisplay(category, sortingType);
  UpdateBottom();
  UpdateItemIconSmall();
}

// Toggles an item in the sell list: one call adds it, the next removes it. Empty cells and
// equipped items are refused with false, which keeps equipped items out of a sale.
bool UiInventory::SelectSellItem(int itemId) {
  if (!Owned(itemId) || UserData::data->IsEquipItemA(itemId)) return false;
  auto at = std::find(sellItems.begin(), sellItems.end(), itemId);
  if (at == sellItems.end())
    sellItems.push_back(itemId);
  else
    sellItems.erase(at);
  return true;
}

void UiInventory::UpdateBottom() {
  if (!lbBottomDesc) return;
  // The count and the gold total are computed from the sell list, so this has to be called after
  // each change to it.
  if (sellMode) {
    SetText(lbBottomDesc, Util::Format(Msg::ITEM_SELL_DESC(), {std::to_string(sellItems.size()),
                                                               Util::IntToCost(GameCalc::GoldBySell(sellItems))}));
    return;
  }
  SetText(lbBottomDesc, ItemBottomText(SelectedItemId()));
}

// --- Equip slots

void UiInventory::UpdateItemIconSmall() {
  // Without a hero record both slots are given -1 and show no item.
  const CharData* hero = HeroRecord(selectedHeroId);
  if (itemIconSmall_weapon) itemIconSmall_weapon->UpdateDisplay(hero ? hero->equipWeaponId : -1, Const::ITEM_TYPE_WEAPON);
  if (itemIconSmall_acc01) itemIconSmall_acc01->UpdateDisplay(hero ? hero->equipAcc1 : -1, Const::ITEM_TYPE_ACC);
}

// True when the selected item has a row in the item table, matches the slot's type, is not
// equipped already and can be worn by the selected hero.
bool UiInventory::IsEquipAbleBySeletItem(const ItemIconSall& slot) const {
  const int id = SelectedItemId();
  if (id == -1) return false;
  const int index = UserData::data->GetIdxById(id);
  const ItemBase* row = ItemDic::dicItemsA().Find(index);
  return row && ItemDic::GetItemType(index) == slot.itemType && !UserData::data->IsEquipItemA(id) &&
         GameSystem::IsEquipAbleItem(selectedHeroId, row->itype);
}

void UiInventory::ChangeItem(ItemIconSall& slot) {
  const int id = SelectedItemId();
  if (id == -1 || !GameSystem::ins) return;
  if (slot.itemType == Const::ITEM_TYPE_ACC)
    GameSystem::ins->ChangeAcc(selectedHeroId, id, slot.accSlot);
  else
    GameSystem::ins->ChangeWeapon(selectedHeroId, id);
  // The id was read at the top, because SelectedItemId gives -1 from here on. It lives on in
  // preSelectedItemId, and the redraws below then read the hero's changed equipment.
  selectedItemIcon = nullptr;
  preSelectedItemId = id;
  UpdateInfo(true);
  UpdateItem();
  UpdateItemIconSmall();
  UpdateBottom();
}

// --- Sort and category

void UiInventory::OnUiToggleSorting() {
  sortingType = InventorySort::Next(sortingType);
  world().settings().SetInt(InventorySort::kSortKey, static_cast<int>(sortingType));
  world().settings().Save();
  SetText(lbSortTitle, sortingType == SortingType::Class   ? Msg::CLASS()
                       : sortingType == SortingType::Power ? Msg::POWER()
                                                           : Msg::LASTEST());
  // Redrawing the cells is enough: each keeps its id, and only its look and place in the grid can
  // change.
  UpdateItemIcon();
}

void UiInventory::OnUiToggleCategory() {
  category = InventorySort::Next(category);
  world().settings().SetInt(InventorySort::kCategoryKey, static_cast<int>(category));
  world().settings().Save();
  SetText(lbCategory, category == CategoryType::Weapon ? Msg::WEAPON() : Msg::ACC());
  UpdateItemIcon();
}

// --- Sell mode

void UiInventory::ChangeSellMode(bool on) {
  // Both fields are set before the redraws below read them. On entering, the list starts with the
  // selected item, unless there is none or it is equipped.
  sellMode = on;
  sellItems.clear();
  if (on) SelectSellItem(SelectedItemId());
  Show(goSellMode, on);
  UpdateBottom();
  UpdateItemIcon();
  UpdateItemIconSmall();
}

// One button with three uses: the first press enters sell mode, a press with nothing marked leaves
// it, and a press with marked items sells them.
void UiInventory::OnBtnSell() {
  if (!sellMode) {
    ChangeSellMode(true);
    return;
  }
  if (sellItems.empty() || !GameSystem::ins) {
    ChangeSellMode(false);
    UpdateDisplay();
    return;
  }
  // The ids are taken out of the list before the call, so a second press while the answer is
  // pending finds it empty and leaves sell mode instead of selling them again.
  std::vector<int> sold = std::move(sellItems);
  sellItems.clear();
  eng::Ref<UiInventory> self = this;
  GameSystem::ins->SellItems(sold, [self](Result) {
    if (!self) return;
    if (GameSystem::ins) GameSystem::ins->hooks().GoodsChanged(GoodsType::Gold);
    if (PSoundManager::ins && self->sndSellItem) PSoundManager::ins->sndUi = self->sndSellItem;
    // Dropped before UpdateDisplay, since the sale changes the bag and the cell may be given
    // another item's id.
    self->selectedItemIcon = nullptr;
    self->ChangeSellMode(false);
    self->UpdateDisplay();
  });
}

// --- Bag extension

void UiInventory::AskPlusBag(LeafPlusBag& leaf) {
  eng::UIPanel* panel = Panel();
  if (!panel) return;
  eng::Ref<LeafPlusBag> cell = &leaf;
  eng::Ref<UiInventory> self = this;
  UiMsg::Create_BringIn(
      PopupType::YesNo, Util::Format(Msg::DO_YOU_WANT_INCRASE_BAG_SIZE(), {std::to_string(kPlusBagPrice)}), *panel,
      [cell, self](Result answer) {
        if (answer != Result::Yes || !self || !GameSystem::ins) return;
        // The counter is held on its own, so the later answer does not have to go through the
        // cell.
        eng::Ref<UiAnimationCounter> counter = cell ? cell->animCounter : eng::Ref<UiAnimationCounter>{};
        if (counter) counter->SetUiAnimation(true);
        GameSystem::ins->IncreaseBag([self, counter](const ResultBox& box) {
          // Switched off before the window is tested, so the counter is not left running when the
          // window has gone.
          if (counter) counter->SetUiAnimation(false);
          if (!self) return;
          if (box.isSuccess()) {
            // Adds cells for the new room and, once the maximum is reached, removes the extension
            // cells.
            self->UpdateItem();
            if (GameSystem::ins) GameSystem::ins->hooks().GoodsChanged(GoodsType::Diamond);
            if (UiToast::ins) {
              UiToast::ins->Init(std::string(Msg::PURCHASE_COMPLETE));
              UiToast::ins->BringIn();
            }
            return;
          }
          eng::UIPanel* p = self->Panel();
          if (!p) return;
          UiMsg::Create_BringIn(PopupType::Yes, box, *p, [self](Result) {
            if (self) self->OpenShopAfterRefusal();
          }, self->tnMsgParent.get());
        });
      },
      tnMsgParent.get());
}

void UiInventory::OpenShopAfterRefusal() {
  if (!GameSystem::ins) {
    eng::LogError("inventory: no rules service to open the cash shop");
    return;
  }
  // The shop may use these callbacks long after this call, so each looks GameSystem up again
  // instead of capturing it.
  GameSystem::ins->hooks().OpenShop(
      [](Result) {
        if (GameSystem::ins) GameSystem::ins->hooks().CloseShop();
      },
      [](int code, RulesHooks::BuyFinished onFinish) {
        if (GameSystem::ins) GameSystem::ins->BuySomethingInShop(code, std::move(onFinish));
      });
}

}  // namespace game
