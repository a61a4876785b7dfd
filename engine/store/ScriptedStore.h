#pragma once

#include "engine/store/Store.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// What the store's side remembers across restarts of the game: purchases paid and
// not yet confirmed, and every confirmation.
struct ScriptedStoreAccount {
  std::vector<StorePurchase> unconfirmed;
  std::vector<std::string> confirmed;  // transaction ids, in confirmation order
  int nextTransaction = 1;

  int TimesConfirmed(const std::string& transactionId) const;
};

// A store for tests: its answers are scripted, its account can outlive one game
// run (keep the account, make a new store) and every request is recorded.
class ScriptedStore : public QueuedStore {
 public:
  enum class Answer {
    Approve,  // paid at once
    Decline,  // the player cancels
    Never,    // no callback ever comes
    Hold,     // kept until the test calls PayHeld or FailHeld
  };

  explicit ScriptedStore(std::shared_ptr<ScriptedStoreAccount> account = std::make_shared<ScriptedStoreAccount>());

  void Initialize(std::vector<std::string> consumableProductIds, std::weak_ptr<StoreListener> listener) override;
  void Purchase(const std::string& productId) override;
  void ConfirmPurchase(const StorePurchase& purchase) override;

  // --- the script
  std::optional<StoreInitFailure> initFailure;  // set: initialisation fails so
  bool initAnswers = true;                      // false: initialisation never answers
  Answer defaultAnswer = Answer::Approve;
  void Script(Answer answer) { answers_.push_back(answer); }

  // --- test actions
  // A new paid transaction, delivered whether or not the game asked for it.
  StorePurchase Pay(const std::string& productId);
  // The same purchase delivered once more.
  void Redeliver(const StorePurchase& purchase) { QueueProcessed(purchase); }
  void Fail(const std::string& productId, StorePurchaseFailure why = StorePurchaseFailure::UserCancelled) {
    QueueFailed(productId, why);
  }
  // Answers the oldest held request.
  std::optional<StorePurchase> PayHeld();
  void FailHeld(StorePurchaseFailure why = StorePurchaseFailure::UserCancelled);

  const std::vector<std::string>& requests() const { return requests_; }
  const std::deque<std::string>& held() const { return held_; }
  ScriptedStoreAccount& account() { return *account_; }

 private:
  std::shared_ptr<ScriptedStoreAccount> account_;
  std::deque<Answer> answers_;
  std::vector<std::string> requests_;
  std::deque<std::string> held_;
};

}  // namespace eng
