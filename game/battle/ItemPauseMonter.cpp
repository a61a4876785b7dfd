#include "game/battle/ItemPauseMonter.h"

#include "engine/core/GameObject.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"
#include "game/data/ItemDic.h"
#include "game/ui/UiText.h"

#include <functional>
#include <string>

namespace game {

int ItemPauseMonter::MonsterCode() const {
  if (!UnitManager::ins) return -1;
  const BattleUnit* unit = UnitManager::ins->GetEnemyByIndexA(enemyIdx);
  return unit ? unit->icharacterindex : -1;
}

void ItemPauseMonter::SetScale(int percent) {
  float s = float(percent) / 100;
  transform().SetLocalScale({s, s, 1});
}

void ItemPauseMonter::MakeManekin() {
  if (!spFace) return;
  const ItemNormalMonster* row = ItemDic::dicNormalMonster().Find(MonsterCode());
  // Each kind of monster keeps one colour, from its picture's name.
  size_t h = std::hash<std::string>{}(row ? row->iimageindex : std::string());
  float r = 0.45f + float(h % 97) / 97 * 0.55f;
  float g = 0.45f + float((h / 97) % 89) / 89 * 0.55f;
  float b = 0.45f + float((h / 8633) % 83) / 83 * 0.55f;
  spFace->color = {r, g, b, 1};
}

void ItemPauseMonter::UpdateDisplay(bool focus) {
  focused = focus;
  const ItemNormalMonster* row = ItemDic::dicNormalMonster().Find(MonsterCode());
  if (lbName) SetLabelText(*lbName, row ? row->smobname : std::string());
}

}  // namespace game
