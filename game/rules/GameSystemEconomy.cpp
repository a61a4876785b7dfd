// The item economy of the rules service: draws, upgrade and mix, bag and selling.
#include "engine/log/Log.h"
#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/rules/GameUtil.h"

#include <algorithm>

namespace game {

namespace {

UserData& U() { return *UserData::data; }

// Also false when no player record exists, so it can be asked before U() is used.
bool Owned(int itemId) { return UserData::data && UserData::data->dicHasItem.contains(itemId); }

// Gives each row the same chance and returns its item index, or -1 for an empty list without
// drawing a number.
template <class Row>
int PickIndex(const std::vector<const Row*>& rows, RulesRandom& random) {
  if (rows.empty()) return -1;
  return rows[static_cast<size_t>(random.Range(0, static_cast<int>(rows.size())))]->idataindex;
}

}  // namespace

// Makes no check for bag room and does not save. Callers that need either do it themselves, as
// GambleA does around its draw.
int GameSystem::AddNewItem(int newItemIdx) {
  UserData& u = U();
  int id = u.NextId();
  u.dicHasItem.try_emplace(id, Item(id, newItemIdx, 0));
  return id;
}

// Returns a table index, not an owned item; AddNewItem turns it into one. The result is -1 both
// for a kind that cannot be drawn and for a class with no rows, and only the latter is logged.
int GameSystem::GetItemIdxRandom(int itemClass, ItemType itemType) {
  int index = -1;
  switch (itemType) {
    case ItemType::Weapon: index = PickIndex(ItemArms::GetAllItemByClass(itemClass), *random_); break;
    case ItemType::Armor: index = PickIndex(ItemArmor::GetAllItemByClass(itemClass), *random_); break;
    case ItemType::Acc: index = PickIndex(ItemAcc::GetAllItemByClass(itemClass), *random_); break;
    default: return -1;
  }
  if (index == -1) eng::LogError("item tables have no row of kind {} and class {}", static_cast<int>(itemType), itemClass);
  return index;
}

// --- Weapon draw -----------------------------------------------------------------

int GameSystem::GambleCount(GambleType gambleType) {
  switch (gambleType) {
    case GambleType::Weapon1:
    case GambleType::Armor1: return 1;
    case GambleType::Weapon5:
    case GambleType::Armor5: return 5;
    // Zero marks a type that is no draw; CheckEmptyBag turns it into a refusal.
    default: return 0;
  }
}

// A missing row, an unknown gamble or an unknown type all give 0, so a price of 0 does not prove
// that the draw exists. CheckEnoughMoney and CheckEmptyBag refuse the unknown cases.
int GameSystem::GetCost(int gambleIdx, GambleType gambleType) {
  const ItemGacha* row = ItemDic::dicGacha().Find(gambleIdx);
  if (!row) return 0;
  if (gambleIdx == Const::INDEX_GAMBLE_CASH) {
    switch (gambleType) {
      case GambleType::Weapon1: return row->iarmscash;
      case GambleType::Weapon5: return row->iarmscash5;
      case GambleType::Armor1: return row->iarmorash;
      case GambleType::Armor5: return row->iarmorash5;
      default: return 0;
    }
  }
  if (gambleIdx == Const::INDEX_GAMBLE_GOLD) {
    switch (gambleType) {
      case GambleType::Weapon1: return row->iarmsgold;
      case GambleType::Weapon5: return row->iarmsgold5;
      case GambleType::Armor1: return row->iarmorgold;
      case GambleType::Armor5: return row->iarmorgold5;
      default: return 0;
    }
  }
  return 0;
}

ResultBox GameSystem::CheckEnoughMoney(int gambleIdx, GambleType gambleType) const {
  ResultBox box;
  box.SetSuccess(Result::Null);
  int price = GetCost(gambleIdx, gambleType);
  if (gambleIdx == Const::INDEX_GAMBLE_CASH) {
    if (U().cash() < price) box.SetFail(Result::NoCash);
  } else if (gambleIdx == Const::INDEX_GAMBLE_GOLD) {
    if (U().gold() < price) box.SetFail(Result::NoGold);
  } else {
    // Neither currency applies to this gamble, so it is refused here before a price of 0 could
    // pass as affordable.
    box.SetFail(Result::Null);
  }
  return box;
}

ResultBox GameSystem::CheckEmptyBag(GambleType gambleType) const {
  ResultBox box;
  box.SetSuccess(Result::Null);
  int need = GambleCount(gambleType);
  if (need == 0)
    box.SetFail(Result::Null);
  else if (U().GetEmptySizeOfBag() < need)
    box.SetFail(Result::NoEmptyBag);
  return box;
}

void GameSystem::SpendMoney(int gambleIdx, GambleType gambleType) {
  int price = GetCost(gambleIdx, gambleType);
  // Also keeps a negative table price from adding money.
  if (price <= 0) return;
  if (gambleIdx == Const::INDEX_GAMBLE_GOLD)
    U().gold(U().gold() - price);
  else if (gambleIdx == Const::INDEX_GAMBLE_CASH)
    U().cash(U().cash() - price);
}

// Checks money, then room, and only then pays and draws. The new ids go into a local list first,
// so the caller's list grows only when the whole draw succeeded.
ResultBox GameSystem::GambleA(int gambleIdx, GambleType gambleType, std::vector<int>* listNewItems) {
  ResultBox money = CheckEnoughMoney(gambleIdx, gambleType);
  if (money.isFail()) return money;
  ResultBox bag = CheckEmptyBag(gambleType);
  if (bag.isFail()) return bag;
  // Taken before payment because the failure path writes both balances back.
  const int gold = U().gold(), cash = U().cash();
  SpendMoney(gambleIdx, gambleType);
  std::vector<int> drawn;
  ResultBox box = NewItemByGacha(gambleIdx, gambleType, &drawn);
  // NewItemByGacha leaves out a draw that found no row, so a short list is the sign of failure:
  // four ids from a draw of five undoes all four.
  if (static_cast<int>(drawn.size()) < GambleCount(gambleType)) {
    // The tables had no row for a drawn kind and class: nothing is kept and the price comes back.
    for (int id : drawn) UserData::RevItem(id);
    U().gold(gold);
    U().cash(cash);
    box.SetFail(Result::Gacha_Fail);
    return box;
  }
  if (listNewItems) listNewItems->insert(listNewItems->end(), drawn.begin(), drawn.end());
  Save();
  return box;
}

// Each round draws a class, then the accessory chance, then a row, in that order. A scripted
// generator has to supply two Value results and one Range result per item.
ResultBox GameSystem::NewItemByGacha(int gambleIdx, GambleType gambleType, std::vector<int>* listNewItems) {
  std::vector<int> scratch;
  std::vector<int>& out = listNewItems ? *listNewItems : scratch;
  ResultBox box;
  box.SetSuccess(Result::Gacha_Success);
  bool weapons = gambleType == GambleType::Weapon1 || gambleType == GambleType::Weapon5;
  for (int i = 0, n = GambleCount(gambleType); i < n; ++i) {
    int itemClass = GachaClass(gambleIdx);
    ItemType kind = weapons ? ItemType::Weapon : ItemType::Armor;
    if (GachaAcc(gambleIdx)) {
      // The box still counts as a success; the detail only tells that an accessory replaced the
      // requested kind. Later rounds do not reset it, so one accessory among five marks the whole
      // draw.
      box.SetSuccess(Result::Gacha_Fail);
      kind = ItemType::Acc;
    }
    int index = GetItemIdxRandom(itemClass, kind);
    if (index != -1) out.push_back(AddNewItem(index));
  }
  return box;
}

// Walks the running sum of the class weights and takes the first class whose sum reaches the drawn
// value. With weights 0.5, 0.3, 0, 0.15 and 0.05, a draw of 0.6 passes 0.5, stops at 0.8 and gives
// class 2.
int GameSystem::GachaClass(int gambleIdx) {
  const ItemGacha& row = ItemDic::dicGacha().Get(gambleIdx);
  float v = random_->Value();
  const float weights[] = {row.pclass1, row.pclass2, row.pclass3, row.pclass4, row.pclass5};
  float sum = 0.0f;
  for (int c = 1; c <= 5; ++c) {
    float w = weights[c - 1];
    // Without this skip, a draw of exactly 0 would pick a leading class whose weight is 0.
    if (w == 0.0f) continue;
    sum += w;
    if (v <= sum) return c;
  }
  // Reached when the weights, by their values or by rounding, add up to less than the draw.
  return 1;
}

bool GameSystem::GachaAcc(int gambleIdx) {
  return random_->Value() <= ItemDic::dicGacha().Get(gambleIdx).paccessaryrate;
}

// --- Anvil ---------------------------------------------------------------------------

int GameSystem::CalcClassPlus(const std::vector<int>& _itemIds) {
  // The sum is the key into the mix table: classes 2 and 3 use row 5. The at() calls throw for
  // fewer than two ids, which is why the routines check the size first.
  return GameUtil::GetItemClassById(_itemIds.at(0)) + GameUtil::GetItemClassById(_itemIds.at(1));
}

int GameSystem::GetMixOrUpgradeCost(const std::vector<int>& _itemIds) {
  const ItemMix* row = ItemDic::dicItemMix().Find(CalcClassPlus(_itemIds));
  // A class sum without a row costs nothing.
  return row ? row->iarmororcost : 0;
}

int GameSystem::WhoIsUpgradeTarget(const std::vector<int>& itemIds) {
  // The second item is the target only when the comparison is strictly positive; a tie keeps the
  // first, so selection order matters between equals.
  return GameUtil::CompareItemClass(itemIds.at(1), itemIds.at(0)) > 0 ? itemIds[1] : itemIds[0];
}

int GameSystem::WhoIsUpgradeStuff(const std::vector<int>& itemIds) {
  // The one that is not the target. If both ids are equal it returns that same id, which
  // UpgradeItemRoutine then rejects.
  return WhoIsUpgradeTarget(itemIds) == itemIds.at(0) ? itemIds.at(1) : itemIds.at(0);
}

// All refusals come before the first change, so a failed call leaves the record as it was and
// reports item id -1. The callback runs before this returns, after the save on success.
void GameSystem::UpgradeItemRoutine(std::vector<int> _itemIds, const OnUpgradeOrMix& _onResultUpgradeOrMix) {
  if (!_onResultUpgradeOrMix) {
    eng::LogError("UpgradeItemRoutine needs a result callback; nothing upgraded");
    return;
  }
  ResultBox box;
  auto fail = [&](Result why) {
    box.SetFail(why);
    _onResultUpgradeOrMix(box, -1);
  };
  if (_itemIds.size() < 2 || _itemIds[0] == -1 || _itemIds[1] == -1) return fail(Result::Bad_ItemCode);
  int target = WhoIsUpgradeTarget(_itemIds);
  int stuff = WhoIsUpgradeStuff(_itemIds);
  // The stuff is consumed: it may be neither the target itself nor worn by a hero,
  // whatever the screen allowed.
  if (target == stuff || !Owned(target) || !Owned(stuff)) return fail(Result::Bad_ItemCode);
  // Only the consumed item must be unworn; the target may stay equipped while it is upgraded.
  if (U().IsEquipItemA(stuff)) return fail(Result::Fail_Mix_EquipItem);
  if (GameUtil::IsMaxUpgrade(target)) return fail(Result::Fail_Upgrade_TargetMax);
  int cost = GetMixOrUpgradeCost(_itemIds);
  if (U().gold() < cost) return fail(Result::NoGold);

  U().gold(U().gold() - cost);
  // Has to run before the stuff is removed, because it reads the classes of both items by id to
  // find the mix row.
  Result detail = UpgradeItem(_itemIds, target);
  UserData::RevItem(stuff);
  Save();
  box.SetSuccess(detail);
  _onResultUpgradeOrMix(box, target);
}

// Once the checks have passed an upgrade does not fail: the draw only decides which of two
// increments is added. With pprobability1 at 0.8, a draw of 0.8 adds the first and 0.81 the
// second. Increments pile up in increaseAbility over successive upgrades.
Result GameSystem::UpgradeItem(const std::vector<int>& _itemIds, int _itemIdTarget) {
  const ItemMix& row = ItemDic::dicItemMix().Get(CalcClassPlus(_itemIds));
  float v = random_->Value();
  Item& target = U().GetItem(_itemIdTarget);
  target.upgrade += 1;
  if (v <= row.pprobability1) {
    target.increaseAbility += row.pfincreasevalue1;
    return Result::Upgrade_Success;
  }
  target.increaseAbility += row.pfincreasevalue2;
  return Result::Upgrade_BigSuccess;
}

void GameSystem::MixItemRoutine(std::vector<int> itemIds, const OnUpgradeOrMix& onResultUpgradeOrMix) {
  if (!onResultUpgradeOrMix) {
    eng::LogError("MixItemRoutine needs a result callback; nothing mixed");
    return;
  }
  ResultBox box;
  auto fail = [&](Result why) {
    box.SetFail(why);
    onResultUpgradeOrMix(box, -1);
  };
  if (itemIds.size() < 2 || itemIds[0] == -1 || itemIds[1] == -1) return fail(Result::Bad_ItemCode);
  // Both items are consumed, so they must be two different owned items.
  if (itemIds[0] == itemIds[1] || !Owned(itemIds[0]) || !Owned(itemIds[1])) return fail(Result::Bad_ItemCode);
  if (U().IsEquipItemA(itemIds[0]) || U().IsEquipItemA(itemIds[1])) return fail(Result::Fail_Mix_EquipItem);
  if (GameUtil::IsMaxClass(itemIds[0]) || GameUtil::IsMaxClass(itemIds[1])) return fail(Result::Fail_Mix_Class5);
  int cost = GetMixOrUpgradeCost(itemIds);
  if (U().gold() < cost) return fail(Result::NoGold);

  U().gold(U().gold() - cost);
  // Read now because NewItemByMix removes the item, and the class is needed afterwards to judge
  // the result.
  int firstClass = GameUtil::GetItemClassById(itemIds[0]);
  int newId = NewItemByMix(itemIds);
  if (newId == -1) {
    // The tables have no item to make: the two items stay and the gold comes back.
    U().gold(U().gold() + cost);
    return fail(Result::Gacha_Fail);
  }
  Save();
  // Staying in the same class is still a finished mix with a new item, so Upgrade_Fail travels as
  // the detail of a success. From class 2, a class 3 result is Upgrade_BigSuccess and a class 2
  // result Upgrade_Fail.
  box.SetSuccess(GameUtil::GetItemClassById(newId) > firstClass ? Result::Upgrade_BigSuccess : Result::Upgrade_Fail);
  onResultUpgradeOrMix(box, newId);
}

// The first item alone sets the kind and the starting class of the result. A draw up to pmixfail
// keeps the class, a higher one raises it by one, capped at the top class.
int GameSystem::NewItemByMix(const std::vector<int>& itemIds) {
  ItemType kind = GameUtil::GetItemTypeById(itemIds.at(0));
  int c = GameUtil::GetItemClassById(itemIds[0]);
  const ItemMix& row = ItemDic::dicItemMix().Get(c);
  float v = random_->Value();
  int newClass = v <= row.pmixfail ? c : std::min(c + 1, Const::MAX_ITEM_CLASS);
  int index = GetItemIdxRandom(newClass, kind);
  // Leaves before either item is removed, so the caller only has to give the gold back.
  if (index == -1) return -1;
  UserData::RevItem(itemIds[0]);
  UserData::RevItem(itemIds.at(1));
  return AddNewItem(index);
}

// --- Bag -------------------------------------------------------------------------------

ResultBox GameSystem::IncreaseBag(const OnBox& onFinish) {
  ResultBox box;
  box.SetSuccess(Result::Success);
  UserData& u = U();
  if (u.cash() < Const::BAG_BUY_CASH) {
    box.SetFail(Result::NoCash);
  } else if (u.GetBagSize() >= Const::BAG_MAX_SIZE) {
    box.SetFail(Result::Bag_Full);
  } else {
    u.cash(u.cash() - Const::BAG_BUY_CASH);
    // The last purchase fills the bag up to its top size and no further.
    u.bagExtendsSize += std::min(Const::BAG_INCREASE_SIZE, Const::BAG_MAX_SIZE - u.GetBagSize());
    Save();
  }
  if (onFinish) onFinish(box);
  return box;
}

void GameSystem::SellItems(const std::vector<int>& sellItemIds, const std::function<void(Result)>& onFinish) {
  UserData& u = U();
  int sum = 0;
  for (int id : sellItemIds) {
    // Items not owned or worn by a hero are passed over without an error. An id listed twice is
    // paid once, since it is no longer owned the second time.
    if (!Owned(id) || u.IsEquipItemA(id)) continue;
    // The price must be read before the removal, as the table index is found through the owned
    // item.
    sum += ItemDic::dicItemsA().Get(u.GetIdxById(id)).isell;
    UserData::RevItem(id);
  }
  u.gold(u.gold() + sum);
  // Success is reported even when every id was skipped and the sum is 0.
  if (onFinish) onFinish(Result::Success);
}

}  // namespace game
