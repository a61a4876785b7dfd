/*
 * Puts the face of the enemy being fought on a sprite and lets owners hear when that enemy
 * changes. Without a battle, an enemy or a face listed for it, Fighting returns nothing and Show
 * leaves the sprite as it was.
 */
#include "game/board/MonsterFace.h"

#include "engine/render/SpriteRenderer.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/UnitManager.h"

#include <utility>

namespace game {

std::optional<std::string> MonsterFace::Fighting() {
  if (!BattleAssistant::main || !UnitManager::ins) return std::nullopt;
  const BattleUnit* monster = UnitManager::ins->GetFightingEnemy();
  if (!monster) return std::nullopt;
  const auto& faces = BattleAssistant::main->dicMonsterFace;
  const auto it = faces.find(monster->icharacterindex);
  if (it == faces.end() || it->second.empty()) return std::nullopt;
  return it->second;
}

void MonsterFace::Show(eng::SpriteRenderer* sprite) {
  if (!sprite) return;
  const std::optional<std::string> face = Fighting();
  if (!face) return;
  // The face's name is its path among the assets, not a sprite of an atlas.
  sprite->atlas.clear();
  sprite->sprite = *face;
}

bool MonsterFace::Follow(const void* owner, std::function<void()> onChange) {
  if (!BattleAssistant::main) return false;
  // Kept so that Unfollow takes the handler off the same battle it was added to, even if main has
  // changed since.
  battle_ = BattleAssistant::main;
  battle_->onMonsterChanged.Add(owner, std::move(onChange));
  return true;
}

void MonsterFace::Unfollow(const void* owner) {
  if (battle_) battle_->onMonsterChanged.Remove(owner);
  battle_.Reset();
}

}  // namespace game
