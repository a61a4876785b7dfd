#pragma once

namespace eng {
class World;
}

namespace content {

// The effect templates of the skills that throw something: "Skill/Skill_DarkBomb",
// "Skill/Skill_GunBomb" and "Skill/Skill_MagicWolf" carry the skill of their kind with its
// effect templates and curves, and the effects themselves ("Skill/DarkBall", ...).
void RegisterSkillTemplates(eng::World& world);

}  // namespace content
