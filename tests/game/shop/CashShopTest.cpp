/*
 * Checks the cash shop from the text of one row up to the opened window. The first three tests
 * call the row and art helpers with made-up entries and need no running game. The CashShop tests
 * start the game with a chosen store answer, open the window and buy through its rows, then
 * compare the wallet in the user data with the toast, the message box and the counters on screen.
 */
#include <cstdlib>
#include <filesystem>

#include "content/shop/CashShopGoods.h"
#include "engine/host/Presentation.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/lobby/UiResource.h"
#include "game/shop/CashShopRows.h"
#include "game/ui/UiSystem.h"
#include "game/ui/Util.h"
#include "tests/game/shop/ShopFixture.h"

namespace game::test {
namespace {

using Button = UitemCashShop::PriceButton;

// The amount already includes the bonus: 5500 with a bonus of 500 reads as 5,000 (+500). Dollar
// prices keep their decimals but drop a trailing zero, so 19.0 shows 19$, while diamond and gold
// prices lose the fraction, so 30.7 shows 30. The button follows the code alone, and entry 7 keeps
// the fallback text and gets no price.
TEST(CashShopRows, DescriptionsAndPricesByEntry) {
  struct Case {
    CashShopInfo info;
    std::string desc, price;
    Button button;
  } cases[] = {
      {{0, GoodsType::Diamond, 100, 0, GoodsType::Cash, 0.99f, "p"}, "Diamond\nx 100", "0.99$", Button::Cash},
      {{1, GoodsType::Diamond, 5500, 500, GoodsType::Cash, 4.9f, "p"},
       "Diamond\nx 5,000[ff573F](+500)[-]",
       "4.9$",
       Button::Cash},
      {{2, GoodsType::Diamond, 49000, 0, GoodsType::Cash, 19.0f, "p"}, "Diamond\nx 49,000", "19$", Button::Cash},
      {{3, GoodsType::Diamond, 1, 0, GoodsType::Cash, 1099.5f, "p"}, "Diamond\nx 1", "1,099.5$", Button::Cash},
      {{4, GoodsType::Gold, 10000, 0, GoodsType::Diamond, 30.7f, ""}, "Gold\nx 10,000", "30", Button::Dia},
      {{5, GoodsType::Heart, 10, 0, GoodsType::Gold, 2000.0f, ""}, "Heart\nx 10", "2,000", Button::Coin},
      {{6, GoodsType::Sandglass, 1, 0, GoodsType::Gold, 1500.9f, ""}, "Sandglass\nx 1", "1,500", Button::Coin},
      {{7, GoodsType::Cash, 1, 0, GoodsType::Gold, 5.0f, ""}, "as it was", "", Button::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.info.code);
    EXPECT_EQ(UitemCashShop::DescText(c.info, "as it was"), c.desc);
    EXPECT_EQ(UitemCashShop::PriceText(c.info), c.price);
    EXPECT_EQ(UitemCashShop::ButtonOf(c.info.code), c.button);
  }
}

TEST(CashShopRows, PackageRowsByProductId) {
  struct Case {
    const char* id;
    std::string suffix, price;
  } cases[] = {{"beginnerpackage", "_pagpopup1", "4.9$"},
               {"travelerpackage", "_pagpopup2", "19$"},
               {"adventurerpackag", "_pagpopup3", "49$"},
               {"advancedpackage", "_pagpopup4", "99$"}};
  for (const auto& c : cases) {
    auto look = UiPkgItemCashShop::LookOf(c.id);
    ASSERT_TRUE(look) << c.id;
    EXPECT_EQ(look->iconSuffix, c.suffix);
    EXPECT_EQ(Util::FloatToCashCost_Dollar(look->price), c.price);
  }
  EXPECT_FALSE(UiPkgItemCashShop::LookOf("adventurerpackage"));
  EXPECT_FALSE(UiPkgItemCashShop::LookOf(""));
}

TEST(PackageArt, ALanguageWithoutItsOwnArtShowsTheEnglishOne) {
  // Makes a lookup that knows a single sprite name. The inner lambda copies the name, since the
  // parameter is gone once the outer one returns.
  auto only = [](std::string name) { return [name](const std::string& n) { return n == name; }; };
  EXPECT_EQ(PackageArt::SpriteName(eng::SystemLanguage::Korean, "_pagpopup2", only("Korean_pagpopup2")),
            "Korean_pagpopup2");
  EXPECT_EQ(PackageArt::SpriteName(eng::SystemLanguage::Korean, "_pagpopup2", only("English_pagpopup2")),
            "English_pagpopup2");
  // With neither sprite known the English name is returned all the same, so the result need not
  // name an existing sprite.
  EXPECT_EQ(PackageArt::SpriteName(eng::SystemLanguage::ChineseTraditional, "_buy_button", only("x")),
            "English_buy_button");
  EXPECT_EQ(PackageArt::LanguageName(eng::SystemLanguage::Portuguese), "Portuguese");
}

class CashShop : public ShopFixture {};

TEST_F(CashShop, RowsShowEveryEntryWithTheButtonOfItsCurrency) {
  Start(eng::SandboxAnswer::Approve);
  OpenShop();
  ASSERT_TRUE(Shop().items);
  ASSERT_EQ(Shop().items->size(), CashShopInfoHolder::ins->goods.size());
  EXPECT_EQ(Shop().GetItemCount(), 7);
  for (auto& row : *Shop().items) {
    SCOPED_TRACE(row->index);
    // A row's index doubles as the code of its goods, and picks the one icon that is switched on.
    const CashShopInfo& info = *CashShopInfoHolder::ins->GetGoods(row->index);
    EXPECT_EQ(row->lbDesc->text, UitemCashShop::DescText(info));
    const Button b = UitemCashShop::ButtonOf(row->index);
    EXPECT_EQ(row->btnCash->activeSelf(), b == Button::Cash);
    EXPECT_EQ(row->btnDia->activeSelf(), b == Button::Dia);
    EXPECT_EQ(row->btnCoin->activeSelf(), b == Button::Coin);
    for (size_t i = 0; i < row->goIcons.size(); ++i) EXPECT_EQ(row->goIcons[i]->activeSelf(), int(i) == row->index);
  }
  // These prices come from the game's own goods list; the entries in the first test are separate,
  // which is why code 1 costs 4.9 there.
  EXPECT_EQ(RowOf(1)->lbBtnCash->text, "4.99$");
  EXPECT_EQ(RowOf(5)->lbBtnCoin->text, "2,000");
}

TEST_F(CashShop, OpeningTwiceKeepsTheFirstCallbacksAndTheBlindCloses) {
  Start(eng::SandboxAnswer::Approve);
  int firstCloses = 0, secondCloses = 0;
  // Both calls come before the shop has finished opening. The second must not replace the
  // callbacks, so Escape counts one close for the first and none for the second. These handlers
  // only count, so the test dismisses the shop itself.
  Shop().BringIn([&](Result r) { firstCloses += r == Result::Close; }, [](int, UiCashShap::BuyFinished) {});
  Shop().BringIn([&](Result r) { secondCloses += r == Result::Close; }, [](int, UiCashShap::BuyFinished) {});
  ASSERT_TRUE(Until([] { return Shop().state() == UiBase::UiState::Opend; }));
  host.input().InjectKeyPress(eng::Key::Escape);
  host.StepFrame();
  EXPECT_EQ(firstCloses, 1);
  EXPECT_EQ(secondCloses, 0);
  // Through the rules service the answer closes it.
  Shop().DissMiss();
  ASSERT_TRUE(Until([] { return !Shop().isOpen(); }));
  OpenShop();
  Shop().OnTryClose();
  ASSERT_TRUE(Until([] { return !Shop().isOpen() && !UiSystem::IsUiBlock(); }));
}

TEST_F(CashShop, ExchangesWithAndWithoutEnoughMoney) {
  Start(eng::SandboxAnswer::Approve);
  OpenShop();
  struct Case {
    int code;
    int cash, gold;
    std::string toast, message;
    int wantCash, wantGold, wantHearts, wantGlasses;
  } cases[] = {
      {4, 30, 0, "Purchase Complete", "", 0, 10000, 0, 0},
      {4, 29, 7, "Purchase Fail", Msg::RESULT_NOCASH(), 29, 7, 0, 0},
      {5, 3, 2000, "Purchase Complete", "", 3, 0, 10, 0},
      {5, 0, 1999, "Purchase Fail", Msg::RESULT_NOGOLD(), 0, 1999, 0, 0},
      {6, 0, 1600, "Purchase Complete", "", 0, 100, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // A refusal leaves its box open, so it is answered first, and the next row waits until the
    // message is gone and touches are let through again.
    if (UiMsg* open = UiMsg::Find(*Shop().myPanel)) open->OnUiYes();
    ASSERT_TRUE(Until([] { return ShopMessage().empty() && !UiSystem::IsUiBlock(); }));
    // The wallet is set outright for each row, so the table can give end totals: 1600 gold less
    // 1500 leaves 100 and one sandglass. The rows with 29 diamonds or 1999 gold stand one short of
    // the price.
    U().cash(c.cash);
    U().gold(c.gold);
    U().pLive = 0;
    U().timeTicket = 0;
    BuyRow(c.code);
    EXPECT_EQ(Toast(), c.toast);
    ASSERT_TRUE(Until([&] { return ShopMessage() == c.message; }));
    EXPECT_EQ(U().cash(), c.wantCash);
    EXPECT_EQ(U().gold(), c.wantGold);
    EXPECT_EQ(U().pLive, c.wantHearts);
    EXPECT_EQ(U().timeTicket, c.wantGlasses);
    if (c.message.empty()) {
      EXPECT_EQ(UiResource::ins->lbGold->text, Util::IntToCost(U().gold()));
    }
  }
}

TEST_F(CashShop, ADiamondPackFromTheSandboxArrivesOnceWithTheToast) {
  Start(eng::SandboxAnswer::Approve);
  OpenShop();
  const int before = U().cash();
  BuyRow(2);
  const CashShopInfo& entry = *CashShopInfoHolder::ins->GetGoods(2);
  EXPECT_EQ(U().cash(), before + entry.amount);
  EXPECT_EQ(Toast(), "Purchase Complete");
  EXPECT_EQ(UiResource::ins->lbDiamond->text, Util::IntToCost(U().cash()));
  EXPECT_EQ(U().grantedPurchases.size(), 1u);
  // Further frames give a second delivery time to show; the total must not move.
  host.StepFrames(30);
  EXPECT_EQ(U().cash(), before + entry.amount);
}

TEST_F(CashShop, ADeclinedPackSaysPurchaseFailInTheShop) {
  Start(eng::SandboxAnswer::Decline);
  OpenShop();
  const int before = U().cash();
  BuyRow(0);
  EXPECT_EQ(U().cash(), before);
  EXPECT_EQ(Toast(), "Purchase Fail");
  EXPECT_FALSE(ShopMessage().empty());
}

TEST_F(CashShop, TouchesWaitWhileTheStoreIsAsked) {
  // The test keeps its own hold on the prompt the store uses, so it can leave the question open,
  // see that touches stay blocked, and answer later.
  auto prompt = std::make_shared<HeldPrompt>();
  Start(prompt);
  OpenShop();
  RowOf(0)->OnHit();
  host.StepFrames(5);
  EXPECT_TRUE(UiSystem::IsUiBlock());
  EXPECT_TRUE(prompt->pending);
  prompt->Answer(true);
  ASSERT_TRUE(Until([] { return !UiSystem::IsUiBlock(); }));
  EXPECT_EQ(Toast(), "Purchase Complete");
}

TEST_F(CashShop, AnOfferMadeBeforeTheFirstOpeningIsARow) {
  // The offers are a comma-separated list in the settings, written here before the game starts.
  // Rows keep the order of the list, and removing an offer takes it out of the list as well as off
  // the shop.
  world().settings().SetString(UiCashShap::kPkgListKey, "beginnerpackage,travelerpackage");
  Start(eng::SandboxAnswer::Approve);
  OpenShop();
  ASSERT_EQ(PkgRows(), 2u);
  EXPECT_EQ((*Shop().m_pkgItems)[1]->strPackageId, "travelerpackage");
  EXPECT_EQ((*Shop().m_pkgItems)[1]->lbBtnCash->text, "19$");
  EXPECT_EQ((*Shop().m_pkgItems)[0]->lbDesc->text, Msg::PACKAGE_TEXT_BEGINNER());
  Shop().RemovePkgItem("beginnerpackage");
  EXPECT_EQ(PkgList(), "travelerpackage");
  Shop().RemovePkgItem("travelerpackage");
  EXPECT_EQ(PkgList(), "");
  EXPECT_EQ(PkgRows(), 0u);
}

// The shop drawn headless. With MORVANE_SCREENS set to a folder the English picture is
// written there as shop.png (the committed copy is docs/screens/shop.png), with the
// Japanese and German ones beside it; otherwise into the temporary folder.
TEST_F(CashShop, TheShopDrawnInThreeLanguages) {
  world().settings().SetString(UiCashShap::kPkgListKey, "beginnerpackage");
  Start(eng::SandboxAnswer::Approve);
  OpenShop();
  const char* dir = std::getenv("MORVANE_SCREENS");
  const std::filesystem::path out = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  auto& present = eng::Presentation::Of(world());
  // English comes last, so that is the language left set when the test ends. The shop is closed
  // and opened again after each change, so each picture shows a shop opened in that language.
  for (const char* lng : {"JA", "DE", "EN"}) {
    LngKit::SetLng(lng);
    Shop().DissMiss();
    ASSERT_TRUE(Until([] { return !Shop().isOpen(); }));
    OpenShop();
    host.StepFrames(2);
    const std::string name = std::string(lng) == "EN" ? "shop.png" : "shop-" + std::string(lng) + ".png";
    EXPECT_TRUE(present.SaveScreenshot((out / name).string()));
  }
}

}  // namespace
}  // namespace game::test
