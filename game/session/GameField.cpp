/*
 * Shows and hides the backdrop and picks its sprite by level. Awake publishes the instance in ins
 * and then deactivates the object, so callers reach it through ins to show it.
 */
#include "game/session/GameField.h"

#include "engine/core/GameObject.h"
#include "game/rules/GameSetting.h"

namespace game {

eng::Ref<GameField> GameField::ins;

void GameField::Awake() {
  ins = this;
  gameObject().SetActive(false);
}

void GameField::OnDestroy() {
  // Clears ins only if it still points here, so a newer instance stays registered.
  if (ins == this) ins.Reset();
}

void GameField::In_ShowA() {
  gameObject().SetActive(true);
  if (!sprBackground) return;
  sprBackground->atlas = kAtlas;
  // The level is read at this moment, so pSelectLevel must be set before the call.
  sprBackground->sprite = GetBackground(GameSetting::pSelectLevel);
}

void GameField::In_HideA() { gameObject().SetActive(false); }

std::string GameField::GetBackground(int level) {
  struct Band {
    int last;
    const char* name;
  };
  // The first world has a picture per part of its map; the others one each.
  static constexpr Band kBands[] = {
      {14, "Stage_map_Top_01"},  {34, "Stage_map_Top_02"},  {49, "Stage_map_Top_04"},  {64, "Stage_map_Top_05"},
      {75, "Stage_map_Top_06"},  {150, "Stage_map_Top_07"}, {225, "Stage_map_Top_11"}, {300, "Stage_map_Top_12"},
      {375, "Stage_map_Top_13"}, {450, "Stage_map_Top_14"}, {525, "Stage_map_Top_15"},
  };
  // Bands are sorted by their last level and the first match wins: level 14 gets Top_01, level 15
  // Top_02. Anything below 1 also lands in the first band.
  for (const Band& b : kBands)
    if (level <= b.last) return b.name;
  return "Stage_map_Top_06";
}

}  // namespace game
