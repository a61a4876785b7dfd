/*
 * Holds the chosen stage as a level and a stage code, each setter deriving one from the other
 * through the stage table so that the pair stays in step.
 */
#include "game/rules/GameSetting.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Log.h"
#include "game/data/ItemStage.h"

namespace game {

int GameSetting::pSelectLevel = -1;
int GameSetting::pSelectStageIdx = -1;

namespace {
const eng::StaticReset kReset(&GameSetting::Reset);
}  // namespace

void GameSetting::SetLevel(int level) {
  const ItemStage* row = ItemStage::GetByLevel(level);
  // Looked up before anything is written, so an unknown level leaves the earlier choice intact.
  if (!row) {
    eng::LogError("stage table has no row for level {}", level);
    return;
  }
  pSelectLevel = level;
  pSelectStageIdx = row->istageindex;
}

void GameSetting::SetStageIdx(int stageIdx) {
  pSelectStageIdx = stageIdx;
  pSelectLevel = ItemStage::Get(stageIdx).level;
}

void GameSetting::Reset() {
  pSelectLevel = -1;
  pSelectStageIdx = -1;
}

}  // namespace game
