/*
 * Plays a store from a script: Purchase turns a request into a payment, a failure, silence or a
 * held entry, and outcomes go through the inherited queue, so the listener hears them at
 * DeliverCallbacks. Open and confirmed transactions live in the shared account, from which
 * Initialize on a later store delivers the open ones again.
 */
#include "engine/store/ScriptedStore.h"

#include <algorithm>

namespace eng {

int ScriptedStoreAccount::TimesConfirmed(const std::string& transactionId) const {
  return static_cast<int>(std::count(confirmed.begin(), confirmed.end(), transactionId));
}

ScriptedStore::ScriptedStore(std::shared_ptr<ScriptedStoreAccount> account) : account_(std::move(account)) {}

void ScriptedStore::Initialize(std::vector<std::string> consumableProductIds, std::weak_ptr<StoreListener> listener) {
  products_ = std::move(consumableProductIds);
  listener_ = std::move(listener);
  // Without an answer initialized_ stays false, so later purchases fail as NotInitialised.
  if (!initAnswers) return;
  if (initFailure) {
    StoreInitFailure why = *initFailure;
    Queue([why](StoreListener& l) { l.OnStoreInitializeFailed(why); });
    return;
  }
  initialized_ = true;
  Queue([](StoreListener& l) { l.OnStoreInitialized(); });
  // Like a real store: every paid purchase the game has not confirmed comes again.
  for (const auto& purchase : account_->unconfirmed) QueueProcessed(purchase);
}

void ScriptedStore::Purchase(const std::string& productId) {
  // Recorded before the checks, so refused requests appear in requests() too.
  requests_.push_back(productId);
  if (!initialized_) return QueueFailed(productId, StorePurchaseFailure::NotInitialised);
  if (!Knows(productId)) return QueueFailed(productId, StorePurchaseFailure::ProductUnavailable);
  // Scripted answers are used oldest first, one per request that passes the checks above; a
  // refused request uses none up.
  Answer answer = defaultAnswer;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  switch (answer) {
    case Answer::Approve: Pay(productId); break;
    case Answer::Decline: QueueFailed(productId, StorePurchaseFailure::UserCancelled); break;
    case Answer::Never: break;
    case Answer::Hold: held_.push_back(productId); break;
  }
}

void ScriptedStore::ConfirmPurchase(const StorePurchase& purchase) {
  auto& open = account_->unconfirmed;
  open.erase(std::remove_if(open.begin(), open.end(),
                            [&](const StorePurchase& p) { return p.transactionId == purchase.transactionId; }),
             open.end());
  // Noted even when no open purchase matched, so confirming one id twice makes TimesConfirmed
  // return 2.
  account_->confirmed.push_back(purchase.transactionId);
}

StorePurchase ScriptedStore::Pay(const std::string& productId) {
  // The counter belongs to the account, so stores sharing it never reuse a number: scripted-1,
  // then scripted-2.
  StorePurchase purchase{productId, "scripted-" + std::to_string(account_->nextTransaction++)};
  account_->unconfirmed.push_back(purchase);
  QueueProcessed(purchase);
  return purchase;
}

std::optional<StorePurchase> ScriptedStore::PayHeld() {
  if (held_.empty()) return std::nullopt;
  // Copied out first, because pop_front destroys the string.
  std::string productId = held_.front();
  held_.pop_front();
  return Pay(productId);
}

void ScriptedStore::FailHeld(StorePurchaseFailure why) {
  if (held_.empty()) return;
  QueueFailed(held_.front(), why);
  held_.pop_front();
}

}  // namespace eng
