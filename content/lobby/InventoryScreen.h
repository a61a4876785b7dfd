#pragma once

namespace eng {
class GameObject;
class Transform;
class UILabel;
class UISprite;
class World;
}  // namespace eng

namespace content {

inline constexpr const char* kItemIconTemplate = "UI/Inventory/ItemIcon";
inline constexpr const char* kPlusBagTemplate = "UI/Inventory/PlusBag";
inline constexpr const char* kHeroIconTemplate = "UI/Inventory/HeroIcon";
inline constexpr const char* kHeroAtlas = "Atlas/Hero";
inline constexpr const char* kSellSound = "Audio/UI/Sell.wav";

inline constexpr int kItemCellSize = 116;
inline constexpr int kItemCellStep = 128;

// What a bag cell shows of an item; every bag grid builds its cells on it.
struct ItemCellLook {
  eng::UISprite* bg = nullptr;
  eng::UISprite* icon = nullptr;
  eng::GameObject* star = nullptr;
  eng::UILabel* starLabel = nullptr;
  eng::GameObject* filter = nullptr;  // over an item that cannot be chosen
  eng::UISprite* face = nullptr;      // the wearer's face
};
// The cell's background, icon, class star, filter and face on the object, which takes taps.
ItemCellLook BuildItemCellLook(eng::GameObject& go);
// Hands the parts to a bag cell component with the usual field names.
template <class Cell>
void AssignItemCellLook(Cell& cell, const ItemCellLook& look) {
  cell.stIconBg = look.bg;
  cell.stIcon = look.icon;
  cell.goStar = look.star;
  cell.lbStar = look.starLabel;
  cell.goFilter = look.filter;
  cell.stFace = look.face;
}

// The bag-cell, extension-cell and hero-icon templates of the inventory.
void RegisterInventoryTemplates(eng::World& world);
// The hero inventory window under the lobby's screens panel; message boxes go under root.
eng::GameObject* BuildInventory(eng::World& world, eng::GameObject& screens, eng::Transform& root);

}  // namespace content
