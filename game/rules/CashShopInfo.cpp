/*
 * Looks up cash shop goods by linear search in list order, so the first match wins when entries
 * share a code or product id.
 */
#include "game/rules/CashShopInfo.h"

namespace game {

eng::Ref<CashShopInfoHolder> CashShopInfoHolder::ins;

const CashShopInfo* CashShopInfoHolder::GetGoods(int index) const {
  for (const auto& entry : goods)
    if (entry.code == index) return &entry;
  return nullptr;
}

const CashShopInfo* CashShopInfoHolder::GetGoodsByProduct(const std::string& productId) const {
  // Codes without a store product keep an empty id, which must match nothing.
  if (productId.empty()) return nullptr;
  for (const auto& entry : goods)
    if (entry.inAppPurchaseCode == productId) return &entry;
  return nullptr;
}

}  // namespace game
