/*
 * Checks the rules that spend or earn gold and cash: draws, upgrades, mixes, bag growth and
 * selling. Each test starts from the fixture's fresh record and small tables, makes owned items
 * with Give and lists the chance values the rules will ask for. Answers come back as a ResultBox
 * or through a callback, and are compared together with the purse, the owned items and the number
 * of saves. Scripted values are used up in the order of the requests, so a rule that asks in
 * another order, or once more, changes the outcome here.
 */
#include "tests/game/rules/RulesFixture.h"

#include "game/rules/GameCalc.h"
#include "game/rules/GameUtil.h"

namespace game::test {
namespace {

// Adds to the rules fixture a place to catch the answer of an upgrade or a mix, and one check
// shared by the refusal tables.
class Economy : public RulesTest {
 protected:
  ResultBox upgraded;
  int upgradedId = 0;
  // The callback writes into the fixture, and the tests read the two fields right after the call,
  // so the routines have to answer before they return.
  GameSystem::OnUpgradeOrMix Capture() {
    return [this](const ResultBox& box, int id) {
      upgraded = box;
      upgradedId = id;
    };
  }

  struct Refusal {
    const char* name;
    std::vector<int> ids;
    int gold;
    Result expected;
  };
  // Each case is refused with its code and changes nothing.
  void ExpectRefused(bool mix, const std::vector<Refusal>& cases) {
    // Read once before the loop, so a single save in any of the cases shows at the end.
    int saves = hooks->saves;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      // Gold is set again for each case, so a case can be short by exactly one coin while the
      // others have plenty.
      u().gold(c.gold);
      size_t owned = u().dicHasItem.size();
      if (mix)
        rules().MixItemRoutine(c.ids, Capture());
      else
        rules().UpgradeItemRoutine(c.ids, Capture());
      EXPECT_TRUE(upgraded.isFail());
      EXPECT_EQ(upgraded.detail, c.expected);
      EXPECT_EQ(upgradedId, -1);
      EXPECT_EQ(u().gold(), c.gold);
      EXPECT_EQ(u().dicHasItem.size(), owned);
    }
    EXPECT_EQ(hooks->saves, saves);
  }
};

TEST_F(Economy, DrawClassFollowsTheWeights) {
  // Weights 0.5, 0.3, 0.2, 0, 0.
  const std::pair<float, int> cases[] = {{0.0f, 1}, {0.5f, 1}, {0.51f, 2}, {0.8f, 2}, {0.81f, 3}, {1.0f, 3}};
  // The class is the first whose running sum reaches the value. The sums are 0.5, 0.8 and 1.0, so
  // 0.5 is still class 1, 0.51 is class 2 and 0.81 is class 3. A value on a border belongs to the
  // lower class.
  for (auto [v, expected] : cases) {
    random->values = {v};
    EXPECT_EQ(rules().GachaClass(99072001), expected) << v;
  }
  ItemTables t = SmallTables();
  auto zero = std::make_shared<ItemGacha>();
  zero->idataindex = 99072001;
  // The draw table is replaced whole, so that the key leads to the row without weights and not to
  // the one from SmallTables.
  t.dicGacha = RowDic<ItemGacha>("smithgacha");
  t.dicGacha.Add(99072001, zero);
  ItemDic::Install(std::move(t));
  random->values = {0.7f};
  EXPECT_EQ(rules().GachaClass(99072001), 1);  // all weights 0
}

TEST_F(Economy, FiveWeaponDrawWithAnAccessoryTurn) {
  u().cash(200);
  // Each item: class draw, accessory test, pick. The third turns into an accessory.
  random->values = {0.1f, 0.9f, 0.6f, 0.9f, 0.9f, 0.01f, 0.3f, 0.9f, 0.7f, 0.9f};
  // The picks choose between the two variants of a class: 0 gives variant 1 and 1 gives variant 2.
  // Item two draws 0.6, which is class 2, and picks 1, so it is WeaponIdx(2, 2). Item three draws
  // 0.9 for class 3, and its 0.01 is below the accessory rate of 0.05, so it becomes AccIdx(3).
  random->picks = {0, 1, 0, 1, 0};
  std::vector<int> made;
  ResultBox box = rules().GambleA(99072001, GambleType::Weapon5, &made);
  EXPECT_TRUE(box.isSuccess());
  EXPECT_EQ(box.detail, Result::Gacha_Fail);  // an accessory came out; every item is kept
  // The loop below indexes five ids, so a shorter list has to end the test here.
  ASSERT_EQ(made.size(), 5u);
  const int expected[] = {WeaponIdx(1), WeaponIdx(2, 2), AccIdx(3), WeaponIdx(1, 2), WeaponIdx(2)};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(u().GetItem(made[i]).index, expected[i]) << i;
  // Five at once have their own price of 135, not five times 30.
  EXPECT_EQ(u().cash(), 200 - 135);
  EXPECT_EQ(hooks->saves, 1);
  // Ten values for five items: the rules asked for exactly two per item, and the picks come from
  // Range.
  EXPECT_TRUE(random->values.empty());
}

TEST_F(Economy, DrawRefusalsTakeNothing) {
  // Case one is short of both cash and places and must answer NoCash, so the price is tested
  // before the room. Case three can pay the 5000 asked of nobody else but has 4 places for 5
  // items.
  struct Case {
    const char* name;
    int draw;
    GambleType type;
    int cash, gold, freePlaces;
    Result expected;
  } cases[] = {
      {"too few diamonds even with a full bag", 99072001, GambleType::Weapon1, 29, 0, 0, Result::NoCash},
      {"too little gold", 99072004, GambleType::Armor5, 0, 4499, 5, Result::NoGold},
      {"five items need five places", 99072004, GambleType::Weapon5, 0, 5000, 4, Result::NoEmptyBag},
      {"unknown draw", 12345, GambleType::Weapon1, 100, 100, 5, Result::Null},
      {"unknown type", 99072004, GambleType::Null, 100, 5000, 5, Result::Null},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    u().dicHasItem.clear();
    u().bagSize = 10;
    // With 4 free places this gives 6 items into a bag of 10.
    for (int i = 0; i < 10 - c.freePlaces; ++i) Give(WeaponIdx(1));
    u().cash(c.cash);
    u().gold(c.gold);
    int saves = hooks->saves;
    // No chance values are listed, so a refused draw that still asked for one would fail the test
    // through ScriptedRandom.
    ResultBox box = rules().GambleA(c.draw, c.type);
    EXPECT_TRUE(box.isFail());
    EXPECT_EQ(box.detail, c.expected);
    EXPECT_EQ(u().cash(), c.cash);
    EXPECT_EQ(u().gold(), c.gold);
    EXPECT_EQ(u().dicHasItem.size(), static_cast<size_t>(10 - c.freePlaces));
    EXPECT_EQ(hooks->saves, saves);
  }
}

// A draw that reaches a class with no row of its kind keeps nothing and gives the price back.
TEST_F(Economy, DrawWithNoRowToPickRefunds) {
  ItemTables t = SmallTables();
  // Only the weapon rows of class 2 are left out. The draw row keeps its weight of 0.3 for that
  // class, so a draw can still land there.
  RowDic<ItemArms> weapons("arms");
  for (const auto& [key, row] : t.dicWeaponA)
    if (row->iclass != 2) weapons.Add(key, row);
  t.dicWeaponA = std::move(weapons);
  ItemDic::Install(std::move(t));
  struct Case {
    const char* name;
    int draw;
    GambleType type;
    std::deque<float> values;  // per item: class draw, accessory test
  } cases[] = {
      // Gold weights 0.5, 0.3, 0.2: v 0.6 is class 2, which has no weapon.
      {"one weapon", 99072004, GambleType::Weapon1, {0.6f, 0.9f}},
      {"the third of five", 99072001, GambleType::Weapon5, {0.1f, 0.9f, 0.1f, 0.9f, 0.6f, 0.9f, 0.1f, 0.9f, 0.1f, 0.9f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case pays in gold and the second in cash, so both purses are filled and both are
    // checked afterwards.
    u().cash(500);
    u().gold(5000);
    random->values = c.values;
    const size_t owned = u().dicHasItem.size();
    const int saves = hooks->saves;
    std::vector<int> made;
    ResultBox box = rules().GambleA(c.draw, c.type, &made);
    EXPECT_TRUE(box.isFail());
    EXPECT_EQ(box.detail, Result::Gacha_Fail);
    // In the second case items one and two did have a row, but they are not kept either: five are
    // made together or not at all.
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(u().dicHasItem.size(), owned);
    EXPECT_EQ(u().cash(), 500);
    EXPECT_EQ(u().gold(), 5000);
    EXPECT_EQ(hooks->saves, saves);
  }
}

TEST_F(Economy, UpgradeTargetsTheHigherClass) {
  u().gold(10000);
  int low = Give(WeaponIdx(2));
  int high = Give(WeaponIdx(3));
  // The row's probability is 0.85. A value up to and including it adds 0.08, and anything above it
  // is the big success that adds 0.16.
  struct Case {
    const char* name;
    float v;
    Result detail;
    float increase;
  } cases[] = {{"success", 0.85f, Result::Upgrade_Success, 0.08f}, {"big success", 0.86f, Result::Upgrade_BigSuccess, 0.16f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int stuff = Give(WeaponIdx(2));
    int target = Give(WeaponIdx(3));
    random->values = {c.v};
    int gold = u().gold();
    // The target stands second in the list, so it must be found by its higher class and not by its
    // position.
    rules().UpgradeItemRoutine({stuff, target}, Capture());
    EXPECT_TRUE(upgraded.isSuccess());
    EXPECT_EQ(upgraded.detail, c.detail);
    EXPECT_EQ(upgradedId, target);
    EXPECT_EQ(u().GetItem(target).upgrade, 1);
    EXPECT_FLOAT_EQ(u().GetItem(target).increaseAbility, c.increase);
    EXPECT_FALSE(u().dicHasItem.contains(stuff));
    // The price row is found by the sum of the two classes, and row 5 costs 100 x 5 = 500.
    EXPECT_EQ(u().gold(), gold - 500);  // key 2 + 3
  }
  // Equal classes: the first is the target.
  EXPECT_EQ(GameSystem::WhoIsUpgradeTarget({low, Give(WeaponIdx(2))}), low);
  EXPECT_EQ(GameSystem::WhoIsUpgradeTarget({low, high}), high);
  EXPECT_EQ(GameSystem::WhoIsUpgradeStuff({low, high}), low);
}

TEST_F(Economy, UpgradeRefusals) {
  int target = Give(WeaponIdx(3));
  int stuff = Give(WeaponIdx(2));
  // Upgrade 3 equals imax in the table. Its class 3 is above the stuff's class 2, so it is the one
  // chosen as target.
  int maxed = Give(WeaponIdx(3), 3);
  // Class 1 makes this the stuff when paired with the target, so the refusal is about the item
  // that would be used up.
  int worn = Give(WeaponIdx(1));
  u().dicEquipCharacters[1].equipWeaponId = worn;
  ExpectRefused(false, {
                           {"no item", {-1, stuff}, 10000, Result::Bad_ItemCode},
                           {"the target as its own stuff", {target, target}, 10000, Result::Bad_ItemCode},
                           {"not owned", {target, 999}, 10000, Result::Bad_ItemCode},
                           {"stuff worn by a hero", {worn, target}, 10000, Result::Fail_Mix_EquipItem},
                           {"target at its maximum", {stuff, maxed}, 10000, Result::Fail_Upgrade_TargetMax},
                           {"too little gold", {stuff, target}, 499, Result::NoGold},
                       });
}

TEST_F(Economy, MixUpOrSameClass) {
  u().gold(10000);
  // The row's fail chance is 0.4, border included: 0.4 stays in class 2 and 0.41 goes up to class
  // 3.
  struct Case {
    const char* name;
    float v;
    Result detail;
    int newClass;
  } cases[] = {{"fail keeps the class", 0.4f, Result::Upgrade_Fail, 2}, {"success raises it", 0.41f, Result::Upgrade_BigSuccess, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int a = Give(ArmorIdx(2));
    int b = Give(ArmorIdx(2));
    random->values = {c.v};
    int gold = u().gold();
    rules().MixItemRoutine({a, b}, Capture());
    // A failed mix still counts as a success for the box, because a new item is made. Only detail
    // tells the two apart, and both old items are gone either way.
    EXPECT_TRUE(upgraded.isSuccess());
    EXPECT_EQ(upgraded.detail, c.detail);
    EXPECT_FALSE(u().dicHasItem.contains(a));
    EXPECT_FALSE(u().dicHasItem.contains(b));
    EXPECT_EQ(GameUtil::GetItemTypeById(upgradedId), ItemType::Armor);
    EXPECT_EQ(GameUtil::GetItemClassById(upgradedId), c.newClass);
    EXPECT_EQ(u().gold(), gold - 400);  // key 2 + 2
  }
  // One save for each of the two mixes.
  EXPECT_EQ(hooks->saves, 2);
}

TEST_F(Economy, MixRefusals) {
  // Classes 5 + 5 have a price row, key 10 at 1000, and the gold covers it. The refusal therefore
  // comes from the class alone.
  int a = Give(WeaponIdx(5));
  int b = Give(WeaponIdx(5));
  int c2 = Give(WeaponIdx(2));
  int d2 = Give(WeaponIdx(2));
  u().dicEquipCharacters[3].equipWeaponId = d2;
  // A free partner for c2, so that the last case fails on gold only: 399 against the 400 of key 4.
  int e2 = Give(WeaponIdx(2));
  ExpectRefused(true, {
                          {"no item", {c2, -1}, 10000, Result::Bad_ItemCode},
                          {"one item twice", {c2, c2}, 10000, Result::Bad_ItemCode},
                          {"a held weapon", {c2, d2}, 10000, Result::Fail_Mix_EquipItem},
                          {"class 5", {a, b}, 10000, Result::Fail_Mix_Class5},
                          {"too little gold", {c2, e2}, 399, Result::NoGold},
                      });
}

TEST_F(Economy, MixWithNoItemToMakeKeepsBothAndTheGold) {
  ItemTables t = SmallTables();
  // Without class 3 armour the raised mix has nothing to make, while both class 2 items it starts
  // from keep their rows.
  RowDic<ItemArmor> armour("armor");
  for (const auto& [key, row] : t.dicArmorB)
    if (row->iclass != 3) armour.Add(key, row);
  t.dicArmorB = std::move(armour);
  ItemDic::Install(std::move(t));
  int a = Give(ArmorIdx(2));
  int b = Give(ArmorIdx(2));
  u().gold(1000);
  random->values = {0.9f};  // up to class 3, which has no armour
  rules().MixItemRoutine({a, b}, Capture());
  EXPECT_TRUE(upgraded.isFail());
  EXPECT_EQ(upgraded.detail, Result::Gacha_Fail);  // the refund text
  EXPECT_EQ(upgradedId, -1);
  EXPECT_TRUE(u().dicHasItem.contains(a));
  EXPECT_TRUE(u().dicHasItem.contains(b));
  EXPECT_EQ(u().gold(), 1000);
}

TEST_F(Economy, BagGrowsToTwoHundredThenIsFull) {
  u().bagSize = 195;
  u().cash(7);
  // One step adds 5 places for 3 cash: 195 becomes 200 and 7 becomes 4.
  EXPECT_TRUE(rules().IncreaseBag().isSuccess());
  EXPECT_EQ(u().GetBagSize(), 200);
  EXPECT_EQ(u().cash(), 4);
  Result seen = Result::Null;
  // The remaining 4 cash would pay for another step, so this refusal is about the limit of 200.
  // The answer goes to the return value and the callback alike.
  ResultBox full = rules().IncreaseBag([&](const ResultBox& b) { seen = b.detail; });
  EXPECT_EQ(full.detail, Result::Bag_Full);
  EXPECT_EQ(seen, Result::Bag_Full);
  EXPECT_EQ(u().cash(), 4);
  u().bagSize = 100;
  u().cash(2);
  EXPECT_EQ(rules().IncreaseBag().detail, Result::NoCash);
  // Only the one step that worked was saved, not the two refusals.
  EXPECT_EQ(hooks->saves, 1);
}

TEST_F(Economy, SellingSkipsHeldAndUnknownItems) {
  int a = Give(WeaponIdx(2));   // 20
  int held = Give(WeaponIdx(5));
  int ring = Give(AccIdx(3));   // 21
  u().dicEquipCharacters[4].equipWeaponId = held;
  EXPECT_EQ(GameCalc::GoldBySell({a, ring}), 41);
  Result seen = Result::Null;
  // The held weapon and the unknown id 555 are passed over without stopping the sale, so the
  // answer is still Success and the gold is 20 + 21.
  rules().SellItems({a, held, 555, ring}, [&](Result r) { seen = r; });
  EXPECT_EQ(seen, Result::Success);
  EXPECT_EQ(u().gold(), 41);
  EXPECT_TRUE(u().dicHasItem.contains(held));
  EXPECT_EQ(u().dicHasItem.size(), 1u);
  EXPECT_EQ(hooks->saves, 0);  // reaches the disk with the next save
}

TEST_F(Economy, NewItemsTakeTheNextId) {
  int before = u().lastItemId;
  int id = rules().AddNewItem(WeaponIdx(1));
  EXPECT_EQ(id, before + 1);
  EXPECT_EQ(u().GetItem(id), Item(id, WeaponIdx(1), 0));
  // A type that names no kind of item gives -1 and no index.
  EXPECT_EQ(rules().GetItemIdxRandom(1, ItemType::Null), -1);
}

}  // namespace
}  // namespace game::test
