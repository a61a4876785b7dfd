#pragma once

namespace eng {
class World;
}  // namespace eng

namespace content {

inline constexpr const char* kAnvilSlotTemplate = "UI/Upgrade/SlotItemAnvil";
inline constexpr const char* kAnvilCellTemplate = "UI/Upgrade/SlotUpgradeItem";
inline constexpr const char* kSmithAtlas = "Atlas/Smith";
// The layer of the smithy's world objects, seen only by the scene's own camera.
inline constexpr int kSmithLayer = 9;

// The anvil screen's slot and bag-cell templates.
void RegisterUpgradeTemplates(eng::World& world);
// The upgrade scene "Upgrade": the forge with the smith under its camera, the main buttons,
// the back bar, the anvil screen and the director.
void BuildUpgradeScene(eng::World& world);

}  // namespace content
