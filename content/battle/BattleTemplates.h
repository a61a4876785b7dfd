#pragma once

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace content {

// The battle's templates: hero models per costume ("OZ/Prefab/<Hero>/<n>"), monster models
// ("Movie/Monster/<model>"), weapons and shots ("Movie/<n.Kind>/<code>"), the heroes' clip
// sets ("OZ/Prefab/Animation/animHolder_..."), the power ball ("Battle/PowerBall").
void RegisterBattleTemplates(eng::World& world);

// The monster models there are art for.
const std::vector<std::string>& MonsterModels();

// The level's battle field under parent: the ground and its anchors, the battle routine with
// its timer, the damage bank, the power-ball layer and the shaking camera rig; with a
// backdrop of its own where no level picture lies behind it.
eng::GameObject* BuildBattleField(eng::World& world, eng::Transform* parent, bool withBackdrop = true);

// The battle's look, in world units.
inline constexpr const char* kBattleAtlas = "Atlas/Battle";
inline constexpr float kHeroHeight = 1.5f;
inline constexpr float kMonsterHeight = 1.7f;
inline constexpr float kFieldHalfWidth = 2.5f;
inline constexpr int kOrderField = 30;
inline constexpr int kOrderUnit = 40;
inline constexpr int kOrderHit = 60;
inline constexpr int kOrderBall = 80;

}  // namespace content
