#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// The lobby's standing screens, built under the screens panel: the resource bar at the
// top, the main menu at the bottom and the stage-info popup.
void BuildResourceBar(eng::World& world, eng::GameObject& screens);
void BuildMainMenu(eng::World& world, eng::GameObject& screens);
void BuildLevelInfo(eng::World& world, eng::GameObject& screens);

// The monster card "UI/ItemPauseMonter" and the floating value label "UI/LabelAnim".
void RegisterMenuTemplates(eng::World& world);

}  // namespace content
