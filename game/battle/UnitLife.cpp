/*
 * Links a hit point holder to the unit beside it and removes only the holder.
 */
#include "game/battle/UnitLife.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/battle/BattleUnit.h"

namespace game {

void IUnitLife::Init() { myUnit = gameObject().GetComponent<BattleUnit>(); }

void IUnitLife::Kill() { world().DestroyImmediate(this); }

}  // namespace game
