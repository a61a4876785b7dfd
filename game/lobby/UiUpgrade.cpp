/*
 * Lets the player put two owned weapons on two slots and shows what they would make together. A
 * tap on a cell or a slot changes selectedIds or selectedIndex, and the redraw that follows
 * derives the slot roles, the button, the cost and the state of each cell from these two. The
 * rules of the selection are static functions of the ids and the active slot, apart from the
 * player's item data they look up. The screen carries nothing out itself: it answers through
 * onNext, and the receiver reads the selection from here.
 */
#include "game/lobby/UiUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/data/Msg.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/rules/GameUtil.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

eng::Ref<UiUpgrade> UiUpgrade::ins;

namespace {

bool Worn(int id) { return UserData::data && UserData::data->IsEquipItemA(id); }
int ClassOf(int id) { return GameUtil::GetItemClassById(id); }

// Ownership is tested first, because the type lookup goes through the player's record of that id.
bool IsWeapon(int id) {
  return IsOwnedItem(id) && ItemDic::GetItemType(UserData::data->GetIdxById(id)) == Const::ITEM_TYPE_WEAPON;
}

void SetText(const eng::Ref<eng::UILabel>& label, const std::string& text) {
  if (label) SetLabelText(*label, text);
}

}  // namespace

// --- Rules of the selection

std::array<AnvilState, 2> UiUpgrade::CalcSlotAnvilState(const Ids& ids) {
  // One empty slot makes both roles Null, so a half-filled anvil shows no cost and no action.
  if (ids[0] == -1 || ids[1] == -1) return {AnvilState::Null, AnvilState::Null};
  if (!Worn(ids[0]) && !Worn(ids[1]) && ClassOf(ids[0]) == ClassOf(ids[1])) return {AnvilState::Mix, AnvilState::Mix};
  // A worn item rules out a mix, so such a pair is always an upgrade. A comparison of zero or less
  // makes the first slot the stuff and the second the target; a positive one swaps the roles.
  if (GameUtil::CompareItemClass(ids[0], ids[1]) <= 0) return {AnvilState::Stuff, AnvilState::Upgrade};
  return {AnvilState::Upgrade, AnvilState::Stuff};
}

bool UiUpgrade::IsSelectAbleId(int id, const Ids& ids, int activeIndex) {
  if (!IsWeapon(id) || GameUtil::IsAccItemById(id)) return false;
  // The same item cannot fill both slots, and the one already on the active slot cannot be picked
  // again.
  if (id == ids[0] || id == ids[1]) return false;
  // The active slot's item would be replaced, so only the item on the opposite slot limits the
  // choice.
  const int other = ids[activeIndex == 0 ? 1 : 0];
  if (!IsOwnedItem(other)) return true;
  // A worn item can only be the target, so whatever joins it is the material.
  if (Worn(other)) return !Worn(id) && ClassOf(id) < ClassOf(other);
  // A worn candidate must be the target, so it needs a strictly higher class: beside a class 3
  // item, a worn class 4 fits and a worn class 3 does not.
  if (Worn(id)) return ClassOf(id) > ClassOf(other);
  // With neither worn, the one refused pair is a top-class item joining another top-class item; a
  // lower class may still join as stuff.
  return !(GameUtil::IsMaxClass(other) && ClassOf(id) >= ClassOf(other));
}

// --- Opening and closing

void UiUpgrade::MakeSingleton() {
  ins = this;
  UpdateBottomInfo(-1);
  gameObject().SetActive(false);
}

void UiUpgrade::BringIn(std::function<void(SelectState)> onSelect) {
  // A call while the screen is open changes nothing: the selection and the earlier callback both
  // stay.
  if (isOpen()) return;
  onNext = std::move(onSelect);
  OpenFaded(BackEvent::Of(this, &UiUpgrade::GoCenter), [this] { Fill(); });
}

void UiUpgrade::DissMiss() { CloseFaded(); }

// The selection is cleared at every opening.
void UiUpgrade::Fill() {
  // Cleared before the drawing calls below, which all read the selection. CompleteGrid must also
  // come before the last redraw, since that one fills the cells it creates.
  selectedIds = {-1, -1};
  selectedIndex = 0;
  UpdateBottomInfo(-1);
  InitSlotAnvil();
  CompleteGrid();
  Update_Item_Anvil_TopInfo();
  SetText(lbUpgrade, Msg::UPGRADE_MAKE());
}

// --- Answers and taps

void UiUpgrade::Answer(SelectState s) {
  if (onNext) onNext(s);
}

void UiUpgrade::GoCenter() { Answer(SelectState::Close); }
void UiUpgrade::OnSelect_Close() { Answer(SelectState::Close); }

void UiUpgrade::OnUiUpgrade_Mix() {
  // The button does nothing until both slots hold an item.
  if (selectedIds[0] == -1 || selectedIds[1] == -1) return;
  Answer(SelectState::Upgrade);
}

void UiUpgrade::OnSelectItemIcon(SlotUpgradeItem& cell) {
  if (!IsSelectAbleId(cell.id)) return;
  // The active slot does not move on after a pick. With slot 0 active, picking item 7 and then
  // item 9 gives {7, -1} and then {9, -1}; the player taps the other slot to fill it.
  selectedIds[static_cast<size_t>(selectedIndex)] = cell.id;
  UpdateSlotAnvils();
  Update_Item_Anvil_TopInfo();
  UpdateBottomInfo(cell.id);
}

