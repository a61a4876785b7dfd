#pragma once

namespace eng {
class Transform;
class World;
}  // namespace eng

namespace content {

inline constexpr const char* kShopItemTemplate = "UI/CashShop/Item";
inline constexpr const char* kShopPkgItemTemplate = "UI/CashShop/PkgItem";

// The rows of the cash shop.
void RegisterShopTemplates(eng::World& world);
// The cash shop and the package offer, hidden, under the popup layer; each registers as its
// class's instance as the scene wakes.
void BuildShopPopups(eng::World& world, eng::Transform& popups);

}  // namespace content
