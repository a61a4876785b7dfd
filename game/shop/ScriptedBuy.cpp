#include "game/shop/ScriptedBuy.h"

#include "engine/log/Log.h"
#include "game/app/MainManager.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/shop/InAppPurchase.h"
#include "game/shop/UiCashShap.h"
#include "game/ui/UiSystem.h"

#include <memory>

namespace game {

void ScriptedBuy::Step() {
  if (started_) return;
  bool up = MainManager::ins && MainManager::ins->curState == MainManager::State::Main && GameSystem::ins &&
            UserData::data && UiSystem::loading == 0 && UiSystem::uiAnimationA == 0;
  if (!up) return;
  // A store that does not answer its start within a few seconds is not waited for.
  bool storeAnswered = !InAppPurchase::ins || InAppPurchase::ins->service().storeAnswered();
  if (!storeAnswered && ++waitedForStore_ < kStoreWaitFrames) return;
  if (UiCashShap::ins && !shopAsked_) {
    shopAsked_ = true;
    GameSystem::ins->PopUp_OpenShop();
    return;
  }
  if (UiCashShap::ins && TapRow()) {
    started_ = true;
    return;
  }
  // A scene without the shop, or a code it has no row for: the shop's routine answers.
  bool shopUp = UiCashShap::ins && UiCashShap::ins->state() == UiBase::UiState::Opend;
  if (UiCashShap::ins && !shopUp && ++waitedForShop_ < kStoreWaitFrames) return;
  started_ = true;
  eng::LogInfo("buying shop entry {}", code_);
  // The answer lands in shared state, so the routine may outlive this tool.
  GameSystem::ins->BuySomethingInShop(code_, [answer = answer_](const ResultBox& b) { *answer = b; });
}

bool ScriptedBuy::TapRow() {
  UiCashShap& shop = *UiCashShap::ins;
  if (!shop.isOpen() || shop.state() != UiBase::UiState::Opend || !shop.items || !shop.onBuySomething) return false;
  for (auto& row : *shop.items) {
    if (!row || row->index != code_) continue;
    eng::LogInfo("buying shop entry {} from the shop", code_);
    // The shop's own buy, with the answer also kept here.
    auto buy = shop.onBuySomething;
    shop.onBuySomething = [buy, answer = answer_](int code, UiCashShap::BuyFinished done) {
      buy(code, [done, answer](const ResultBox& b) {
        *answer = b;
        if (done) done(b);
      });
    };
    row->OnHit();
    shop.onBuySomething = buy;
    return true;
  }
  return false;
}

std::string ScriptedBuy::Report() const {
  std::string head = "shop entry " + std::to_string(code_) + ": ";
  if (!started_) return head + "the lobby never came up";
  if (!*answer_) return head + "no answer yet";
  const ResultBox& box = **answer_;
  head += box.isSuccess() ? "bought" : "not bought (" + ResultName(box.detail) + ")";
  if (const UserData* u = UserData::data.get())
    head += "; diamonds " + std::to_string(u->pCash) + ", gold " + std::to_string(u->pGold) + ", hearts " +
            std::to_string(u->pLive) + ", sandglasses " + std::to_string(u->timeTicket);
  return head;
}

}  // namespace game