void UiUpgrade::OnSelectSlotAnvil(int index) {
  if (index != 0 && index != 1) return;
  // A tap on the active slot empties it, while a tap on the other slot only makes that one active
  // and keeps its item.
  if (index == selectedIndex)
    selectedIds[static_cast<size_t>(index)] = -1;
  else
    selectedIndex = index;
  UpdateSlotAnvils();
  Update_Item_Anvil_TopInfo();
}

// --- Drawing

void UiUpgrade::InitSlotAnvil() {
  if (initSlotAnvil) {
    // The two slots are made once and reused at later openings.
    initSlotAnvil = false;
    for (size_t i = 0; i < 2; ++i) {
      if (!resSlotItemAnvil || !tnSlotAnvils[i]) continue;
      eng::GameObject* go = Util::Instantiate(resSlotItemAnvil, tnSlotAnvils[i].get());
      if (!go) continue;
      Util::ChangeLayer(*go, tnSlotAnvils[i]->gameObject().layer());
      slotItemAnvils[i] = go->GetComponent<SlotItemAnvil>();
      if (!slotItemAnvils[i]) continue;
      slotItemAnvils[i]->index = static_cast<int>(i);
      // The callback holds a reference it can test, so a tap after the screen is gone does
      // nothing.
      eng::Ref<UiUpgrade> self = this;
      slotItemAnvils[i]->onHit = [self](int index) {
        if (self) self->OnSelectSlotAnvil(index);
      };
    }
  }
  UpdateSlotAnvils();
}

void UiUpgrade::UpdateSlotAnvils() {
  for (size_t i = 0; i < 2; ++i)
    if (slotItemAnvils[i]) slotItemAnvils[i]->UpdateDisplay(selectedIds[i], static_cast<int>(i) == selectedIndex);
}

void UiUpgrade::CompleteGrid() {
  if (!uiGrid || !resSlotUpgradeItem) return;
  // Every owned item gets a cell, even past the bag's size (a bag filled by rewards).
  const size_t owned = UserData::data ? UserData::data->dicHasItem.size() : 0;
  const size_t bag = UserData::data ? static_cast<size_t>(std::max(0, UserData::data->GetBagSize())) : 0;
  // 30 items in a bag of 25 give 30 cells, and 10 items in the same bag give 25, of which 15 are
  // drawn empty.
  const size_t want = std::max(owned, bag);
  eng::Transform& grid = uiGrid->transform();
  while (listSlotUpgradeItems.size() < want) {
    eng::GameObject* go = Util::Instantiate(resSlotUpgradeItem, &grid);
    auto* cell = go ? go->GetComponent<SlotUpgradeItem>() : nullptr;
    // Without this exit the loop would never end, as the list does not grow when a cell cannot be
    // made.
    if (!cell) break;
    Util::ChangeLayer(*go, grid.gameObject().layer());
    go->SetName("Cell" + std::to_string(listSlotUpgradeItems.size()));
    listSlotUpgradeItems.push_back(cell);
  }
  uiGrid->Reposition();
  if (scrollView && uiGrid->maxPerLine > 0) {
    const size_t perLine = static_cast<size_t>(uiGrid->maxPerLine);
    // Rounded up so that a part-filled last row can be scrolled to: 23 cells at 5 per line give
    // (23 + 4) / 5 = 5 rows.
    const float rows = static_cast<float>((listSlotUpgradeItems.size() + perLine - 1) / perLine);
    scrollView->contentSize = {0, rows * uiGrid->cellHeight};
  }
}

void UiUpgrade::Update_Item_Anvil_TopInfo() {
  // The roles come first, because the button and the cells are both drawn from them.
  slotAnvilStates = CalcSlotAnvilState(selectedIds);
  UpdateButton();
  UpdateCells();
}

void UiUpgrade::UpdateButton() {
  // The first role is enough: Null and Mix always cover both slots, and Stuff and Upgrade both
  // mean an upgrade.
  const AnvilState first = slotAnvilStates[0];
  const char* sprite = first == AnvilState::Mix ? kSpriteMix : first == AnvilState::Null ? kSpriteNone : kSpriteUpgrade;
  if (stBtnUpgradeOrMix) stBtnUpgradeOrMix->spriteName = sprite;
  SetText(lbBtnUpgradeOrMix, first == AnvilState::Mix    ? Msg::DO_MIX()
                             : first == AnvilState::Null ? Msg::UPGRADE_MAKE()
                                                         : Msg::DO_UPGRADE());
  SetText(lbCostUpgradeOrMix,
          first == AnvilState::Null ? "0" : Util::IntToCost(GameSystem::GetMixOrUpgradeCost({selectedIds[0], selectedIds[1]})));
}

void UiUpgrade::UpdateCells() {
  // The owned items in the record's order fill the cells; the rest are empty.
  std::vector<int> ids;
  if (UserData::data)
    for (const auto& entry : UserData::data->dicHasItem) ids.push_back(entry.first);
  size_t next = 0;
  for (auto& cell : listSlotUpgradeItems) {
    if (!cell) continue;
    cell->id = next < ids.size() ? ids[next++] : -1;
    const int id = cell->id;
    const bool selected = id != -1 && (id == selectedIds[0] || id == selectedIds[1]);
    // A selected cell shows the role of the slot its item lies on.
    const AnvilState role = !selected ? AnvilState::Null : slotAnvilStates[id == selectedIds[0] ? 0 : 1];
    // Whether a cell can be picked depends on the active slot and the opposite item, so all cells
    // are redrawn after each change.
    cell->UpdateDisplayA(IsSelectAbleId(id), selected, role);
  }
}

void UiUpgrade::UpdateBottomInfo(int id) { SetText(lbBottomDesc, ItemBottomText(id)); }

}  // namespace game
