/*
 * Derives hero and monster stats, upgrade bonuses, sale totals and the heart countdown from the
 * item tables and the live player record. It changes nothing, so screens may call it freely. Hero
 * attack and defence add up their flat parts first, then scale the sum by the accessory rate and
 * round up, while hit points come straight from the level row.
 */
#include "game/rules/GameCalc.h"

#include "game/data/ItemDic.h"
#include "game/player/UserData.h"
#include "game/rules/GameUtil.h"
#include "game/rules/LiveSystemAssistant.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

// Each hero has a level table of its own, so the row depends on both the character index and the
// level.
const ItemHero& LevelRow(const HeroStatInput& unit) {
  return ItemDic::HeroLevels(unit.icharacterindex).Get(unit.level);
}

// Ceiling of a single-precision product, as the stats are rounded.
int CeilOf(float rate, int sum) { return static_cast<int>(std::ceil((rate + 1.0f) * static_cast<float>(sum))); }

}  // namespace

HeroStats GameCalc::CalHeroAbility(const HeroStatInput& unit) {
  HeroStats s;
  s.atk = CalHeroAbility_Atk(unit);
  s.maxHp = CalHeroAbility_Hp(unit);
  s.def = CalHeroAbility_Def(unit);
  return s;
}

// The weapon is scaled and rounded up by itself before it joins the sum, and the accessory rate
// then covers base, weapon and flat bonus together. With base 100, weapon attack 50 at 0.25, flat
// 7 and rate 0.5: the weapon gives 63, the sum is 170 and the result 255.
int GameCalc::CalHeroAbility_Atk(const HeroStatInput& unit) {
  int base = LevelRow(unit).iatt;
  int w = 0;
  // Id -1 means no weapon. Without a player record the weapon cannot be looked up and adds
  // nothing.
  if (unit.equipWeaponId != -1 && UserData::data) {
    const Item& weapon = UserData::data->GetItem(unit.equipWeaponId);
    int weaponAtk = ItemDic::dicWeaponA().Get(weapon.index).iatt;
    w = CeilOf(weapon.increaseAbility, weaponAtk);
  }
  int flat = GameUtil::GetAtk_Acc_Abs(unit.equipAcc);
  float rate = GameUtil::GetAtk_Acc_Per(unit.equipAcc);
  return CeilOf(rate, base + w + flat);
}

int GameCalc::CalHeroAbility_Hp(const HeroStatInput& unit) { return LevelRow(unit).ihp; }

int GameCalc::CalHeroAbility_Def(const HeroStatInput& unit) {
  return CeilOf(GameUtil::GetDef_Acc_Per(unit.equipAcc), LevelRow(unit).idef + GameUtil::GetDef_Acc_Abs(unit.equipAcc));
}

HeroStats GameCalc::CalEnemyAbility(int monsterCode) {
  const ItemNormalMonster& row = ItemDic::dicNormalMonster().Get(monsterCode);
  // Filled by position: attack, defence, hit points. Reordering the fields of HeroStats would
  // silently swap stats.
  return HeroStats{row.iatt, row.idef, row.ihp};
}

int GameCalc::GetIncreaseAtk_ByUpgrade(const Item& item) {
  const ItemArms* row = ItemDic::dicWeaponA().Find(item.index);
  if (!row || item.upgrade < 1) return 0;
  int bonus = static_cast<int>(item.increaseAbility * static_cast<float>(row->iatt));
  return bonus < 0 ? 1 : bonus;
}

float GameCalc::GetIncreaseCri_ByUpgrade(const Item& item) {
  const ItemArms* row = ItemDic::dicWeaponA().Find(item.index);
  if (!row || item.upgrade < 1) return 0.0f;
  // A small product is lifted to 0.01: an increase of 0.1 on a critical of 0.05 gives 0.005 and
  // returns 0.01.
  return std::max(item.increaseAbility * row->pcritical, 0.01f);
}

float GameCalc::GetIncreaseDodge_ByUpgrade(const Item& item) {
  const ItemArmor* row = ItemDic::dicArmorB().Find(item.index);
  if (!row || item.upgrade < 1) return 0.0f;
  return std::max(item.increaseAbility * row->pdodge, 0.01f);
}

int GameCalc::GoldBySell(const std::vector<int>& sellItemIds) {
  if (!UserData::data) return 0;
  int sum = 0;
  for (int id : sellItemIds) sum += ItemDic::dicItemsA().Get(UserData::data->GetIdxById(id)).isell;
  return sum;
}

std::string GameCalc::RemainHeartCharge() {
  if (!UserData::data) return "00:00";
  std::int64_t remain = UserData::data->next_live_time.Ticks() - LiveSystemAssistant::NowTicks();
  if (remain <= 0) return "00:00";
  // Whole seconds, rounded down: 125.9 seconds left shows as "02:05".
  std::int64_t seconds = remain / LiveSystemAssistant::kTicksPerSecond;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((seconds / 60) % 60), static_cast<int>(seconds % 60));
  return text;
}

}  // namespace game
