#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Why a store could not start.
enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// Why a purchase did not go through.
enum class StorePurchaseFailure { UserCancelled, NotInitialised, ProductUnavailable, StoreError };

const char* ToString(StorePurchaseFailure why);

// One paid purchase as the store delivers it. The transaction id is unique per
// purchase; the store delivers the purchase again (at every start) until the game
// confirms it.
struct StorePurchase {
  std::string productId;
  std::string transactionId;
  bool operator==(const StorePurchase&) const = default;
};

// What the store calls back. Calls come on the main thread, between frames, from
// Store::DeliverCallbacks.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnStoreInitialized() = 0;
  virtual void OnStoreInitializeFailed(StoreInitFailure why) = 0;
  virtual void OnPurchaseProcessed(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, StorePurchaseFailure why) = 0;
};

// An in-app purchase service for consumable products.
class Store {
 public:
  virtual ~Store() = default;

  // Registers the products and starts the store; the listener hears the outcome and
  // then every purchase not yet confirmed. The store keeps only a weak hold on it.
  virtual void Initialize(std::vector<std::string> consumableProductIds, std::weak_ptr<StoreListener> listener) = 0;
  virtual bool initialized() const = 0;
  // Starts buying a product; the answer comes as a processed or failed callback.
  virtual void Purchase(const std::string& productId) = 0;
  // The game has granted and stored the goods: the purchase is consumed and never
  // delivered again. Confirming twice is harmless.
  virtual void ConfirmPurchase(const StorePurchase& purchase) = 0;
  // Runs the callbacks that have come in since the last call.
  virtual void DeliverCallbacks() = 0;
};

// The callback queue both our stores share: events are queued as they happen and
// delivered by DeliverCallbacks, never from inside Purchase or Initialize.
class QueuedStore : public Store {
 public:
  void DeliverCallbacks() override;
  bool initialized() const override { return initialized_; }
  size_t queuedCallbacks() const { return queue_.size(); }

 protected:
  using Event = std::function<void(StoreListener&)>;
  void Queue(Event event) { queue_.push_back(std::move(event)); }
  void QueueProcessed(StorePurchase purchase);
  void QueueFailed(std::string productId, StorePurchaseFailure why);
  bool Knows(const std::string& productId) const;

  std::weak_ptr<StoreListener> listener_;
  std::vector<std::string> products_;
  bool initialized_ = false;

 private:
  std::vector<Event> queue_;
};

}  // namespace eng
