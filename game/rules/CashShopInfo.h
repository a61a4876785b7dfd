#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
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

// The shop's goods list: a component of the lobby scene, whose entries the scene sets.
class CashShopInfoHolder : public eng::Component {
 public:
  static eng::Ref<CashShopInfoHolder> ins;

  // The first entry with that code; null when none has it.
  const CashShopInfo* GetGoods(int index) const;
  // The entry sold under a store product id; null when none is.
  const CashShopInfo* GetGoodsByProduct(const std::string& productId) const;

  std::vector<CashShopInfo> goods;

  std::string TypeName() const override { return "CashShopInfoHolder"; }

 protected:
  void Awake() override { ins = this; }
};

}  // namespace game
