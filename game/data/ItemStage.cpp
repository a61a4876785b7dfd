/*
 * Looks stages up in ItemDic's tables by code or level and derives stage order, monsters and clear
 * rewards from the rows.
 */
#include "game/data/ItemStage.h"

#include "game/data/ItemDic.h"

#include <algorithm>

namespace game {

namespace {

bool IsCleared(int code, const std::vector<int>& cleared) {
  return std::find(cleared.begin(), cleared.end(), code) != cleared.end();
}

}  // namespace

const ItemStage& ItemStage::Get(int code) { return ItemDic::dicStage().Get(code); }

const ItemStage* ItemStage::GetByLevel(int level) { return ItemDic::dicStageByLevel().Find(level); }

int ItemStage::GetNextStage(int code) {
  const auto& stages = ItemDic::dicStage();
  if (stages.Empty()) return -1;
  auto at = stages.IndexOf(code);
  // Follows table order, not code + 1: with rows 111001, 111002 and 111005, the stage after 111002
  // is 111005.
  if (at && *at + 1 < stages.Count()) return stages.At(*at + 1).first;
  return stages.At(stages.Count() - 1).first;
}

std::vector<int> ItemStage::GetBossList(int level) {
  std::vector<int> out;
  // Found by the code rule, not by the level map: an unknown level simply has no monsters.
  if (level < 1 || level > 999) return out;
  // Level 12 looks up 111012. Without the range check, level 1000 would ask for 112000, which is
  // no longer 111 and three digits.
  auto stage = ItemDic::dicStage().Find(CodeOfLevel(level));
  if (!stage) return out;
  for (int monster : stage->Monsters())
    if (monster != -1) out.push_back(monster);
  return out;
}

int ItemStage::GetGoldOfStageClear(int code, const std::vector<int>* cleared) {
  if (!cleared) return 0;
  const auto& stage = Get(code);
  // Ask before adding the code to the cleared list, or a first clear is paid the repeat amount.
  return IsCleared(code, *cleared) ? stage.irewardgold2 : stage.irewardgold1;
}

int ItemStage::GetExpOfStageClear(int code, const std::vector<int>* cleared) {
  if (!cleared) return 0;
  const auto& stage = Get(code);
  return IsCleared(code, *cleared) ? stage.irewardexp2 : stage.irewardexp1;
}

int ItemStage::lastStageIndx() { return ItemDic::tables().lastStageIndx; }

}  // namespace game
