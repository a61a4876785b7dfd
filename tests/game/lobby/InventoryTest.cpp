/*
 * Drives the inventory window through taps and direct handler calls, then compares the widgets
 * with the user data and the rules. Most tests add items first, open the window and find cells by
 * item id. Steps that animate or buy something are followed by Until, which polls for the wanted
 * state before the test goes on. Expected texts and numbers are built from the item tables and
 * message functions, so they follow the data when it changes.
 */
#include "tests/game/lobby/InventoryFixture.h"

#include "engine/host/Presentation.h"
#include "game/app/ResultToMsg.h"
#include "game/data/Const.h"
#include "game/data/Msg.h"
#include "game/rules/GameCalc.h"
#include "game/shop/UiCashShap.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiToast.h"
#include "game/ui/Util.h"

#include <string>

namespace game::test {
namespace {

// --- Sort keys

TEST_F(InventoryFixture, SortKeysAsATable) {
  const ItemArms* weapon = WeaponsFor(1).back();
  const ItemAcc* acc = FirstAcc();
  const int w = Add(weapon->idataindex);
  const int a = Add(acc->idataindex);
  // Position of the accessory in the owned items, which is what the Lastest key ranks by.
  const int place = static_cast<int>(std::distance(U().dicHasItem.begin(), U().dicHasItem.find(a)));
  // Padding to seven digits makes text order equal number order. Subtracting from 9999999 puts
  // large values first: attack 120 gives 9999879 and attack 80 gives 9999919, so 120 sorts ahead.
  auto seven = [](int v) {
    char t[16];
    std::snprintf(t, sizeof t, "%07d", v);
    return std::string(t);
  };
  const std::string wi = std::to_string(weapon->idataindex), ai = std::to_string(acc->idataindex);
  // A key is the group (1 for the chosen category, 2 for the rest), the padded rank and the table
  // index, joined by underscores. Ids without an owned item get z_z, which sorts behind both
  // digits.
  struct Case {
    int id;
    CategoryType category;
    SortingType sort;
    std::string key;
  } cases[] = {
      {w, CategoryType::Weapon, SortingType::Power, "1_" + seven(9999999 - weapon->iatt) + "_" + wi},
      {w, CategoryType::Acc, SortingType::Power, "2_" + seven(9999999 - weapon->iatt) + "_" + wi},
      {w, CategoryType::Weapon, SortingType::Class, "1_" + seven(9999999 - weapon->iclass) + "_" + wi},
      {a, CategoryType::Weapon, SortingType::Power, "2_9999999_" + ai},  // no attack for other kinds
      {a, CategoryType::Acc, SortingType::Class, "1_" + seven(9999999 - acc->iclass) + "_" + ai},
      {a, CategoryType::Acc, SortingType::Lastest, "1_" + seven(9999999 - place) + "_" + ai},
      {-1, CategoryType::Weapon, SortingType::Power, "z_z"},
      {987654, CategoryType::Acc, SortingType::Class, "z_z"},  // not owned
  };
  for (const Case& c : cases)
    EXPECT_EQ(InventorySort::Key(c.id, c.category, c.sort), c.key) << "item " << c.id;
}

TEST_F(InventoryFixture, TheGridOrdersChosenKindThenOthersThenEmptyThenExtension) {
  auto weapons = WeaponsFor(1);
  const int weak = Add(weapons.front()->idataindex);
  const int strong = Add(weapons.back()->idataindex);
  const int acc = Add(FirstAcc()->idataindex);
  Open();
  auto cells = Inv().CellsInOrder();
  // Index in display order, or -1 when no cell holds the id.
  auto placeOf = [&](int id) {
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i]->id == id) return static_cast<int>(i);
    return -1;
  };
  EXPECT_LT(placeOf(strong), placeOf(weak));  // power: strongest first
  EXPECT_GT(placeOf(acc), placeOf(weak));     // other kinds after the weapons
  EXPECT_TRUE(cells.back()->IsEmpty());
  // The extension cells come after every bag cell.
  std::vector<eng::Transform*> kids = Inv().uiGridItem->transform().children();
  // Local y grows upward, so the smallest y belongs to the bottom row. The comparison below allows
  // equality because an extension cell may share that row.
  float lowestCell = 1e9f;
  for (auto* c : cells) lowestCell = std::min(lowestCell, c->transform().localPosition().y);
  for (auto& leaf : Inv().plusBagItems) EXPECT_LE(leaf->transform().localPosition().y, lowestCell);

