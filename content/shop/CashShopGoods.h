#pragma once

#include "engine/core/World.h"
#include "game/rules/CashShopInfo.h"

#include <vector>

namespace content {

// The cash shop's goods list, in the shop's row order: four diamond packs sold for
// money (codes 0 to 3), gold for diamonds (4), hearts for gold (5) and a sandglass
// for gold (6).
std::vector<game::CashShopInfo> CashShopGoods();

// Places the object "CashShopInfoHolder" with the goods list in the scene being built.
game::CashShopInfoHolder* AddCashShopInfoHolder(eng::World& world);

}  // namespace content
