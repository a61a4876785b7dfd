#include "game/battle/SkillBox.h"

#include "engine/core/World.h"

namespace game {

void SkillBox::Kill() { world().DestroyImmediate(this); }

}  // namespace game