  // Latest first, then accessories first.
  Inv().OnUiToggleSorting();
  EXPECT_EQ(Inv().sortingType, SortingType::Lastest);
  cells = Inv().CellsInOrder();
  // Later places give smaller keys: place 5 becomes 9999994 and place 4 becomes 9999995. The
  // accessory was added after the strong weapon but stays behind it, because the group digit is
  // compared first.
  EXPECT_EQ(cells.front()->id, strong);  // weapons first, the last obtained at the top
  // Only the category changes here; the order within a group is still Lastest.
  Inv().OnUiToggleCategory();
  cells = Inv().CellsInOrder();
  EXPECT_EQ(cells.front()->id, acc);
}

TEST_F(InventoryFixture, SortAndCategoryPersistAndBadStoredValuesFallBack) {
  Open();
  EXPECT_EQ(Inv().category, CategoryType::Weapon);  // nothing stored yet
  EXPECT_EQ(Inv().sortingType, SortingType::Power);
  EXPECT_EQ(Inv().lbSortTitle->text, Msg::POWER());
  Inv().OnUiToggleSorting();
  Inv().OnUiToggleSorting();
  Inv().OnUiToggleSorting();  // Power -> Lastest -> Class -> Power
  EXPECT_EQ(Inv().sortingType, SortingType::Power);
  Inv().OnUiToggleCategory();
  // The choice is in the settings right after the toggle, without closing the window.
  EXPECT_EQ(world().settings().GetInt(InventorySort::kCategoryKey), static_cast<int>(CategoryType::Acc));
  EXPECT_EQ(Inv().lbCategory->text, Msg::ACC());

  // Neither number belongs to a sort or category value. The window is closed and opened again so
  // that it has to start from these stored values.
  world().settings().SetInt(InventorySort::kSortKey, 77);
  world().settings().SetInt(InventorySort::kCategoryKey, -4);
  Inv().OnExit();
  Open();
  EXPECT_EQ(Inv().sortingType, SortingType::Power);
  EXPECT_EQ(Inv().category, CategoryType::Weapon);
}

// --- Equipping

TEST_F(InventoryFixture, EquippingBetterWeaponRaisesTheAttackLabel) {
  const int strong = Add(WeaponsFor(1).back()->idataindex);
  Open();
  ASSERT_EQ(Inv().selectedHeroId, U().leaderHero);
  const int hero = Inv().selectedHeroId;
  // Kept to prove that the label really changes, not only that it matches the rule at the end.
  const std::string before = Inv().lbAtk->lbOriginal->text;
  // With nothing selected the slot takes no taps.
  EXPECT_FALSE(Inv().itemIconSmall_weapon->colTrigger->enabled());
  TapItem(strong);
  ASSERT_EQ(Inv().SelectedItemId(), strong);
  // Selecting a weapon arms the weapon slot alone and shows its tab; the accessory slot stays off.
  EXPECT_TRUE(Inv().itemIconSmall_weapon->colTrigger->enabled());
  EXPECT_TRUE(Shown(Inv().itemIconSmall_weapon->goTab));
  EXPECT_FALSE(Inv().itemIconSmall_acc01->colTrigger->enabled());
  TapOn(Inv().itemIconSmall_weapon->gameObject());

  const CharData& ch = U().dicEquipCharacters.at(hero);
  EXPECT_EQ(ch.equipWeaponId, strong);
  EXPECT_EQ(Inv().itemIconSmall_weapon->id, strong);
  // Equipping also clears the selection, which -1 stands for.
  EXPECT_EQ(Inv().SelectedItemId(), -1);
  // The expected attack comes from the same rule the game uses, with the hero's level and
  // accessory included, so the test needs no fixed number.
  const int atk = GameCalc::CalHeroAbility({hero, ch.level, strong, ch.equipAcc1}).atk;
  EXPECT_EQ(Inv().lbAtk->lbOriginal->text, std::to_string(atk));
  EXPECT_NE(Inv().lbAtk->lbOriginal->text, before);
  // The equipped item now wears its hero's face and cannot go on again.
  EXPECT_TRUE(ShownWidget(CellOf(strong)->stFace));
  // Selecting an item that is already worn leaves the slot off.
  TapItem(strong);
  EXPECT_FALSE(Inv().itemIconSmall_weapon->colTrigger->enabled());
}

