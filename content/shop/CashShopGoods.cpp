#include "content/shop/CashShopGoods.h"

#include "engine/core/GameObject.h"

namespace content {

using game::GoodsType;

std::vector<game::CashShopInfo> CashShopGoods() {
  // A diamond draw costs 30 and a bag extension 3; bigger packs carry a bigger bonus.
  return {
      {0, GoodsType::Diamond, 100, 0, GoodsType::Cash, 0.99f, "morvanediamond1000"},
      {1, GoodsType::Diamond, 550, 50, GoodsType::Cash, 4.99f, "morvanediamond4900"},
      {2, GoodsType::Diamond, 6000, 1000, GoodsType::Cash, 49.99f, "morvanediamond49000"},
      {3, GoodsType::Diamond, 12000, 2500, GoodsType::Cash, 89.99f, "morvanediamond90000"},
      // Gold: 30 diamonds (one diamond draw) buy ten gold draws' worth.
      {4, GoodsType::Gold, 10000, 0, GoodsType::Diamond, 30.0f, ""},
      // Ten hearts, one refill's worth, for about two stage clears of gold.
      {5, GoodsType::Heart, 10, 0, GoodsType::Gold, 2000.0f, ""},
      {6, GoodsType::Sandglass, 1, 0, GoodsType::Gold, 1500.0f, ""},
  };
}

}  // namespace content

namespace content {

game::CashShopInfoHolder* AddCashShopInfoHolder(eng::World& world) {
  auto* holder = world.CreateObject("CashShopInfoHolder")->AddComponent<game::CashShopInfoHolder>();
  holder->goods = CashShopGoods();
  return holder;
}

}  // namespace content
