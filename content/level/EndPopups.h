#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

// The level's popups of its end and its pauses: the stage result, the pause, the continue
// and revive offers.
namespace content {

inline constexpr const char* kResultIconTemplate = "UI/ItemResultIcon";
inline constexpr const char* kReviveIconTemplate = "UI/ItemReviveHeroDeath";

void RegisterEndPopupTemplates(eng::World& world);
void BuildEndPopups(eng::World& world, eng::GameObject& uiRoot);
// The lobby's no-hearts popup, under its popup layer.
void BuildNoMoreHeart(eng::World& world, eng::GameObject& popups);

}  // namespace content