TEST_F(InventoryFixture, SlotsTakeOnlyEquippableItems) {
  const int hero = U().leaderHero;
  const int acc = Add(FirstAcc()->idataindex);
  const int foreign = Add(WeaponNotFor(hero)->idataindex);
  const int own = Add(WeaponsFor(hero).front()->idataindex);
  // Read before anything is tapped: it serves as the equipped case in the table and as the value
  // that must be unchanged at the end.
  const int worn = U().dicEquipCharacters.at(hero).equipWeaponId;
  Open();
  struct Case {
    const char* what;
    int item;
    bool weaponSlot, accSlot;
  } cases[] = {
      {"an accessory", acc, false, true},
      {"another hero's weapon", foreign, false, false},
      {"the hero's own kind of weapon", own, true, false},
      {"an equipped weapon", worn, false, false},
  };
  for (const Case& c : cases) {
    // Clears the selection left by the previous case, so each tap starts from the same state.
    Inv().UpdateDisplay();  // nothing selected
    TapItem(c.item);
    EXPECT_EQ(Inv().itemIconSmall_weapon->colTrigger->enabled(), c.weaponSlot) << c.what;
    EXPECT_EQ(Inv().itemIconSmall_acc01->colTrigger->enabled(), c.accSlot) << c.what;
  }
  // The filter dims what the hero cannot hold.
  EXPECT_TRUE(Shown(CellOf(foreign)->goFilter));
  EXPECT_FALSE(Shown(CellOf(own)->goFilter));
  // A tap on a slot that cannot take the item changes nothing.
  Inv().UpdateDisplay();
  TapItem(foreign);
  // The slot's trigger is off for this item, so a real tap would not arrive. Calling the handler
  // directly shows that it refuses the item by itself.
  Inv().itemIconSmall_weapon->OnHit();
  EXPECT_EQ(U().dicEquipCharacters.at(hero).equipWeaponId, worn);
}

TEST_F(InventoryFixture, AnAccessoryGoesOnItsSlotAndShowsItsWholeDescription) {
  const int acc = Add(FirstAcc()->idataindex);
  Open();
  TapItem(acc);
  // An accessory shows its table description unchanged, while a weapon's text has its attack
  // worked in.
  EXPECT_EQ(Inv().lbBottomDesc->text, FirstAcc()->sdescription());
  TapOn(Inv().itemIconSmall_acc01->gameObject());
  EXPECT_EQ(U().dicEquipCharacters.at(Inv().selectedHeroId).equipAcc1, acc);
  EXPECT_EQ(Inv().itemIconSmall_acc01->id, acc);
}

// --- Selection and the bottom text

TEST_F(InventoryFixture, TappingTheSelectedCellAgainDeselectsIt) {
  const ItemArms* row = WeaponsFor(1).front();
  const int w = Add(row->idataindex);
  Open();
  TapItem(w);
  EXPECT_TRUE(Shown(CellOf(w)->goSelect));
  const std::string& desc = row->sdescription();
  const size_t mark = desc.find("#1");
  const std::string stat = std::to_string(row->iatt);
  // With a #1 mark the text is cut there and the attack put in its place, so anything after the
  // mark is dropped: "Power #1 up" with attack 40 reads "Power 40". Without a mark the attack
  // follows on a line of its own.
  EXPECT_EQ(Inv().lbBottomDesc->text, mark == std::string::npos ? desc + "\n" + Util::Format(Msg::ATK_X(), {stat})
                                                                 : desc.substr(0, mark) + stat);
  // The second tap on the same cell clears both the mark and the bottom text.
  TapItem(w);
  EXPECT_FALSE(Shown(CellOf(w)->goSelect));
  EXPECT_EQ(Inv().lbBottomDesc->text, "");
}

// --- Heroes

