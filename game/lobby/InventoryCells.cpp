/*
 * Draws the cells of the inventory screen and turns their taps into calls on UiInventory. What a
 * cell shows depends on the player's data and on the screen's state, such as sell mode or the
 * selected hero, read afresh at each UpdateDisplay. A change in either therefore needs another
 * UpdateDisplay to become visible. Cells can be drawn without a screen; the marks that depend on
 * it then stay off.
 */
#include "game/lobby/InventoryCells.h"

#include "engine/core/GameObject.h"
#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/lobby/ItemCellLook.h"
#include "game/lobby/UiInventory.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

namespace {

void Show(const eng::Ref<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// --- Bag cell

void ItemIcon::Awake() {
  RegisterMessage("OnClick", [this] { OnHit(); });
}

bool ItemIcon::IsEmpty() const {
  return !IsOwnedItem(id);
}

void ItemIcon::OnHit() {
  if (UiInventory::ins) UiInventory::ins->SelectItemIcon(*this);
}

void ItemIcon::UpdateDisplay(CategoryType category, SortingType sort) {
  // All marks are cleared first because the early returns below would otherwise leave those of the
  // cell's previous item.
  Show(goNew, false);
  Show(goFilter, false);
  Show(goSelect, false);
  Show(goSelectSell, false);
  // The name is set before the empty check, since empty cells need a sort key too.
  gameObject().SetName(InventorySort::Key(id, category, sort));
  const ItemBase* row = DrawItemCell({stIconBg, stIcon, goStar, lbStar, stFace}, id);
  // A filled cell implies that UserData::data is set, which the dereference below relies on.
  if (IsEmpty()) return;
  const UserData& u = *UserData::data;
  const UiInventory* inv = UiInventory::ins.get();
  // In sell mode the filter covers items some hero wears; otherwise it covers those the selected
  // hero can't equip.
  const int wearer = u.WhoEquipItem(id);
  if (inv && inv->sellMode)
    Show(goFilter, wearer != -1);
  else if (inv && row)
    Show(goFilter, !GameSystem::IsEquipAbleItem(inv->selectedHeroId, row->itype));
  if (!inv) return;
  // Sell mode can mark many cells, matched by item id, while normal mode marks the one cell the
  // screen holds as selected.
  if (inv->sellMode)
    Show(goSelectSell, std::find(inv->sellItems.begin(), inv->sellItems.end(), id) != inv->sellItems.end());
  else
    Show(goSelect, inv->selectedItemIcon.get() == this);
}

// --- Equip slot

void ItemIconSall::Awake() {
  RegisterMessage("OnClick", [this] { OnHit(); });
}

void ItemIconSall::OnHit() {
  UiInventory* inv = UiInventory::ins.get();
  // The conditions are tested again at the tap, as the screen's mode or selection may have changed
  // since the slot was drawn.
  if (inv && !inv->sellMode && inv->IsEquipAbleBySeletItem(*this)) inv->ChangeItem(*this);
}

void ItemIconSall::UpdateDisplay(int itemId, char type) {
  // Both fields are stored before the slot is handed to IsEquipAbleBySeletItem below, so the
  // screen sees the new item and type.
  id = itemId;
  itemType = type;
  // A stale id counts as an empty slot: no lookup is made, and icon and star are hidden.
  const bool has = id != -1 && UserData::data && UserData::data->dicHasItem.contains(id);
  const int index = has ? UserData::data->GetIdxById(id) : -1;
  const ItemBase* row = has ? ItemDic::dicItemsA().Find(index) : nullptr;
  ShowWidget(stIcon, row != nullptr);
  Show(goStar, row != nullptr);
  if (row) {
    if (stIcon) GameUtil::ChangeIcon(*stIcon, index);
    if (lbStar) SetLabelText(*lbStar, std::to_string(row->iclass));
  }
  const UiInventory* inv = UiInventory::ins.get();
  const bool tappable = inv && !inv->sellMode && inv->IsEquipAbleBySeletItem(*this);
  // The trigger and the tab mark share one condition, so a slot that takes taps is also shown as
  // doing so.
  if (colTrigger) colTrigger->SetEnabled(tappable);
  Show(goTab, tappable);
}

// --- Hero selector icon

void ItemInventoryIcon::Awake() {
  RegisterMessage("OnClick", [this] { OnUiHit(); });
}

void ItemInventoryIcon::OnUiHit() {
  if (UiInventory::ins) UiInventory::ins->SelectHeroIcon(heroId);
}

void ItemInventoryIcon::UpdateDisplay(int hero, int selectedHero) {
  heroId = hero;
  if (stFace) stFace->spriteName = std::string(Const::GetHeroIconName(heroId));
  const bool open = UserData::IsOpenHero(heroId);
  Show(goLock, !open);
  if (lbCashCost) {
    lbCashCost->gameObject().SetActive(!open);
    // A hero without a row gets a cost of 0. The text is set for open heroes as well, though their
    // label is hidden.
    const ItemHeroDefault* row = ItemDic::dicHeroDefault().Find(heroId);
    SetLabelText(*lbCashCost, Util::IntToCost(row ? row->idiamond : 0));
  }
  Show(goSelectMark, heroId == selectedHero);
}

// --- Bag extension cell

void LeafPlusBag::Awake() {
  RegisterMessage("OnClick", [this] { OnUi_PlusBag(); });
}

UiAnimationCounter& LeafPlusBag::Counter() {
  // The counter is added at first use and then reused, so repeated taps don't pile up components.
  if (!animCounter) animCounter = gameObject().AddComponent<UiAnimationCounter>();
  return *animCounter;
}

void LeafPlusBag::OnUi_PlusBag() {
  // Called for its side effect: animCounter is set before the screen receives this cell.
  Counter();
  if (UiInventory::ins) UiInventory::ins->AskPlusBag(*this);
}

}  // namespace game
