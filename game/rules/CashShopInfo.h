#pragma once

#include "game/rules/RulesTypes.h"

#include <string>
#include <vector>

namespace game {

// One goods entry of the cash shop.
struct CashShopInfo {
  int code = 0;  // selects the purchase behaviour; the key the shop finds it by
  GoodsType goods = GoodsType::Diamond;
  int amount = 0;       // credited; for diamonds the total with the bonus
  int amountBonus = 0;  // the part of amount shown as a bonus
  GoodsType payType = GoodsType::Cash;
  float cost = 0;                 // the price
  std::string inAppPurchaseCode;  // the store's product id (codes 0 to 3)

  // The price truncated toward zero.
  int Cost() const { return static_cast<int>(cost); }
};

// The shop's goods list, placed in the lobby scene.
class CashShopInfoHolder {
 public:
  static CashShopInfoHolder* ins;

  explicit CashShopInfoHolder(std::vector<CashShopInfo> entries = {});
  ~CashShopInfoHolder();
  CashShopInfoHolder(const CashShopInfoHolder&) = delete;
  CashShopInfoHolder& operator=(const CashShopInfoHolder&) = delete;

  // The first entry with that code; null when none has it.
  const CashShopInfo* GetGoods(int index) const;
  // The entry sold under a store product id; null when none is.
  const CashShopInfo* GetGoodsByProduct(const std::string& productId) const;

  std::vector<CashShopInfo> goods;
};

}  // namespace game