TEST_F(InventoryFixture, TheSelectedOrALockedHeroIgnoresATap) {
  // Removed before opening, so the window draws this hero as locked from the start.
  U().dicEquipCharacters.erase(6);  // hero 6 not in the party
  Open();
  const int first = Inv().selectedHeroId;
  ItemInventoryIcon* locked = nullptr;
  ItemInventoryIcon* other = nullptr;
  // Finds the locked hero and one that is neither locked nor selected; when several qualify, the
  // last one is kept.
  for (auto& icon : Inv().itemInventoryIcons) {
    if (icon->heroId == 6) locked = icon.get();
    if (icon->heroId != 6 && icon->heroId != first) other = icon.get();
  }
  ASSERT_TRUE(locked && other);
  // Every hero of the default table has an icon, including those not in the party.
  EXPECT_EQ(Inv().itemInventoryIcons.size(), ItemDic::dicHeroDefault().Count());
  EXPECT_TRUE(Shown(locked->goLock));
  EXPECT_TRUE(ShownWidget(locked->lbCashCost));
  // The locked hero is tapped first, while the first hero is still selected, so a wrong switch
  // would show.
  TapOn(locked->gameObject());
  EXPECT_EQ(Inv().selectedHeroId, first);
  TapOn(other->gameObject());
  EXPECT_EQ(Inv().selectedHeroId, other->heroId);
  EXPECT_TRUE(Shown(other->goSelectMark));
  EXPECT_EQ(Inv().lbName->text, ItemDic::dicHeroDefault().Get(other->heroId).scharactername);
}

TEST_F(InventoryFixture, TheExperienceGaugeFillsByWhatTheLevelUpNeeds) {
  CharData& ch = U().dicEquipCharacters.at(U().leaderHero);
  ch.level = 3;
  const int need = ItemHero::GetExpMax(3);
  // Above 1, the half below is not zero and the gauge has a partial value to show.
  ASSERT_GT(need, 1);
  ch.exp = need / 2;
  Open();
  // The division must be done in floats. If 25 points are needed, half is 12 in whole numbers and
  // the gauge stands at 12/25, or 0.48.
  EXPECT_NEAR(Inv().stExpGauge->fillAmount, float(need / 2) / float(need), 1e-6);
  EXPECT_EQ(Inv().lbExp->text, Util::IntToCost(need / 2) + "/" + Util::IntToCost(need));
  EXPECT_EQ(Inv().lbLevel->text, "LV.3");
  // Exactly the needed amount fills the gauge completely; UpdateInfo redraws it without reopening
  // the window.
  ch.exp = need;
  Inv().UpdateInfo(false);
  EXPECT_FLOAT_EQ(Inv().stExpGauge->fillAmount, 1.0f);
}

// --- Selling

TEST_F(InventoryFixture, SellingMarkedItemsAddsGoldAndSkipsEquippedOnes) {
  const ItemArms* a = WeaponsFor(1).front();
  const ItemAcc* b = FirstAcc();
  const int first = Add(a->idataindex);
  const int second = Add(b->idataindex);
  const int worn = U().dicEquipCharacters.at(U().leaderHero).equipWeaponId;
  // A known starting amount, so the gain can be checked exactly.
  U().gold(100);
  Open();
  TapItem(first);  // selected before sell mode: marked at once
  // The first press of the sell button enters sell mode; a later press sells what is marked.
  TapOn(world().Find("UI Root/Screens/UiInventory/BtnSell")->transform().gameObject());
  ASSERT_TRUE(Inv().sellMode);
  EXPECT_TRUE(Shown(Inv().goSellMode));
  EXPECT_EQ(Inv().sellItems, std::vector<int>{first});
  // Slots are off in sell mode, even with a weapon marked that the hero could equip.
  EXPECT_FALSE(Inv().itemIconSmall_weapon->colTrigger->enabled());
  TapItem(second);
  // The list below still holds two ids, in the order in which they were marked.
  TapItem(worn);  // equipped: cannot be marked, dimmed
  EXPECT_EQ(Inv().sellItems, (std::vector<int>{first, second}));
  EXPECT_TRUE(Shown(CellOf(worn)->goFilter));
  EXPECT_TRUE(Shown(CellOf(second)->goSelectSell));
  // The price is the sum of both table prices. With prices of 30 and 50 the text names 2 items and
  // 80 gold, and the player ends with 180.
  const int price = a->isell + b->isell;
  EXPECT_EQ(Inv().lbBottomDesc->text, Util::Format(Msg::ITEM_SELL_DESC(), {"2", Util::IntToCost(price)}));

  Inv().OnBtnSell();
  EXPECT_EQ(U().gold(), 100 + price);
  EXPECT_FALSE(U().dicHasItem.contains(first));
  EXPECT_FALSE(U().dicHasItem.contains(second));
  EXPECT_TRUE(U().dicHasItem.contains(worn));
  EXPECT_FALSE(Inv().sellMode);
  EXPECT_FALSE(Shown(Inv().goSellMode));
  EXPECT_EQ(CellOf(first), nullptr);  // cells were given the remaining items

  // Selling with nothing marked just leaves sell mode.
  Inv().OnBtnSell();
  // The press before this one entered sell mode again; this one confirms an empty list, so no gold
  // is added.
  Inv().OnBtnSell();
  EXPECT_FALSE(Inv().sellMode);
  EXPECT_EQ(U().gold(), 100 + price);
}

