/*
 * Brings the lobby to rest for the inventory tests, swaps in recording hooks and offers helpers to
 * fill the bag, open the window and tap on it. SetUp has to run first, because the helpers use the
 * global instances without checking them. Taps go through the host's input at the object's place
 * on screen, and a frame is stepped after each so that the result can be checked at once.
 */
#pragma once

#include "content/lobby/LobbyScenes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "game/app/LobbyRulesHooks.h"
#include "game/data/ItemDic.h"
#include "game/lobby/UiInventory.h"
#include "game/lobby/UiMain.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "tests/game/app/LobbyFixture.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game::test {

// The lobby's own hooks, with the shop requests recorded.
class ShopRecordingHooks : public LobbyRulesHooks {
 public:
  int shopOpens = 0;
  int shopCloses = 0;
  // Callbacks from the latest OpenShop call, kept so that a test can answer in the shop's place.
  std::function<void(Result)> onSelect;
  BuyRequest onBuy;
  void OpenShop(std::function<void(Result)> select, BuyRequest buy) override {
    ++shopOpens;
    onSelect = std::move(select);
    onBuy = std::move(buy);
  }
  void CloseShop() override { ++shopCloses; }
};

// The lobby at rest with the inventory one tap away, and a bag the test fills itself.
class InventoryFixture : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    ReachLobby();
    hooks = std::make_shared<ShopRecordingHooks>();
    // Set last, so these hooks are the ones in place when the test body starts.
    GameSystem::ins->SetHooks(hooks);
  }

  UserData& U() { return *UserData::data; }
  UiInventory& Inv() { return *UiInventory::ins; }

  // Weapon rows one hero may hold, weakest first.
  static std::vector<const ItemArms*> WeaponsFor(int hero) {
    std::vector<const ItemArms*> rows;
    // Rows of itype 4 are left out even when the equip rule accepts them.
    for (const auto& [index, row] : ItemDic::dicWeaponA())
      if (GameSystem::IsEquipAbleItem(hero, row->itype) && row->itype != 4) rows.push_back(row.get());
    // The stable sort keeps rows of equal attack in table order, so front() and back() do not vary
    // between runs.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->iatt < b->iatt; });
    return rows;
  }
  // Null when the hero can equip every row.
  static const ItemArms* WeaponNotFor(int hero) {
    for (const auto& [index, row] : ItemDic::dicWeaponA())
      if (!GameSystem::IsEquipAbleItem(hero, row->itype)) return row.get();
    return nullptr;
  }
  static const ItemAcc* FirstAcc() { return ItemDic::dicItemAcc().At(0).second.get(); }

  int Add(int dataIndex) { return GameSystem::ins->AddNewItem(dataIndex); }

  void Open() {
    UiMain::ins->OnUi_OpenHeroInventory();
    ASSERT_TRUE(UiInventory::ins && UiInventory::ins->isOpen());
    host.StepFrame();
  }

  // A tap on the screen where the object stands.
  void TapOn(const eng::GameObject& go) {
    eng::Camera* cam = world().FindObjectOfType<eng::UIRoot>()->camera();
    eng::Vector3 at = cam->WorldToScreenPoint(go.transform().position());
    host.input().InjectTap({at.x, at.y});
    host.StepFrame();
  }
  // Null when no cell holds the id. A refresh can hand cells to other items, so look the cell up
  // again afterwards.
  ItemIcon* CellOf(int itemId) {
    for (auto& c : Inv().listItemIcons)
      if (c && c->id == itemId) return c.get();
    return nullptr;
  }
  void TapItem(int itemId) {
    ItemIcon* cell = CellOf(itemId);
    ASSERT_TRUE(cell);
    TapOn(cell->gameObject());
  }
  // A Ref tests false once its object is destroyed, so unset, destroyed and hidden objects all
  // count as not shown.
  static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
  template <class W>
  static bool ShownWidget(const eng::Ref<W>& w) {
    return w && w->gameObject().activeInHierarchy();
  }

  std::shared_ptr<ShopRecordingHooks> hooks;
};

}  // namespace game::test
