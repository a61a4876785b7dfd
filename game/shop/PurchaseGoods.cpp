/*
 * Maps package steps to product ids and product ids to the goods they grant.
 */
#include "game/shop/PurchaseGoods.h"

#include "game/rules/CashShopInfo.h"

namespace game {

std::string_view PackageIdOfStep(int step) {
  if (step < 0 || step >= static_cast<int>(kPackageOffers.size())) return "";
  return kPackageOffers[static_cast<size_t>(step)].productId;
}

std::optional<PurchaseGoods> GoodsOfProduct(const std::string& productId) {
  // Shop entries are tried first and grant their full amount, bonus included, as diamonds.
  // Packages are found even without the holder.
  if (CashShopInfoHolder::ins) {
    if (const CashShopInfo* entry = CashShopInfoHolder::ins->GetGoodsByProduct(productId))
      return PurchaseGoods{entry->amount, 0, 0};
  }
  for (const auto& offer : kPackageOffers)
    if (offer.productId == productId) return offer.goods;
  return std::nullopt;
}

}  // namespace game
