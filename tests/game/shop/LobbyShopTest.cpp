/*
 * Makes purchases in the running lobby and follows them to the wallet, the save file, the sandbox
 * store's ledger and what the player sees. Buy drives a ScriptedBuy to its end and hands back the
 * result box. Saved and Unconfirmed read the files in the data folder, so they tell what has
 * reached the disk rather than what is in memory.
 */
#include "tests/game/app/LobbyFixture.h"

#include "engine/platform/Files.h"
#include "engine/store/SandboxStore.h"
#include "game/app/ResultToMsg.h"
#include "game/data/Msg.h"
#include "game/lobby/UiResource.h"
#include "game/player/SaveCodec.h"
#include "game/player/SaveManager.h"
#include "game/rules/CashShopInfo.h"
#include "game/shop/DesktopStore.h"
#include "game/shop/InAppPurchase.h"
#include "game/shop/ScriptedBuy.h"
#include "game/shop/UiCashShap.h"
#include "game/ui/UiMsg.h"
#include "game/ui/Util.h"

#include <nlohmann/json.hpp>

namespace game::test {
namespace {

// The lobby as the app starts it, with the desktop sandbox store in the data folder.
class LobbyShop : public LobbyFixture {
 protected:
  void TearDown() override {
    // The store configuration is static and would outlast this fixture, so it is cleared before
    // the lobby goes down.
    InAppPurchase::Configure({});
    LobbyFixture::TearDown();
  }
  void StartWithStore(eng::SandboxAnswer answer) {
    // The store is configured first, so that the lobby comes up with it.
    ConfigureDesktopStore(dataDir(), std::make_shared<eng::FixedPurchasePrompt>(answer));
    ReachLobby();
  }
  ResultBox Buy(int code) {
    ScriptedBuy buy(code);
    // The buy advances one step each time the condition is checked. EXPECT is used because gtest's
    // ASSERT cannot stand in a function that returns a value; if the buy does not finish, its
    // report is printed, and without a box a default ResultBox is returned.
    EXPECT_TRUE(Until([&] {
      buy.Step();
      return buy.finished();
    })) << buy.Report();
    return buy.box().value_or(ResultBox());
  }
  static UserData& U() { return *UserData::data; }
  std::optional<UserData> Saved() const {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // An unreadable file gives no value, so a caller that reads through the result at once relies
    // on a save having been made.
    if (!ReadWholeFile(dataDir() / SaveManager::FILE_NAME, bytes, error)) return std::nullopt;
    SaveReadError bad;
    return DecodeUserData(bytes, bad);
  }
  // Purchases the sandbox store still holds for the game.
  size_t Unconfirmed() const {
    auto text = eng::ReadFile(dataDir() / eng::SandboxStore::kLedgerFileName);
    // No ledger file counts as nothing held.
    return text ? nlohmann::json::parse(*text).at("unconfirmed").size() : 0;
  }
  // The shop's message box while the shop is open, else the director's.
  static UiMsg* OpenMessage() {
    if (UiCashShap::ins && UiCashShap::ins->isOpen()) return UiMsg::Find(*UiCashShap::ins->myPanel);
    return MainManager::ins && MainManager::ins->panelMsg ? UiMsg::Find(*MainManager::ins->panelMsg) : nullptr;
  }
  static std::string ShownMessage() {
    UiMsg* box = OpenMessage();
    return box ? box->msg() : "";
  }
};

TEST_F(LobbyShop, TheLobbyHoldsTheShopGoods) {
  ReachLobby();
  ASSERT_TRUE(CashShopInfoHolder::ins);
  for (int code = 0; code <= 6; ++code) EXPECT_NE(CashShopInfoHolder::ins->GetGoods(code), nullptr) << code;
}

TEST_F(LobbyShop, DiamondsBoughtFromTheSandboxArriveAreSavedAndConfirmed) {
  StartWithStore(eng::SandboxAnswer::Approve);
  const int before = U().cash();
  const int amount = CashShopInfoHolder::ins->GetGoods(0)->amount;
  ResultBox box = Buy(0);
  EXPECT_TRUE(box.isSuccess());
  EXPECT_EQ(U().cash(), before + amount);
  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->pCash, before + amount);
  EXPECT_EQ(saved->grantedPurchases.size(), 1u);
  EXPECT_EQ(Unconfirmed(), 0u);
  EXPECT_EQ(UiResource::ins->lbDiamond->text, Util::IntToCost(U().cash()));
  EXPECT_EQ(ShownMessage(), "");
}

TEST_F(LobbyShop, ADeclinedPurchaseGrantsNothingAndSaysSoInAMessageBox) {
  StartWithStore(eng::SandboxAnswer::Decline);
  const int before = U().cash();
  ResultBox box = Buy(0);
  EXPECT_TRUE(box.isFail());
  EXPECT_EQ(U().cash(), before);
  EXPECT_EQ(Saved()->pCash, before);
  EXPECT_EQ(Unconfirmed(), 0u);
  EXPECT_EQ(ShownMessage(), ResultToMsg::GetMsg(Result::Cancel));
}

TEST_F(LobbyShop, ExchangesRefreshTheirCountersOrRefuseInAMessageBox) {
  // The prompt would decline, yet the exchanges go through: paying with diamonds or gold does not
  // need the store's approval.
  StartWithStore(eng::SandboxAnswer::Decline);
  using Label = eng::Ref<eng::UILabel> UiResource::*;
  struct Case {
    int code;
    int cash, gold;
    bool bought;
    // Pairs a counter label with the user data field it shows, as member pointers, so a row names
    // just the counters its exchange changes.
    std::vector<std::pair<Label, int UserData::*>> refreshed;  // the counters the exchange shows
    std::string message;
  } cases[] = {
      {4, 30, 0, true, {{&UiResource::lbDiamond, &UserData::pCash}, {&UiResource::lbGold, &UserData::pGold}}, ""},
      {5, 0, 2000, true, {{&UiResource::lbGold, &UserData::pGold}, {&UiResource::lbHeart, &UserData::pLive}}, ""},
      {6, 0, 1500, true,
       {{&UiResource::lbGold, &UserData::pGold}, {&UiResource::lbTimeTicket, &UserData::timeTicket}}, ""},
      {4, 29, 0, false, {}, Msg::RESULT_NOCASH()},
      {5, 0, 1999, false, {}, Msg::RESULT_NOGOLD()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    if (UiMsg* open = OpenMessage()) open->OnUiYes();
    ASSERT_TRUE(Until([] { return ShownMessage().empty() && UiSystem::uiAnimationA == 0; }));
    U().cash(c.cash);
    U().gold(c.gold);
    // Hearts and sandglasses are not preset, so their gain is measured from here; the gold is
    // checked against the row's own start value.
    const int hearts = U().pLive, glasses = U().timeTicket;
    ResultBox box = Buy(c.code);
    EXPECT_EQ(box.isSuccess(), c.bought);
    const CashShopInfo& entry = *CashShopInfoHolder::ins->GetGoods(c.code);
    if (c.bought) {
      for (const auto& [label, value] : c.refreshed)
        EXPECT_EQ((UiResource::ins.get()->*label)->text, Util::IntToCost(U().*value));
      // Of the rows that buy, only code 4 brings gold in; the others pay with it, so 2000 gold
      // less a price of 2000 leaves 0.
      EXPECT_EQ(U().gold(), c.code == 4 ? c.gold + entry.amount : c.gold - entry.Cost());
      EXPECT_EQ(U().pLive, hearts + (c.code == 5 ? entry.amount : 0));
      EXPECT_EQ(U().timeTicket, glasses + (c.code == 6 ? entry.amount : 0));
    }
    ASSERT_TRUE(Until([&] { return ShownMessage() == c.message; }));
    // Every buy is saved, refused or not.
    EXPECT_EQ(Saved()->pGold, U().gold());
  }
}

}  // namespace
}  // namespace game::test