// --- Bag cells

TEST_F(InventoryFixture, StaleIdsDrawEmptyAndTheGridGrowsForEveryOwnedItem) {
  Open();
  const int w = Add(WeaponsFor(1).front()->idataindex);
  // The item was added with the window already open, so the grid is refreshed before its cell is
  // looked up.
  Inv().UpdateItem();
  ItemIcon* cell = CellOf(w);
  ASSERT_TRUE(cell);
  UserData::RevItem(w);  // gone behind the window's back
  // Only this cell is redrawn, so it still holds the id of the removed item and has to notice by
  // itself that nothing is owned under it.
  cell->UpdateDisplay(Inv().category, Inv().sortingType);
  EXPECT_TRUE(cell->IsEmpty());
  EXPECT_FALSE(ShownWidget(cell->stIcon));
  EXPECT_FALSE(Shown(cell->goStar));
  // The cell's object is named after its sort key, and a missing item has the same key as an empty
  // cell.
  EXPECT_EQ(cell->gameObject().name(), "z_z");

  // More items than the bag holds (rewards can overfill it): every one gets a cell.
  const int capacity = U().GetBagSize();
  while (static_cast<int>(U().dicHasItem.size()) < capacity + 3) Add(FirstAcc()->idataindex);
  Inv().UpdateItem();
  EXPECT_EQ(Inv().listItemIcons.size(), U().dicHasItem.size());
  for (const auto& [id, item] : U().dicHasItem) EXPECT_TRUE(CellOf(id)) << id;
}

TEST_F(InventoryFixture, BuyingThe200thCellRemovesTheExtensionCells) {
  // Capacity is the sum of both sizes, so subtracting the extension part makes the total exactly
  // 195.
  U().bagSize = 195 - U().bagExtendsSize;
  U().cash(10);
  Open();
  ASSERT_EQ(Inv().plusBagItems.size(), 5u);
  EXPECT_EQ(Inv().listItemIcons.size(), 195u);
  // Held as a Ref so that it turns false when the cell is destroyed; a plain pointer could not
  // tell.
  eng::Ref<LeafPlusBag> leaf = Inv().plusBagItems.front();
  leaf->OnUi_PlusBag();  // below the visible rows
  UiMsg* ask = UiMsg::Find(*Inv().myPanel);
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->msg(), Util::Format(Msg::DO_YOU_WANT_INCRASE_BAG_SIZE(), {"3"}));
  // The question has to finish appearing before it is answered, since input is blocked until then.
  ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  ask->OnUiYes();
  // The purchase does not finish within the Yes call, so both the new size and the end of the
  // block are awaited.
  ASSERT_TRUE(Until([this] { return U().GetBagSize() == 200 && !UiSystem::IsUiBlock(); }));
  // Three cash were asked for and paid, leaving 7 of 10.
  EXPECT_EQ(U().cash(), 7);
  EXPECT_TRUE(Inv().plusBagItems.empty());
  // A frame has to pass before the removed cell's Ref is checked.
  host.StepFrame();
  EXPECT_FALSE(leaf);  // destroyed, not just hidden
  EXPECT_EQ(Inv().listItemIcons.size(), 200u);
  EXPECT_TRUE(UiToast::ins->gameObject().activeSelf());
  EXPECT_EQ(UiToast::ins->lbMsg->text, Msg::PURCHASE_COMPLETE);
  // Reopening keeps them gone.
  Inv().OnExit();
  Open();
  EXPECT_TRUE(Inv().plusBagItems.empty());
}

TEST_F(InventoryFixture, TheCapacityStopsAt200) {
  // Starts two below the top, so the purchase ends at 200 and still costs the full 3 cash.
  U().bagSize = 198 - U().bagExtendsSize;
  U().cash(10);
  EXPECT_TRUE(GameSystem::ins->IncreaseBag().isSuccess());
  EXPECT_EQ(U().GetBagSize(), 200);
  // At the top the call is refused with Bag_Full and takes nothing, so the cash stays at 7.
  EXPECT_EQ(GameSystem::ins->IncreaseBag().detail, Result::Bag_Full);
  EXPECT_EQ(U().cash(), 7);
  EXPECT_EQ(U().bagSize + U().bagExtendsSize, 200);  // stored at the top size, not past it
}

