#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// What one store purchase puts into the player record.
struct PurchaseGoods {
  int diamonds = 0;
  int gold = 0;
  int hearts = 0;
  bool operator==(const PurchaseGoods&) const = default;
};

// The four package offers, by step.
struct PackageOffer {
  std::string_view productId;
  PurchaseGoods goods;
  float price;  // dollars, as the shop shows it
};

inline constexpr std::array<PackageOffer, 4> kPackageOffers = {{
    {"beginnerpackage", {10, 5'000, 5}, 4.9f},
    {"travelerpackage", {40, 20'000, 20}, 19.0f},
    {"adventurerpackag", {100, 50'000, 50}, 49.0f},
    {"advancedpackage", {200, 100'000, 100}, 99.0f},
}};

// The product id of a package step; "" outside 0 to 3.
std::string_view PackageIdOfStep(int step);

// The goods of a store product: the diamonds of the shop entry sold under that id,
// or a package's goods; none for a product the game does not sell.
std::optional<PurchaseGoods> GoodsOfProduct(const std::string& productId);

}  // namespace game
