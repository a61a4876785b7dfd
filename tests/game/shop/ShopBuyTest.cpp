/*
 * Runs purchases through the rules' shop routine and checks the box handed back, the player's cash
 * and gold, the message shown and the save count. Buy starts the routine, steps the host until the
 * callback has stored a box, and then requires that no routine is left running. The goods come
 * from a holder that SetUp adds to the world, so a test can read an entry or change it before
 * buying. The last test goes in by the other door, the callback that opening the shop hands to the
 * hooks.
 */
#include "tests/game/rules/RulesFixture.h"

#include "content/shop/CashShopGoods.h"
#include "game/app/ResultToMsg.h"
#include "game/data/Msg.h"

#include <optional>

namespace game::test {
namespace {

class ShopBuy : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    holder = content::AddCashShopInfoHolder(host->world());
  }
  // Runs the shop routine to its end; the box it reported.
  ResultBox Buy(int code) {
    std::optional<ResultBox> got;
    // The callback writes into a local, so the wait below has to come before the return.
    rules().BuySomethingInShop(code, [&](const ResultBox& b) { got = b; });
    EXPECT_TRUE(host->UpdateUntil(10, [&] { return got.has_value(); }));
    // The routine may still have steps left after reporting; these frames let it end before the
    // count is checked.
    host->StepFrames(2);
    EXPECT_EQ(rules().RoutineCount(), 0u);
    return got.value_or(ResultBox());
  }

  eng::Ref<CashShopInfoHolder> holder;
};

TEST_F(ShopBuy, TheShopSellsSevenEntries) {
  for (int code = 0; code <= 6; ++code) {
    const CashShopInfo* entry = holder->GetGoods(code);
    ASSERT_NE(entry, nullptr) << code;
    EXPECT_EQ(entry->code, code);
    EXPECT_GT(entry->amount, entry->amountBonus);
    EXPECT_GT(entry->cost, 0.0f);
    // Codes 0 to 3 carry a store product code; 4 to 6 are paid in cash or gold and have none.
    EXPECT_EQ(entry->inAppPurchaseCode.empty(), code >= 4) << code;
  }
  EXPECT_EQ(holder->GetGoods(7), nullptr);
  EXPECT_EQ(holder->GetGoodsByProduct("morvanediamond4900")->code, 1);
}

TEST_F(ShopBuy, ExchangesWithAndWithoutEnoughMoney) {
  // The rows imply the prices: 30 cash buys 10000 gold, 2000 gold buys 10 hearts, and 1600 gold
  // leaves 100 after a sandglass at 1500. Refused rows sit one below the price and keep both
  // balances.
  struct Case {
    const char* name;
    int code;
    int cash, gold;
    Result detail;
    int wantCash, wantGold, heartsAdded, sandglassesAdded;
    std::string message;  // "" none
  } cases[] = {
      {"gold for diamonds", 4, 30, 0, Result::Success, 0, 10000, 0, 0, ""},
      {"gold, one diamond short", 4, 29, 5, Result::NoCash, 29, 5, 0, 0, Msg::RESULT_NOCASH()},
      {"hearts with exactly the cost", 5, 0, 2000, Result::Success, 0, 0, 10, 0, ""},
      {"hearts, too little gold", 5, 9, 1999, Result::NoGold, 9, 1999, 0, 0, Msg::RESULT_NOGOLD()},
      {"sandglass", 6, 0, 1600, Result::Success, 0, 100, 0, 1, ""},
      {"sandglass, too little gold", 6, 0, 1499, Result::NoGold, 0, 1499, 0, 0, Msg::RESULT_NOGOLD()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    u().cash(c.cash);
    u().gold(c.gold);
    // Hearts and sandglasses carry over from row to row, so they are compared as differences.
    int hearts = u().pLive;
    int glasses = u().timeTicket;
    hooks->shopMessages.clear();
    int saves = hooks->saves;
    ResultBox box = Buy(c.code);
    EXPECT_EQ(box.isSuccess(), c.detail == Result::Success);
    EXPECT_EQ(box.detail, c.detail);
    EXPECT_EQ(u().cash(), c.wantCash);
    EXPECT_EQ(u().gold(), c.wantGold);
    EXPECT_EQ(u().pLive, hearts + c.heartsAdded);  // above any limit
    EXPECT_EQ(u().timeTicket, glasses + c.sandglassesAdded);
    EXPECT_EQ(hooks->shopMessages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    EXPECT_EQ(hooks->saves, saves + 1);  // saved, refused or not
  }
}

TEST_F(ShopBuy, CostIsTruncated) {
  // 10.9 counts as 10, so 10 cash is enough and leaves 0; rounding up to 11 would refuse the
  // purchase.
  holder->goods[4].cost = 10.9f;
  u().cash(10);
  EXPECT_TRUE(Buy(4).isSuccess());
  EXPECT_EQ(u().cash(), 0);
}

TEST_F(ShopBuy, UnknownCodeFailsWithItsTranslatedText) {
  u().gold(5000);
  ResultBox box = Buy(7);
  EXPECT_TRUE(box.isFail());
  EXPECT_EQ(box.detail, Result::Purchase_BuySomethingBuyDontHaveThat);
  ASSERT_EQ(hooks->shopMessages.size(), 1u);
  EXPECT_EQ(hooks->shopMessages[0], ResultToMsg::GetMsg(Result::Purchase_BuySomethingBuyDontHaveThat));
  EXPECT_NE(hooks->shopMessages[0], box.message);
  EXPECT_EQ(u().gold(), 5000);
  EXPECT_EQ(hooks->saves, 1);
}

TEST_F(ShopBuy, RealMoneyWithoutAPurchaseServiceFails) {
  ResultBox box = Buy(0);
  EXPECT_TRUE(box.isFail());
  EXPECT_EQ(u().cash(), 0);
  EXPECT_EQ(hooks->shopMessages, std::vector<std::string>{ResultToMsg::GetMsg(Result::Fail)});
}

TEST_F(ShopBuy, OpeningTheShopWiresTheBuyCallback) {
  rules().PopUp_OpenShop();
  ASSERT_EQ(hooks->shopOpened, 1);
  u().gold(2000);
  std::optional<ResultBox> got;
  hooks->onBuy(5, [&](const ResultBox& b) { got = b; });
  EXPECT_TRUE(host->UpdateUntil(5, [&] { return got.has_value(); }));
  EXPECT_TRUE(got->isSuccess());
  // Yes leaves the shop open; it takes Close to end it.
  rules().Popup_OpenShop_Select(Result::Yes);
  EXPECT_EQ(hooks->shopClosed, 0);
  rules().Popup_OpenShop_Select(Result::Close);
  EXPECT_EQ(hooks->shopClosed, 1);
}

}  // namespace
}  // namespace game::test
