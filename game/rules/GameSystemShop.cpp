// The rules service's half of buying in the cash shop.
#include "engine/core/Routine.h"
#include "engine/log/Log.h"
#include "game/app/ResultToMsg.h"
#include "game/data/Msg.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/shop/InAppPurchase.h"

namespace game {

namespace {

UserData& U() { return *UserData::data; }

}  // namespace

void GameSystem::PopUp_OpenShop() {
  hooks_->OpenShop([this](Result r) { Popup_OpenShop_Select(r); },
                   [](int code, RulesHooks::BuyFinished onFinish) {
                     // The service is looked up again when the buy is asked for; with no service
                     // left the request is dropped and onFinish is not called.
                     if (ins) ins->BuySomethingInShop(code, std::move(onFinish));
                   });
}

void GameSystem::Popup_OpenShop_Select(Result result) {
  if (result == Result::Close) hooks_->CloseShop();
}

// Null means the buy is already refused: the box holds the failure and the message has been shown,
// so the caller only has to end the buy.
const CashShopInfo* GameSystem::BeginShopBuy(int index, ResultBox& box) {
  box.SetTry();
  eng::LogInfo("Qel GameSystem 1037 index:{}", index);
  // A missing holder takes the same refusal path as an unknown code.
  const CashShopInfo* info = CashShopInfoHolder::ins ? CashShopInfoHolder::ins->GetGoods(index) : nullptr;
  eng::LogInfo("Qel GameSystem 1039 index:{}", index);
  if (!info) {
    // A code the shop does not sell is refused, not left pending.
    eng::LogError("cash shop has no entry with code {}", index);
    // The failure is set before the message because the text is looked up from box.detail.
    box.SetFail(Result::Purchase_BuySomethingBuyDontHaveThat);
    hooks_->ShowShopMessage(ResultToMsg::GetMsg(box.detail));
    return nullptr;
  }
  if (IsInAppCode(info->code)) eng::LogInfo("Qel GameSystem 1049 code:{}", info->inAppPurchaseCode);
  return info;
}

// Pays for an entry with in-game goods. The balance is checked before anything is written, so a
// refusal leaves the record unchanged. Saving is left to EndShopBuy.
void GameSystem::ApplyShopExchange(const CashShopInfo& info, ResultBox& box) {
  UserData& u = U();
  int cost = info.Cost();
  switch (info.code) {
    case 4:
      // A balance equal to the cost is enough: 30 against a cost of 30 passes and leaves 0.
      if (u.cash() < cost) {
        hooks_->ShowShopMessage(Msg::RESULT_NOCASH());
        box.SetFail(Result::NoCash);
        return;
      }
      u.cash(u.cash() - cost);
      u.gold(u.gold() + info.amount);
      // The screens are told after both balances are written, so a handler that reads the record
      // sees the finished exchange.
      hooks_->GoodsChanged(GoodsType::Diamond);
      hooks_->GoodsChanged(GoodsType::Gold);
      box.SetSuccess(Result::Success);
      return;
    case 5:
    case 6:
      if (u.gold() < cost) {
        hooks_->ShowShopMessage(Msg::RESULT_NOGOLD());
        box.SetFail(Result::NoGold);
        return;
      }
      u.gold(u.gold() - cost);
      if (info.code == 5) {
        // Hearts are added with no cap here. A count at or above lives_limit stops
        // LiveSystemAssistant's timed refill until they are spent.
        u.pLive += info.amount;
      } else {
        u.timeTicket += info.amount;
      }
      hooks_->GoodsChanged(GoodsType::Gold);
      hooks_->GoodsChanged(info.code == 5 ? GoodsType::Heart : GoodsType::Sandglass);
      box.SetSuccess(Result::Success);
      return;
    default:
      // Reached before any balance is touched, so an unhandled code costs the player nothing.
      eng::LogError("cash shop entry {} is neither a store product nor an exchange", info.code);
      box.SetFail(Result::Purchase_BuySomethingBuyDontHaveThat);
      hooks_->ShowShopMessage(ResultToMsg::GetMsg(box.detail));
      return;
  }
}

void GameSystem::FinishInAppBuy(const CashShopInfo& /*info*/, const ResultBox& box) {
  // The purchase service has granted the diamonds and saved before it confirmed
  // the purchase; here only the screens follow.
  if (box.isSuccess()) {
    hooks_->GoodsChanged(GoodsType::Diamond);
  } else {
    hooks_->ShowShopMessage(ResultToMsg::GetMsg(box.detail));
  }
}

// Both kinds of buy and the refusals end here. Saving comes before the callback, so the record has
// gone to the save step by the time the caller reacts. An empty onFinish is allowed.
void GameSystem::EndShopBuy(const ResultBox& box, const OnBox& onFinish) {
  Save();
  if (onFinish) onFinish(box);
}

}  // namespace game

namespace game {

void GameSystem::BuySomethingInShop(int index, OnBox onFinish) {
  StartRoutine(BuySomethingInShopRoutine(index, std::move(onFinish)), "BuySomethingInShopRoutine");
}

// The arguments are taken by value because the routine outlives the call that started it. The box
// is shared so that it stays valid for the purchase routine while this one is suspended.
eng::Routine GameSystem::BuySomethingInShopRoutine(int index, OnBox onFinish) {
  auto box = std::make_shared<ResultBox>();
  if (const CashShopInfo* found = BeginShopBuy(index, *box)) {
    CashShopInfo entry = *found;  // the holder may go while the store is asked
    if (IsInAppCode(entry.code)) {
      if (InAppPurchase::ins) {
        co_await InAppPurchase::ins->PurchaseRoutine(entry.inAppPurchaseCode, box);
      } else {
        eng::LogError("no purchase service; {} cannot be bought", entry.inAppPurchaseCode);
        // Marking the failure here lets FinishInAppBuy show its message as for a failed purchase.
        box->SetFail(Result::Fail);
      }
      FinishInAppBuy(entry, *box);
    } else {
      ApplyShopExchange(entry, *box);
    }
  }
  EndShopBuy(*box, onFinish);
  // The caller has its answer by now; this wait only delays the end of the routine.
  co_await eng::NextFrame{};
}

}  // namespace game
