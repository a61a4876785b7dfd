#pragma once

namespace eng {
class GameObject;
class Transform;
class World;
}  // namespace eng

namespace content {

inline constexpr const char* kItemIconTemplate = "UI/Inventory/ItemIcon";
inline constexpr const char* kPlusBagTemplate = "UI/Inventory/PlusBag";
inline constexpr const char* kHeroIconTemplate = "UI/Inventory/HeroIcon";
inline constexpr const char* kHeroAtlas = "Atlas/Hero";
inline constexpr const char* kSellSound = "Audio/UI/Sell.wav";

// The bag-cell, extension-cell and hero-icon templates of the inventory.
void RegisterInventoryTemplates(eng::World& world);
// The hero inventory window under the lobby's screens panel; message boxes go under root.
eng::GameObject* BuildInventory(eng::World& world, eng::GameObject& screens, eng::Transform& root);

}  // namespace content
