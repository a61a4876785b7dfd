#pragma once

#include "tests/game/app/LobbyFixture.h"

#include "game/data/ItemDic.h"
#include "game/lobby/UiItemResult.h"
#include "game/lobby/UiUpgrade.h"
#include "game/lobby/UpgradeManager.h"
#include "game/lobby/UpgradeScreens.h"
#include "game/lobby/UiMain.h"
#include "game/rules/GameSystem.h"
#include "game/ui/UiMsg.h"

namespace game::test {

// The lobby started for real, then the smithy entered from the main menu.
class UpgradeFixture : public LobbyFixture {
 protected:
  bool Director(UpgradeManager::State s) const {
    return UpgradeManager::ins && UpgradeManager::ins->curState == s && AtRest();
  }
  void EnterSmithy() {
    ReachLobby();
    UiMain::ins->OnUiUpgrade();
    ASSERT_TRUE(Until([this] { return Director(UpgradeManager::State::Center); }));
  }
  void OpenAnvil() {
    UiUpgradeMainBtns::ins->OnBtn_Upgrade();
    ASSERT_TRUE(Until([this] { return Director(UpgradeManager::State::Upgrade) && UiUpgrade::ins->isOpen(); }));
  }
  // A new unworn weapon of the class; its id.
  static int Weapon(int itemClass, size_t variant = 0) {
    auto rows = ItemArms::GetAllItemByClass(itemClass);
    return GameSystem::ins->AddNewItem(rows.at(variant % rows.size())->idataindex);
  }
  static int Accessory(int itemClass) {
    return GameSystem::ins->AddNewItem(ItemAcc::GetAllItemByClass(itemClass).at(0)->idataindex);
  }
  // Makes the hero wear the weapon.
  static void Wear(int hero, int weaponId) { UserData::data->dicEquipCharacters.at(hero).equipWeaponId = weaponId; }
  static UiUpgrade& Screen() { return *UiUpgrade::ins; }
  static bool ResultOpen() { return UiItemResult::ins && UiItemResult::ins->gameObject().activeSelf(); }
  SlotUpgradeItem* Cell(int id) {
    for (auto& c : Screen().listSlotUpgradeItems)
      if (c && c->id == id) return c.get();
    return nullptr;
  }
  // Taps the bag cell of the item on the anvil screen.
  void Pick(int id) {
    SlotUpgradeItem* cell = Cell(id);
    ASSERT_TRUE(cell) << "no cell holds " << id;
    cell->OnHit();
  }
  UiMsg* AnvilMsg() { return UiMsg::Find(*Screen().myPanel); }
  static int Gold() { return UserData::data->gold(); }
};

}  // namespace game::test
