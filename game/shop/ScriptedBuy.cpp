#include "game/shop/ScriptedBuy.h"

#include "engine/log/Log.h"
#include "game/app/MainManager.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/shop/InAppPurchase.h"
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
  started_ = true;
  eng::LogInfo("buying shop entry {}", code_);
  // The answer lands in shared state, so the routine may outlive this tool.
  GameSystem::ins->BuySomethingInShop(code_, [answer = answer_](const ResultBox& b) { *answer = b; });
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
