/*
 * Builds the small table set and the start state that the rules tests share. SmallTables makes a
 * new set on each call, so a test can change its copy and install it in place of the first. SetUp
 * puts the tables and the record in place before it creates the rules service and hands it the
 * scripted random and the recording hooks.
 */
#include "tests/game/rules/RulesFixture.h"

#include "game/data/LngKit.h"

namespace game::test {

namespace {

// Both tables share one row object, so a change made through one shows in the other.
template <class Row, class Base>
void AddItem(RowDic<Row>& kind, RowDic<Base>& all, std::shared_ptr<Row> row) {
  kind.Add(row->idataindex, row);
  all.Add(row->idataindex, row);
}

}  // namespace

ItemTables SmallTables() {
  ItemTables t;
  // Attack and defence stay the same at every level, while hit points and experience grow, so a
  // test can tell which level was read.
  for (int hero = 1; hero <= 6; ++hero) {
    RowDic<ItemHero> levels("hero levels");
    for (int level = 1; level <= kCapLevel; ++level) {
      auto row = std::make_shared<ItemHero>();
      row->ilevel = level;
      row->iexp = 100 * level;
      row->ihp = 500 + 10 * level;
      row->iatt = 100;
      row->idef = 20;
      levels.Add(level, row);
    }
    t.dicHeros.Add(hero, std::move(levels));
  }
  for (int c = 1; c <= 5; ++c) {
    for (int v = 1; v <= 2; ++v) {
      auto w = std::make_shared<ItemArms>();
      w->idataindex = WeaponIdx(c, v);
      w->iclass = c;
      w->itype = 4;
      w->iatt = 40;
      w->imax = 3;
      w->isell = 10 * c;
      w->pcritical = 0.1f;
      AddItem(t.dicWeaponA, t.dicItemsA, w);

      auto acc = std::make_shared<ItemAcc>();
      acc->idataindex = AccIdx(c, v);
      acc->iclass = c;
      acc->iabsoluteatt = 10;
      acc->pabsoluteatt = 0.5f;
      acc->iabsolutedef = 5;
      acc->pabsolutedef = 0.25f;
      acc->plastattexp = 0.1f;
      acc->isell = 7 * c;
      AddItem(t.dicItemAcc, t.dicItemsA, acc);
    }
    auto a = std::make_shared<ItemArmor>();
    a->idataindex = ArmorIdx(c);
    a->iclass = c;
    a->idef = 30;
    a->imax = 3;
    a->pdodge = 0.2f;
    a->isell = 5 * c;
    AddItem(t.dicArmorB, t.dicItemsA, a);
  }
  auto diamondDraw = std::make_shared<ItemGacha>();
  diamondDraw->idataindex = 99072001;
  diamondDraw->iarmscash = 30;
  diamondDraw->iarmscash5 = 135;
  diamondDraw->iarmorash = 30;
  diamondDraw->iarmorash5 = 135;
  diamondDraw->paccessaryrate = 0.05f;
  // The three weights add up to 1, so no scripted value from 0 to 1 reaches class 4 or 5.
  diamondDraw->pclass1 = 0.5f;
  diamondDraw->pclass2 = 0.3f;
  diamondDraw->pclass3 = 0.2f;
  t.dicGacha.Add(99072001, diamondDraw);
  // A copy of the first row, with the same weights and accessory rate. Its cash prices must be
  // cleared, so that this draw costs gold only.
  auto goldDraw = std::make_shared<ItemGacha>(*diamondDraw);
  goldDraw->idataindex = 99072004;
  goldDraw->iarmscash = goldDraw->iarmscash5 = goldDraw->iarmorash = goldDraw->iarmorash5 = 0;
  goldDraw->iarmsgold = 1000;
  goldDraw->iarmsgold5 = 4500;
  goldDraw->iarmorgold = 1000;
  goldDraw->iarmorgold5 = 4500;
  t.dicGacha.Add(99072004, goldDraw);
  // The key is the sum of two item classes, at most 5 + 5 = 10, and the price is 100 times the
  // key.
  for (int key = 1; key <= 10; ++key) {
    auto m = std::make_shared<ItemMix>();
    m->imixclass = key;
    m->iarmororcost = 100 * key;
    m->pmixfail = 0.4f;
    m->pprobability1 = 0.85f;
    m->pfincreasevalue1 = 0.08f;
    m->pfincreasevalue2 = 0.16f;
    t.dicItemMix.Add(key, m);
  }
  for (int level = 1; level <= 3; ++level) {
    auto s = std::make_shared<ItemStage>();
    s->level = level;
    s->istageindex = ItemStage::CodeOfLevel(level);
    s->irewardgold1 = 100 * level;
    s->irewardgold2 = 30 * level;
    s->irewardexp1 = 30;
    s->irewardexp2 = 10;
    s->irewardItem = level;
    t.dicStage.Add(s->istageindex, s);
    t.dicStageByLevel.Add(level, s);
    // After the loop this is the code of level 3, the last stage.
    t.lastStageIndx = s->istageindex;
  }
  std::vector<std::string> texts;
  for (int row = 0; row < 200; ++row) texts.push_back("text" + std::to_string(row));
  t.dicLng.Add("KO", texts);
  return t;
}

// Create has to come before the last two calls, since rules() reads GameSystem::ins.
void RulesTest::SetUp() {
  host = std::make_unique<eng::HeadlessHost>();
  ItemDic::Reset();
  ItemDic::Install(SmallTables());
  GameSetting::Reset();
  auto record = std::make_unique<UserData>();
  record->saveVersion = 1;
  record->bagSize = 40;
  record->pLive = 5;
  record->lastStage = 111001;
  // Every hero starts without a weapon, so a test equips just what it needs.
  for (int hero = 1; hero <= 6; ++hero) record->dicEquipCharacters[hero] = CharData(hero, 1, -1);
  UserData::data = std::move(record);
  GameSystem::Create();
  rules().SetRandom(random);
  rules().SetHooks(hooks);
}

void RulesTest::TearDown() {
  // The host goes first, while the record and tables that routines in its world read still exist.
  host.reset();
  UserData::data.reset();
  ItemDic::Reset();
  GameSetting::Reset();
}

// Writes straight into the record, with no test for room in the bag, no payment and no save. The
// counts in hooks stay untouched, and a test can fill the bag as far as it likes.
int RulesTest::Give(int dataIndex, int upgrade, float increase) {
  int id = u().NextId();
  Item item(id, dataIndex, upgrade);
  item.increaseAbility = increase;
  u().dicHasItem[id] = item;
  return id;
}

}  // namespace game::test