TEST_F(InventoryFixture, ARefusedExtensionShowsTheMessageThenTheShop) {
  U().cash(0);
  Open();
  Inv().plusBagItems.front()->OnUi_PlusBag();
  UiMsg* ask = UiMsg::Find(*Inv().myPanel);
  ASSERT_TRUE(ask);
  ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  ask->OnUiYes();
  // The question and the refusal are both found as UiMsg. The single-button Yes type tells them
  // apart, so this waits until the refusal has replaced the question.
  ASSERT_TRUE(Until([this] {
    UiMsg* m = UiMsg::Find(*Inv().myPanel);
    return m && m->popupType() == PopupType::Yes && !UiSystem::IsUiBlock();
  }));
  UiMsg* refusal = UiMsg::Find(*Inv().myPanel);
  EXPECT_EQ(refusal->msg(), ResultToMsg::GetMsg(Result::NoCash));
  EXPECT_EQ(hooks->shopOpens, 0);  // not before the message is closed
  refusal->OnUiYes();
  ASSERT_TRUE(Until([this] { return hooks->shopOpens == 1; }));
  EXPECT_EQ(U().GetBagSize(), U().bagSize + U().bagExtendsSize);
  // Any answer of the shop closes it.
  ASSERT_TRUE(hooks->onSelect && hooks->onBuy);
  // The test answers for the shop. Even Cancel leads to CloseShop, which the hooks count.
  hooks->onSelect(Result::Cancel);
  EXPECT_EQ(hooks->shopCloses, 1);
}

// The lobby's own hooks: the refused extension's OK opens the cash shop.
TEST_F(InventoryFixture, ARefusedExtensionOpensTheCashShop) {
  // Replaces the recording hooks, so the request reaches the real shop window.
  GameSystem::ins->SetHooks(std::make_shared<LobbyRulesHooks>());
  U().cash(0);
  Open();
  Inv().plusBagItems.front()->OnUi_PlusBag();
  // The same path as with the recorded hooks: answer the question, wait for the refusal, then
  // close it.
  ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  UiMsg::Find(*Inv().myPanel)->OnUiYes();
  ASSERT_TRUE(Until([this] {
    UiMsg* m = UiMsg::Find(*Inv().myPanel);
    return m && m->popupType() == PopupType::Yes && !UiSystem::IsUiBlock();
  }));
  UiMsg::Find(*Inv().myPanel)->OnUiYes();
  ASSERT_TRUE(Until([] { return UiCashShap::ins->state() == UiBase::UiState::Opend; }));
  // Its close answer goes back through the rules service, which closes it.
  UiCashShap::ins->OnTryClose();
  ASSERT_TRUE(Until([] { return !UiCashShap::ins->isOpen(); }));
}

TEST_F(InventoryFixture, TheRulesServiceOpensTheInventoryThroughTheLobby) {
  // The real hooks are needed here, because the rules service reaches the lobby through them.
  GameSystem::ins->SetHooks(std::make_shared<LobbyRulesHooks>());
  GameSystem::ins->OpenInventory();
  EXPECT_TRUE(Inv().isOpen());
  EXPECT_TRUE(InState(MainManager::State::Inventory));
  // Opening the inventory also closes the main menu window.
  EXPECT_FALSE(UiMain::ins->isOpen());
}

TEST_F(InventoryFixture, TheBackKeyAndTheCloseButtonReturnToTheMenu) {
  Open();
  host.input().InjectKeyPress(eng::Key::Escape);
  // The lobby state is polled because the key press takes effect only as frames are stepped.
  ASSERT_TRUE(Until([] { return InState(MainManager::State::Main); }));
  EXPECT_FALSE(Inv().isOpen());
  EXPECT_TRUE(UiMain::ins->isOpen());
  // Opened again so that the button is tested from the same state as the key.
  Open();
  TapOn(*world().Find("UI Root/Screens/UiInventory/BtnClose"));
  ASSERT_TRUE(Until([] { return InState(MainManager::State::Main); }));
  EXPECT_FALSE(Inv().isOpen());
}

}  // namespace
}  // namespace game::test
