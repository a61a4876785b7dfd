/*
 * Answers questions about rows that need the loaded tables or the current language. Nothing is
 * cached, so a language change or a new table set shows at the next call.
 */
#include "game/data/ItemRows.h"

#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"

#include <algorithm>

namespace game {

namespace {

template <typename Row>
std::vector<const Row*> RowsOfClass(const RowDic<Row>& dict, int c) {
  // The pointers are borrowed from the table and must not be kept past a Reset or Install of
  // ItemDic.
  std::vector<const Row*> out;
  for (const auto& [key, row] : dict)
    if (row->iclass == c) out.push_back(row.get());
  return out;
}

bool KoreanTexts() { return LngKit::GetCurrentLanguage() == ItemDic::LNG_KO; }

}  // namespace

const std::string& ItemArms::sitemname() const { return KoreanTexts() ? pSitemName : sitemnamecommon; }

const std::string& ItemArms::sdescription() const { return KoreanTexts() ? pSdescription : sdescriptioncommon; }

std::vector<const ItemArms*> ItemArms::GetAllItemByClass(int c) { return RowsOfClass(ItemDic::dicWeaponA(), c); }
std::vector<const ItemArmor*> ItemArmor::GetAllItemByClass(int c) { return RowsOfClass(ItemDic::dicArmorB(), c); }
std::vector<const ItemAcc*> ItemAcc::GetAllItemByClass(int c) { return RowsOfClass(ItemDic::dicItemAcc(), c); }

int ItemHero::GetExpMax(int level) { return ItemDic::HeroLevels(1).Get(level).iexp; }

float ItemHero::CalcExpPersent(int level, int exp) {
  int max = GetExpMax(level);
  // A level row with no experience to gain counts as full.
  if (max <= 0) return 1.0f;
  // The casts come before the division: 30 of 120 gives 0.25, where whole numbers would give 0. A
  // surplus such as 150 of 120 is cut to 1.
  return std::clamp(static_cast<float>(exp) / static_cast<float>(max), 0.0f, 1.0f);
}

}  // namespace game
